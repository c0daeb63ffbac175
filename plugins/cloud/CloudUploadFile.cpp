/*
 * Turns an open document into a local file that can be uploaded, or into the id of a refusal
 * message. Prepare runs the checks in order: protection, page count, then the choice between the
 * document's own file and a fresh copy, and last the size of the chosen file. Host calls run
 * inside guards, so a failure there becomes a return value or a log entry. Whoever calls Prepare
 * owns the copy and hands its path to RemoveCopy.
 */
#include "CloudUploadFile.h"

#include <filesystem>

#include "CloudStringIds.h"
#include "cloud/Common/CloudLogSource.h"
#include "cloud/Common/CloudTypes.h"
#include "Files/QzTempFolder.h"
#include "NativePath.h"
#include "Converters/CASText2CT.h"
#include "Utilities/QzGuard.h"
#include "Utilities/QzHostEntries.h"
#include "tables/ASExtraTable.h"
#include "tables/ASTable.h"
#include "tables/PDModelTable.h"
#include "tables/ZevaDoriEntries.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kSource = "CloudUploadFile";

}  // namespace

bool CloudUploadFile::IsDocSecured(PDDoc doc)
{
    Atom handler = kNoAtom;
    if (!QZ_GUARDED(kCloudServiceLogSource, "CVeloxCloudService::IsDocSecured",
                    [&] { handler = QZ_CALL(gPDModelHFT, PDModel_DocGetSecurityHandlerName)(doc); }))
        return true;
    return handler != kNoAtom;
}

// Both strings are read on their own: a call that does not return 0 leaves its string as it was,
// so the caller may get a name without a path or the reverse.
std::wstring CloudUploadFile::DisplayPath(PDDoc doc, std::wstring& fileName)
{
    std::wstring path;
    QZ_LOG_AND_GO_ON(kSource, "CloudUploadFile::DisplayPath", [&] {
        const ASFile file = QZ_CALL(gPDModelHFT, PDModel_DocGetFile)(doc);
        const ASPathName pathName = QZ_CALL(gASHFT, AS_FileAcquirePathName)(file);
        const ASFileSys fileSys = QZ_CALL(gASHFT, AS_FileGetFileSys)(file);
        const ASText text = QZ_CALL(gASExtraHFT, ASExtra_TextNew)();
        // The text and the path name must be given back on the normal way out and on a throw. One
        // text serves both reads, so it can't go before the second is done.
        const auto release = [&] {
            QZ_CALL(gASExtraHFT, ASExtra_TextDestroy)(text);
            QZ_CALL(gASHFT, AS_FileSysReleasePathName)(fileSys, pathName);
        };
        try {
            // Get may give null, which a std::wstring must not be assigned from, hence the test.
            // Each converter is a temporary that lives until the assignment has copied its
            // characters.
            if (QZ_CALL(gASHFT, AS_FileSysDisplayASTextFromPath)(fileSys, pathName, text) == 0)
                path = CASText2CT(text).Get() ? CASText2CT(text).Get() : L"";
            if (QZ_CALL(gASHFT, AS_FileSysGetNameAsASText)(fileSys, pathName, text) == 0)
                fileName = CASText2CT(text).Get() ? CASText2CT(text).Get() : L"";
        } catch (...) {
            release();
            throw;
        }
        release();
    });
    return path;
}

