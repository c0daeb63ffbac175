/*
 * Carries the open documents across a program restart through numbered preference records.
 * SaveRestartState enumerates the documents, and RMEnumAVDocs writes a copy of each changed one
 * and records the paths to reopen. RestoreAppStateBeforeRestart reads the records back from number
 * 1 and stops at the first missing one, so the numbers must have no gaps.
 */
#include "CVxRestartManager.h"

#include <cstdio>

#include "CVxDocLog.h"
#include "Files/CQzFilePath.h"
#include "Files/QzPathText.h"
#include "host/HostApplication.h"
#include "Registry/QzPreferenceText.h"
#include "VxGuard.h"
#include "VxTableCells.h"
#include "tables/ASExtraTable.h"
#include "tables/ASTable.h"
#include "tables/PDModelTable.h"
#include "tables/ZevaDoriEntries.h"

namespace {

constexpr const char* kSource = "CVxRestartManager";

bool IsOnDefaultFileSys(PDDoc pdDoc)
{
    const ASFile file = VX_ENTRY(gPDModelHFT, PDModel_DocGetFile)(pdDoc);
    return file && VX_ENTRY(gASHFT, AS_FileGetFileSys)(file) == VX_ENTRY(gASHFT, AS_GetDefaultFileSys)();
}

void SaveAutosavedCopy(PDDoc pdDoc, const std::wstring& copy)
{
    CQzFilePath target(copy.c_str());
    const ASPathName pathName = target;
    if (!pathName) return;
    // A copy: the document keeps its own file and its unsaved state should the session go on.
    VX_ENTRY(gPDModelHFT, PDModel_DocSave)(pdDoc, kPDSaveFull | kPDSaveCopy, pathName,
                                           VX_ENTRY(gASHFT, AS_GetDefaultFileSys)(), nullptr, nullptr);
}

}  // namespace

std::string CVxRestartManager::RecordKey(int number)
{
    char key[64];
    // Number 1 gives "kRestartManager1"; saving and restoring must both use this function so the
    // keys agree.
    std::snprintf(key, sizeof key, "%s%d", "kRestartManager", number);
    return key;
}

void CVxRestartManager::PutRecord(int number, const std::wstring& path)
{
    CabPutWideText(TheHostApplication().preferences.Main(), RecordKey(number).c_str(), path.c_str());
}

void CVxRestartManager::SaveRestartState()
{
    // Shared by all callbacks of the enumeration through the client data pointer.
    int counter = 1;
    try {
        VX_ENTRY(gZevaDoriHFT, AVAppEnumDocs_Internal)(&RMEnumAVDocs, &counter);
    } catch (...) {
        vx::LogHandledException(kSource, "CVxRestartManager::SaveRestartState", __LINE__);
    }
}

// Returns 1 on every path, so that a document that is skipped or fails does not keep the others
// from being recorded.
ASBool CVxRestartManager::RMEnumAVDocs(AVDoc doc, void* clientData)
{
    int& counter = *static_cast<int*>(clientData);
    if (!doc) return 1;
    try {
        VX_ENTRY(gZevaDoriHFT, AVDocClearSelection_Internal)(doc, 1);
        const PDDoc pdDoc = VX_ENTRY(gZevaDoriHFT, AVDocGetPDDoc_Internal)(doc);
        // Only a file of the default file system has a path the next start can open.
        if (!IsOnDefaultFileSys(pdDoc)) return 1;
        const std::wstring path = CVxDocLog::GetPath(doc);
        if (path.empty()) return 1;
        const ASInt32 flags = VX_ENTRY(gPDModelHFT, PDModel_DocGetFlags)(pdDoc);
        // A changed document can take two records, its copy before its own file: starting at 1,
        // the copy gets 1, the original 2 and the next document 3. If saving throws, the counter
        // has not moved yet, so no gap arises and the original is still recorded below.
        if (flags & kPDDocNeedsSave) {
            try {
                const std::wstring copy = MakeAutosavedPathName(path);
                if (!copy.empty()) {
                    SaveAutosavedCopy(pdDoc, copy);
                    PutRecord(counter++, copy);
                }
            } catch (...) {
                vx::LogHandledException(kSource, "RMEnumAVDocs", __LINE__);
            }
        }
        // A temporary document's own file is not recorded; only its copy is, if it had changes.
        if (!(flags & kPDDocIsTemporary)) PutRecord(counter++, path);
    } catch (...) {
        vx::LogHandledException(kSource, "RMEnumAVDocs", __LINE__);
    }
    return 1;
}

std::wstring CVxRestartManager::MakeAutosavedPathName(const std::wstring& path)
{
    const QzPathParts parts = QzSplitPath(path);
    const std::wstring base = parts.folder + parts.name;
    // For the base "/d/a" this tries "/d/a(Autosaved).pdf", then "/d/a(Autosaved1).pdf" and so on,
    // so an existing file is not overwritten. The length limit also ends the search, with an empty
    // result that makes the caller skip the copy.
    for (int n = 0;; ++n) {
        const std::wstring candidate = base + (n == 0 ? L"(Autosaved).pdf" : L"(Autosaved" + std::to_wstring(n) + L").pdf");
        if (candidate.size() >= kQzMaxPath) return {};
        if (!CQzFilePath(candidate.c_str()).Exists()) return candidate;
    }
}

void CVxRestartManager::RestoreAppStateBeforeRestart()
{
    HostApplication& app = TheHostApplication();
    try {
        const Cab cab = TheHostApplication().preferences.Main();
        for (int n = 1; VX_ENTRY(gASExtraHFT, ASExtra_CabKnown)(cab, RecordKey(n).c_str()); ++n) {
            const std::string key = RecordKey(n);
            const wchar_t* text = CabGetWideText(cab, key.c_str());
            // Copied before the key is removed, so the path does not depend on what the cab's
            // pointer refers to afterwards.
            const std::wstring path = text ? text : L"";
            // Removed before the file is opened: a document that brings the program down while
            // opening is not tried again at the next start.
            VX_ENTRY(gASExtraHFT, ASExtra_CabRemove)(cab, key.c_str());
            // Has its own handler so that one document failing to open does not stop the rest.
            try {
                if (!path.empty() && app.openFile) app.openFile(path, true);
            } catch (...) {
                vx::LogHandledException(kSource, "RestoreAppStateBeforeRestart", __LINE__);
            }
        }
    } catch (...) {
        vx::LogHandledException(kSource, "RestoreAppStateBeforeRestart", __LINE__);
    }
}