bool CloudUploadFile::SaveCopy(PDDoc doc, const std::wstring& path)
{
    return QZ_GUARDED(kCloudServiceLogSource, "CVeloxCloudService::StartGeneralWorkFlow", [&] {
        const Atom wstring = QZ_CALL(gCoreHFT, Core_AtomFromString)("Wstring");
        const ASPathName pathName = QZ_CALL(gASHFT, AS_FileSysCreatePathName)(nullptr, wstring, path.c_str(), nullptr);
        // Raised inside the guard, so SaveCopy answers false and nothing is left to release.
        if (!pathName) QzRaiseError(kVxErrGeneral, __func__, __LINE__);
        void* monitorData = nullptr;
        ProgressMonitorProcs* monitor = nullptr;
        // The progress monitor is optional: when the host doesn't serve this slot, the save gets
        // null for both the monitor and its data.
        if (qzhost::HostServes(AVAppGetDocProgressMonitor_Internal_Slot))
            monitor = QZ_CALL(gZevaDoriHFT, AVAppGetDocProgressMonitor_Internal)(&monitorData);
        try {
            QZ_CALL(gPDModelHFT, PDModel_DocSave)(doc, kPDSaveFull | kPDSaveCopy, pathName, nullptr, monitor, monitorData);
        } catch (...) {
            QZ_CALL(gASHFT, AS_FileSysReleasePathName)(nullptr, pathName);
            throw;
        }
        QZ_CALL(gASHFT, AS_FileSysReleasePathName)(nullptr, pathName);
    });
}

void CloudUploadFile::RemoveCopy(const std::wstring& localPath)
{
    // The error_code overload does not throw, so a copy that is already gone or can't be removed
    // doesn't disturb the end of the workflow.
    std::error_code ignored;
    fs::remove(vx::NativePath::ToBytes(localPath), ignored);
}

int CloudUploadFile::Prepare(AVDoc avDoc, std::wstring& localPath, bool& madeCopy)
{
    madeCopy = false;
    PDDoc doc = nullptr;
    if (!QZ_GUARDED(kSource, "CloudUploadFile::Prepare",
                    [&] { doc = QZ_CALL(gZevaDoriHFT, AVDocGetPDDoc_Internal)(avDoc); }) ||
        !doc)
        return CloudStringIds::kFileNotSaved;
    if (IsDocSecured(doc)) return CloudStringIds::kFileProtected;
    ASInt32 pages = 0;
    ASInt32 flags = 0;
    QZ_LOG_AND_GO_ON(kSource, "CloudUploadFile::Prepare", [&] {
        pages = QZ_CALL(gPDModelHFT, PDModel_DocGetNumPages)(doc);
        flags = QZ_CALL(gPDModelHFT, PDModel_DocGetFlags)(doc);
    });
    // 49 pages pass, 50 are refused, before any time is spent on saving a copy.
    if (pages > kMostPages) return CloudStringIds::kFileTooLarge;
    std::wstring fileName;
    const std::wstring own = DisplayPath(doc, fileName);
    std::error_code error;
    // A path that is missing or can't be examined counts as not local and leads to a copy instead
    // of a refusal.
    const bool ownIsLocal = !own.empty() && fs::is_regular_file(vx::NativePath::ToBytes(own), error);
    if ((flags & kPDDocNeedsSave) || !ownIsLocal) {
        // The copy keeps the document's name, so it goes where no other user can place that name first.
        std::string folder;
        // A slash would let the name leave the folder: joining a path with an absolute name drops
        // the folder altogether.
        if (!QzPrivateTempFolder(folder) || fileName.empty() || fileName.find(L'/') != std::wstring::npos)
            return CloudStringIds::kFileNotSaved;
        const std::wstring copy = vx::NativePath::FromBytes((fs::path(folder) / vx::NativePath::ToBytes(fileName)).string());
        if (!SaveCopy(doc, copy)) return CloudStringIds::kFileNotSaved;
        localPath = copy;
        // Set before the size check, so that a copy refused as too large is still removed by the
        // caller.
        madeCopy = true;
    } else {
        localPath = own;
    }
    // On success file_size clears the error, so one left by is_regular_file above doesn't count
    // here.
    const auto size = fs::file_size(vx::NativePath::ToBytes(localPath), error);
    if (error) return CloudStringIds::kFileNotSaved;
    // The limit is 5,242,879 bytes: a file of exactly that size gives 0, one byte more gives
    // kFileTooLarge.
    return static_cast<long long>(size) > kMostBytes ? CloudStringIds::kFileTooLarge : 0;
}
