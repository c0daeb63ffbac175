/*
 * Keeps a path as wide text in a fixed buffer and builds conversions, name handling and file
 * operations on it. New text enters through CopyPath or SetAnsiPath, which leave the path empty
 * when it does not fit. System calls work on the byte form from Utf8. An existing path is judged
 * by the file system, any other by its text alone, so the same text can change its kind once
 * something is created there. Delete and CopyFolder walk a folder with ForEachEntry, whose visitor
 * calls Delete or CopyTo for the entries found.
 */
#include "CQzFilePath.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <climits>
#include <cstring>
#include <cwchar>
#include <cwctype>

#include "CQzFileFind.h"
#include "FullIO.h"
#include "QzPathText.h"
#include "CommonStringIds.h"
#include "QzTempFolder.h"
#include "Utilities/CQzError.h"
#include "Utilities/QzGuard.h"
#include "NativePath.h"
#include "tables/ASExtraTable.h"
#include "tables/ASTable.h"
#include "tables/PDModelTable.h"

namespace {

constexpr const char kSource[] = "Files\\CQzFilePath";
constexpr ASErrorCode kNoPathError = 0x30000001;
constexpr size_t kMaxTempFolderLength = 246;

// Several extensions may share a type. Reading a type accepts them all, without regard to case,
// while writing uses the first.
struct TypeExtension {
    QzFileType type;
    const wchar_t* extension;
};

// The first extension of a type is the one SetFileType writes.
constexpr std::array<TypeExtension, 20> kExtensions = {{
    {kQzFilePDF, L".PDF"},        {kQzFileFDF, L".FDF"},      {kQzFileLog, L".LOG"},
    {kQzFileTIFF, L".TIF"},       {kQzFileTIFF, L".TIFF"},    {kQzFileBMP, L".BMP"},
    {kQzFileJPEG, L".JPG"},       {kQzFileJPEG, L".JPEG"},    {kQzFileGIF, L".GIF"},
    {kQzFilePNG, L".PNG"},        {kQzFileJPEG2000, L".JP2"}, {kQzFileTrueType, L".TTF"},
    {kQzFileTrueTypeCollection, L".TTC"}, {kQzFileOpenType, L".OTF"}, {kQzFileProfile, L".VXP"},
    {kQzFileICC, L".ICC"},        {kQzFileSPF, L".SPF"},      {kQzFileXML, L".XML"},
    {kQzFileXDP, L".XDP"},        {kQzFileDictionary, L".DIC"},
}};

bool SameTextIgnoringCase(const std::wstring& a, const wchar_t* b)
{
    size_t i = 0;
    for (; i < a.size() && b[i]; ++i)
        if (std::towupper(static_cast<wint_t>(a[i])) != std::towupper(static_cast<wint_t>(b[i]))) return false;
    // Both texts must end together: ".TIF" against ".TIFF" stops at i = 4 with an F left over and
    // does not match.
    return i == a.size() && !b[i];
}

// stat follows links, so the result describes the link's target and fails for a broken link.
bool StatPath(const std::string& path, struct stat& info) { return stat(path.c_str(), &info) == 0; }

bool CopyText(wchar_t* target, std::wstring_view text)
{
    // The target needs room for kQzMaxPath characters including the ending zero. Text that is too
    // long is refused whole and leaves the target untouched.
    if (text.size() >= static_cast<size_t>(kQzMaxPath)) return false;
    std::wmemcpy(target, text.data(), text.size());
    target[text.size()] = 0;
    return true;
}

std::wstring WithoutTrailingSeparator(std::wstring path)
{
    // The length check keeps the root "/" from becoming empty.
    if (path.size() > 1 && QzEndsWithSeparator(path)) path.pop_back();
    return path;
}

}  // namespace

// The other constructors delegate to this one, so a failed assignment still leaves valid, empty
// texts.
CQzFilePath::CQzFilePath()
{
    m_path[0] = 0;
    m_ansiPath[0] = 0;
    m_pathCopy[0] = 0;
}

CQzFilePath::CQzFilePath(const wchar_t* path) : CQzFilePath() { CopyPath(path); }

CQzFilePath::CQzFilePath(const char* ansiPath) : CQzFilePath() { SetAnsiPath(ansiPath); }

CQzFilePath::CQzFilePath(ASPathName pathName) : CQzFilePath() { *this = pathName; }

// The core path name is not taken over: each object releases its own, and a shared one would be
// released twice.
CQzFilePath::CQzFilePath(const CQzFilePath& other) : CQzFilePath() { CopyPath(other.m_path); }

CQzFilePath& CQzFilePath::operator=(const CQzFilePath& other)
{
    if (&other != this) Assign(other.m_path);
    return *this;
}

CQzFilePath::~CQzFilePath()
{
    m_ansiPath[0] = 0;
    m_pathCopy[0] = 0;
    ReleaseCorePath();
}

std::string CQzFilePath::Utf8() const { return vx::NativePath::ToBytes(m_path); }

void CQzFilePath::ReportWithPath(int messageId, int systemError) const
{
    const std::string path = Utf8();
    if (systemError)
        QzReportSystemError(&QzErrorLog(), systemError, messageId, path.c_str());
    else
        QzReportError(&QzErrorLog(), messageId, path.c_str());
}

bool CQzFilePath::CopyPath(const wchar_t* path)
{
    // Emptied before the source is read, so text that lies inside m_path must come through Assign.
    m_path[0] = 0;
    if (path && CopyText(m_path, path)) return true;
    QzReportError(&QzErrorLog(), CommonStringIds::kCannotAssignPath);
    return false;
}

bool CQzFilePath::Assign(const wchar_t* path)
{
    // The copy lets a caller pass text from this object's own buffer.
    const std::wstring copy = path ? path : L"";
    return path ? CopyPath(copy.c_str()) : CopyPath(nullptr);
}

bool CQzFilePath::SetAnsiPath(const char* path)
{
    m_path[0] = 0;
    if (path && CopyText(m_path, vx::NativePath::FromBytes(path))) return true;
    QzReportSystemError(&QzErrorLog(), EILSEQ, CommonStringIds::kCannotAssignPath);
    return false;
}

CQzFilePath& CQzFilePath::operator=(ASPathName pathName)
{
    constexpr const char kFunction[] = "CQzFilePath::operator =";
    ASText text = nullptr;
    // Separates a core failure, which is reported below, from a path that CopyPath has refused and
    // already reported.
    bool copied = false;
    const bool ok = QZ_GUARDED(kSource, kFunction, [&] {
        text = QZ_CALL(gASExtraHFT, ASExtra_TextNew)();
        const ASInt32 result = QZ_CALL(gASHFT, AS_FileSysDisplayASTextFromPath)(nullptr, pathName, text);
        // Raised as an error so that an error code and an exception from the core end in the same
        // failure branch.
        if (result != 0) QzRaiseError(result, kFunction, __LINE__);
        const wchar_t* unicode = QZ_CALL(gASExtraHFT, ASExtra_TextGetUnicode)(text);
        copied = unicode && CopyPath(unicode);
    });
    // Runs outside the guarded block, so the text is destroyed even when a call after its creation
    // failed.
    if (text) QZ_LOG_AND_GO_ON(kSource, kFunction, [&] { QZ_CALL(gASExtraHFT, ASExtra_TextDestroy)(text); });
    if (!ok) {
        m_path[0] = 0;
        QzReportError(&QzErrorLog(), CommonStringIds::kCannotAssignPath);
    } else if (!copied) {
        m_path[0] = 0;
    }
    return *this;
}

CQzFilePath& CQzFilePath::operator=(PDDoc doc)
{
    constexpr const char kFunction[] = "CQzFilePath::operator =";
    const bool ok = QZ_GUARDED(kSource, kFunction, [&] {
        ASFile file = QZ_CALL(gPDModelHFT, PDModel_DocGetFile)(doc);
        if (!file) QzRaiseError(kNoPathError, kFunction, __LINE__);
        ASPathName pathName = QZ_CALL(gASHFT, AS_FileAcquirePathName)(file);
        if (!pathName) QzRaiseError(kNoPathError, kFunction, __LINE__);
        *this = pathName;
        // The acquired name is released once its text has been copied. The assignment before it
        // handles core failures itself, so they do not skip this release.
        QZ_CALL(gASHFT, AS_FileSysReleasePathName)(QZ_CALL(gASHFT, AS_FileGetFileSys)(file), pathName);
    });
    if (!ok) {
        m_path[0] = 0;
        QzReportError(&QzErrorLog(), CommonStringIds::kCannotAssignPath);
    }
    return *this;
}

const char* CQzFilePath::GetAnsiPath()
{
    const std::string path = Utf8();
    m_ansiPath[0] = 0;
    // An empty result for a path that is not empty means the conversion failed. A path that really
    // is empty passes and gives an empty text.
    if ((path.empty() && m_path[0]) || path.size() >= sizeof m_ansiPath) {
        QzReportSystemError(&QzErrorLog(), ENAMETOOLONG, CommonStringIds::kCannotConvertPath);
        return m_ansiPath;
    }
    std::memcpy(m_ansiPath, path.c_str(), path.size() + 1);
    // The caller gets this object's buffer, which the next call overwrites.
    return m_ansiPath;
}

const wchar_t* CQzFilePath::GetPathCopy()
{
    if (!CopyText(m_pathCopy, m_path)) QzReportError(&QzErrorLog(), CommonStringIds::kCannotConvertPath);
    return m_pathCopy;
}

void CQzFilePath::ReleaseCorePath()
{
    if (!m_corePath) return;
    ASPathName pathName = m_corePath;
    // Forgotten before the release call, so a failure in that call cannot lead to a second
    // release.
    m_corePath = nullptr;
    QZ_LOG_AND_GO_ON(kSource, "CQzFilePath::~CQzFilePath",
               [&] { QZ_CALL(gASHFT, AS_FileSysReleasePathName)(nullptr, pathName); });
}

// The name returned stays owned by this object and is valid until the next conversion or the
// destructor, so callers must not release it. It is null after a failure.
CQzFilePath::operator ASPathName()
{
    constexpr const char kFunction[] = "CQzFilePath::operator class CVxASPathName *const ";
    ReleaseCorePath();
    const bool ok = QZ_GUARDED(kSource, kFunction, [&] {
        const Atom type = QZ_CALL(gCoreHFT, Core_AtomFromString)("Wstring");
        m_corePath = QZ_CALL(gASHFT, AS_FileSysCreatePathName)(nullptr, type, m_path, nullptr);
        if (!m_corePath) QzRaiseError(kNoPathError, kFunction, __LINE__);
    });
    if (!ok) {
        ReleaseCorePath();
        QzReportError(&QzErrorLog(), CommonStringIds::kCannotConvertPath);
    }
    return m_corePath;
}

bool CQzFilePath::Exists() const
{
    struct stat info;
    const std::string path = Utf8();
    // lstat finds a link whose target is gone, so a broken link also exists and can be deleted or
    // copied.
    return !path.empty() && (stat(path.c_str(), &info) == 0 || lstat(path.c_str(), &info) == 0);
}

bool CQzFilePath::IsSymbolicLink() const
{
    struct stat info;
    const std::string path = Utf8();
    return !path.empty() && lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode);
}

bool CQzFilePath::IsFilePath() const
{
    if (Exists()) {
        struct stat info;
        // An existing path that stat cannot follow, such as a broken link, counts as a file.
        return !StatPath(Utf8(), info) || !S_ISDIR(info.st_mode);
    }
    // For a path that does not exist only the text decides. A name without an extension satisfies
    // both IsFilePath and IsFolder, so callers that need certainty must also ask Exists.
    const auto parts = QzSplitPath(m_path);
    return !parts.name.empty() || !parts.extension.empty();
}

bool CQzFilePath::IsFolder() const
{
    if (Exists()) {
        struct stat info;
        return StatPath(Utf8(), info) && S_ISDIR(info.st_mode);
    }
    const auto parts = QzSplitPath(m_path);
    return parts.name.empty() || parts.extension.empty();
}

bool CQzFilePath::GetFileType(QzFileType& out) const
{
    // Asked first, so a path that does not exist and has no extension is reported as a folder.
    if (IsFolder()) {
        out = kQzFileFolder;
        return true;
    }
    if (!IsFilePath()) {
        QzReportError(&QzErrorLog(), CommonStringIds::kFilePathGeneralError);
        return false;
    }
    const std::wstring extension = QzSplitPath(m_path).extension;
    out = kQzFileOther;
    for (const auto& entry : kExtensions)
        if (SameTextIgnoringCase(extension, entry.extension)) out = entry.type;
    return true;
}

// The buffer must hold kQzMaxPath characters. An existing file without an extension succeeds with
// an empty text.
bool CQzFilePath::GetExtension(wchar_t* out) const
{
    if (IsFolder()) {
        QzReportError(&QzErrorLog(), CommonStringIds::kNoFileExtension);
        return false;
    }
    return CopyText(out, QzSplitPath(m_path).extension);
}

bool CQzFilePath::GetFileName(wchar_t* out) const
{
    // The separator goes first so that a folder written as "/a/b/" gives "b" instead of no name.
    const auto parts = QzSplitPath(WithoutTrailingSeparator(m_path));
    if ((parts.name.empty() && parts.extension.empty()) || !CopyText(out, parts.name + parts.extension)) {
        QzReportError(&QzErrorLog(), CommonStringIds::kNoFileName);
        return false;
    }
    return true;
}

bool CQzFilePath::GetAnsiFileName(char* out) const
{
    constexpr size_t kAnsiNameSize = 256;
    wchar_t name[kQzMaxPath];
    if (!GetFileName(name)) return false;
    const std::string utf8 = vx::NativePath::ToBytes(name);
    // The limit counts bytes, not characters: at most 255 and the ending zero fit the caller's
    // buffer of 256.
    if (utf8.size() >= kAnsiNameSize) {
        QzReportSystemError(&QzErrorLog(), ENAMETOOLONG, CommonStringIds::kNoFileName);
        return false;
    }
    std::memcpy(out, utf8.c_str(), utf8.size() + 1);
    return true;
}

bool CQzFilePath::IsSamePath(const CQzFilePath& other) const
{
    const std::wstring mine = WithoutTrailingSeparator(QzAbsolutePath(m_path));
    const std::wstring theirs = WithoutTrailingSeparator(QzAbsolutePath(other.m_path));
    if (mine.empty() || theirs.empty() || mine.size() >= kQzMaxPath || theirs.size() >= kQzMaxPath) return false;
    // Equal text is enough, so two paths that do not exist can be the same. The file system is
    // asked only when the texts differ.
    if (mine == theirs) return true;
    // Two names of one file (a link, a bind mount) are the same path.
    struct stat a, b;
    return StatPath(vx::NativePath::ToBytes(mine), a) &&
           StatPath(vx::NativePath::ToBytes(theirs), b) && a.st_dev == b.st_dev &&
           a.st_ino == b.st_ino;
}

bool CQzFilePath::GetParentFolder(CQzFilePath& out) const
{
    std::wstring path = m_path;
    // Without this, "/a/b/" would split into a folder with no name. With it the parent is "/a/",
    // while the root becomes empty and is refused below.
    if (QzEndsWithSeparator(path)) path.pop_back();
    const auto parts = QzSplitPath(path);
    if ((parts.name.empty() && parts.extension.empty()) || parts.folder.empty()) {
        QzReportError(&QzErrorLog(), CommonStringIds::kNoParentPath);
        return false;
    }
    return out.Assign(parts.folder.c_str());
}

bool CQzFilePath::RemoveFileName() { return GetParentFolder(*this); }

bool CQzFilePath::GetFullPath(CQzFilePath& out) const
{
    const std::wstring full = QzAbsolutePath(m_path);
    if (full.empty() || full.size() >= kQzMaxPath) {
        QzReportError(&QzErrorLog(), CommonStringIds::kNoAbsolutePath);
        return false;
    }
    return out.Assign(full.c_str());
}

bool CQzFilePath::SetFileType(QzFileType type)
{
    auto parts = QzSplitPath(m_path);
    if (type == kQzFileFolder) {
        if (parts.name.empty()) return true;
        // The name becomes the last folder and the extension is dropped: "/a/b.pdf" turns into
        // "/a/b/".
        parts.folder += parts.name + L"/";
        parts.name.clear();
        parts.extension.clear();
        return Assign(QzJoinPath(parts).c_str());
    }
    for (const auto& entry : kExtensions) {
        // The first match wins, so kQzFileTIFF writes ".TIF". A type without an entry in the table
        // ends in the error below.
        if (entry.type != type) continue;
        parts.extension = entry.extension;
        return Assign(QzJoinPath(parts).c_str());
    }
    QzReportError(&QzErrorLog(), CommonStringIds::kFilePathGeneralError);
    return false;
}

bool CQzFilePath::SetFileName(const wchar_t* path)
{
    if (!path) {
        QzReportError(&QzErrorLog(), CommonStringIds::kFilePathGeneralError);
        return false;
    }
    auto parts = QzSplitPath(m_path);
    // Only the name and extension of the given path are used; a folder in it is ignored.
    const auto given = QzSplitPath(path);
    parts.name = given.name;
    parts.extension = given.extension;
    return Assign(QzJoinPath(parts).c_str());
}

void CQzFilePath::AppendPath(const wchar_t* relative)
{
    CQzFilePath base(*this);
    // A file name is replaced rather than extended. This also holds for a path without an
    // extension that does not exist: "/a/b" with "c" gives "/a/c", so a folder not yet created
    // needs its trailing separator.
    if (base.IsFilePath()) base.RemoveFileName();
    std::wstring path = base.m_path;
    if (!QzEndsWithSeparator(path)) path += L'/';
    path += relative ? relative : L"";
    // Cut to the longest text that CopyPath accepts, so the assignment does not empty the path.
    path.resize(std::min<size_t>(path.size(), kQzMaxPath - 1));
    Assign(path.c_str());
}

bool CQzFilePath::MakeUniquePath(CQzFilePath& out) const
{
    auto parts = QzSplitPath(m_path);
    if (parts.name.empty() && parts.extension.empty()) {
        // A folder path: its last component takes the number.
        if (parts.folder.size() <= 1) {
            QzReportError(&QzErrorLog(), CommonStringIds::kNoUniquePath);
            return false;
        }
        parts = QzSplitPath(WithoutTrailingSeparator(parts.folder));
        // The extension joins the name because a folder takes its number at the very end:
        // "/a/b.c/" gives "/a/b.c_1".
        parts.name += parts.extension;
        parts.extension.clear();
    }
    // The path itself is not tried, so the result carries a number even when the path is free:
    // "/a/b.pdf" gives "/a/b_1.pdf", or "/a/b_2.pdf" if that exists.
    for (long n = 1; n < LONG_MAX; ++n) {
        QzPathParts candidate = parts;
        candidate.name += L"_" + std::to_wstring(n);
        const std::wstring path = QzJoinPath(candidate);
        // Later numbers are never shorter, so no further candidate could fit.
        if (path.size() >= kQzMaxPath) break;
        CQzFilePath probe(path.c_str());
        if (!probe.Exists()) return out.Assign(path.c_str());
    }
    QzReportError(&QzErrorLog(), CommonStringIds::kNoUniquePath);
    return false;
}

bool CQzFilePath::MakeUnique() { return MakeUniquePath(*this); }

// Kind 0 gives the private temporary folder itself; kind 1 creates a new empty file in it and
// gives that file's path.
bool CQzFilePath::MakeTempPath(int kind)
{
    std::string folder;
    if ((kind != 0 && kind != 1) || !QzPrivateTempFolder(folder)) {
        QzReportSystemError(&QzErrorLog(), kind == 0 || kind == 1 ? errno : EINVAL, CommonStringIds::kNoSpecialPath);
        return false;
    }
    // The folder must fit a path; a new file's name needs room behind it.
    const size_t length = vx::NativePath::FromBytes(folder).size();
    // The name added for kind 1 has 13 characters, so the longest folder allowed, 245, makes a
    // path of 258.
    if (length >= (kind == 0 ? static_cast<size_t>(kQzMaxPath) : kMaxTempFolderLength)) {
        QzReportSystemError(&QzErrorLog(), ENAMETOOLONG, CommonStringIds::kNoSpecialPath);
        return false;
    }
    if (kind == 0) return SetAnsiPath(folder.c_str());
    std::string name = folder + "VlxXXXXXX.tmp";
    // mkstemps replaces the six X characters and creates the file in one step. The 4 is the length
    // of ".tmp", which must stay as it is.
    const int fd = mkstemps(name.data(), 4);
    if (fd < 0) {
        QzReportSystemError(&QzErrorLog(), errno, CommonStringIds::kNoSpecialPath);
        return false;
    }
    // Only the descriptor is closed; the file stays and keeps its name taken.
    close(fd);
    return SetAnsiPath(name.c_str());
}

bool CQzFilePath::SetReadOnly(bool readOnly)
{
    struct stat info;
    const std::string path = Utf8();
    if (!StatPath(path, info)) {
        QzReportSystemError(&QzErrorLog(), errno, CommonStringIds::kCannotSetFileFlag);
        return false;
    }
    // Read-only takes the write bit from everyone, but undoing it gives it back to the owner
    // alone: 0664 becomes 0444 and then 0644.
    const mode_t mode = readOnly ? (info.st_mode & ~mode_t(0222)) : (info.st_mode | S_IWUSR);
    // st_mode also carries the file type, which the mask removes before chmod.
    if (chmod(path.c_str(), mode & 07777) != 0) {
        QzReportSystemError(&QzErrorLog(), errno, CommonStringIds::kCannotSetFileFlag);
        return false;
    }
    return true;
}

bool CQzFilePath::ForEachEntry(bool continueOnError, int message,
                                    const std::function<bool(const CQzFilePath& entry)>& visit) const
{
    CQzFileFind find;
    if (!find.FindFirst(*this)) {
        ReportWithPath(message, errno);
        return false;
    }
    bool allDone = true;
    CQzFilePath entry;
    while (find.FindNext(entry)) {
        wchar_t name[kQzMaxPath];
        // An entry whose path did not fit arrives empty and counts as a failure, as if its visit
        // had failed.
        const bool named = !entry.IsEmpty() && entry.GetFileName(name);
        // Skipping these two keeps a recursive visit from returning to the folder itself or
        // climbing to its parent.
        if (named && (std::wcscmp(name, L".") == 0 || std::wcscmp(name, L"..") == 0)) continue;
        if (!named || !visit(entry)) {
            allDone = false;
            if (!continueOnError) break;
        }
    }
    if (!allDone) {
        const std::string path = Utf8();
        // One warning for the folder comes in addition to what the visits reported themselves.
        QzReportWarning(&QzErrorLog(), message, path.c_str());
    }
    return allDone;
}

bool CQzFilePath::DeleteEntry() const
{
    const std::string path = Utf8();
    struct stat info;
    // lstat does not follow a link, so a link to a folder goes to unlink and its target stays.
    const bool isFolder = lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
    if ((isFolder ? rmdir(path.c_str()) : unlink(path.c_str())) == 0) return true;
    ReportWithPath(CommonStringIds::kCannotDeleteFile, errno);
    return false;
}

bool CQzFilePath::Delete(bool recursive, bool continueOnError)
{
    if (!Exists()) {
        QzReportError(&QzErrorLog(), CommonStringIds::kFilePathGeneralError);
        return false;
    }
    // A link is removed itself, whatever it points to.
    if (IsSymbolicLink() || !IsFolder()) return DeleteEntry();
    // Without recursive, the content is left alone, and rmdir then fails for a folder that is not
    // empty.
    if (recursive) {
        const bool contentDeleted = ForEachEntry(continueOnError, CommonStringIds::kCannotDeleteContent, [&](const CQzFilePath& e) {
            CQzFilePath entry(e);
            return entry.Delete(true, continueOnError);
        });
        // If an entry failed, the folder is kept, even with continueOnError, which only lets the
        // remaining entries be tried.
        if (!contentDeleted) return false;
    }
    return DeleteEntry();
}

bool CQzFilePath::ReportCopyFailure(const CQzFilePath& destination, int systemError) const
{
    const std::string source = Utf8();
    const std::string target = destination.Utf8();
    if (systemError)
        QzReportSystemError(&QzErrorLog(), systemError, CommonStringIds::kCannotCopyFile, source.c_str(), target.c_str());
    else
        QzReportError(&QzErrorLog(), CommonStringIds::kCannotCopyFile, source.c_str(), target.c_str());
    // The constant false lets callers report and fail in a single return expression.
    return false;
}

bool CQzFilePath::CopyTo(const CQzFilePath& destination, bool overwrite, bool recursive,
                              bool continueOnError) const
{
    if (!Exists()) {
        QzReportError(&QzErrorLog(), CommonStringIds::kFilePathGeneralError);
        return false;
    }
    const bool isLink = IsSymbolicLink();
    // Links are tested first, so a link to a folder is copied as a link and its content is not
    // walked.
    if (!isLink && IsFolder()) return CopyFolder(destination, overwrite, recursive, continueOnError);
    CQzFilePath target(destination);
    // Both tests are needed, since IsFolder also accepts a missing path without an extension.
    // Copying "/a/b.pdf" to an existing folder "/c" writes "/c/b.pdf", while a missing "/c"
    // becomes the file's new name.
    if (target.IsFolder() && target.Exists()) {
        wchar_t name[kQzMaxPath];
        if (!GetFileName(name)) return ReportCopyFailure(destination, 0);
        target.AppendPath(name);
    }
    return isLink ? CopyLink(target) : CopyFile(target, overwrite);
}

bool CQzFilePath::CopyFile(const CQzFilePath& destination, bool overwrite) const
{
    const int source = open(Utf8().c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    struct stat info;
    // fstat asks the open descriptor, so the permissions belong to the very file that is read.
    if (source < 0 || fstat(source, &info) != 0) {
        const int error = errno;
        if (source >= 0) close(source);
        return ReportCopyFailure(destination, error);
    }
    // Without overwrite, O_EXCL makes open itself fail when the destination exists, with no
    // separate test before it.
    const int flags = O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC | (overwrite ? O_TRUNC : O_EXCL);
    const int target = open(destination.Utf8().c_str(), flags, info.st_mode & 0777);
    char buffer[65536];
    bool copied = target >= 0 && vx::FullIO::Copy(source, target, buffer, sizeof buffer);
    // Taken before the two close calls, which may change errno.
    const int error = errno;
    close(source);
    // Some write errors show only at close, so a failed close makes the copy fail.
    if (target >= 0 && close(target) != 0) copied = false;
    return copied || ReportCopyFailure(destination, error);
}

bool CQzFilePath::CopyLink(const CQzFilePath& destination) const
{
    char target[PATH_MAX];
    // readlink adds no ending zero, so one byte is kept free for it.
    const ssize_t length = readlink(Utf8().c_str(), target, sizeof target - 1);
    if (length < 0) return ReportCopyFailure(destination, errno);
    target[length] = 0;
    // The link text is copied unchanged, so a relative link is resolved from its new place.
    // symlink does not replace an existing destination.
    return symlink(target, destination.Utf8().c_str()) == 0 || ReportCopyFailure(destination, errno);
}

bool CQzFilePath::CopyFolder(const CQzFilePath& destination, bool overwrite, bool recursive,
                                  bool continueOnError) const
{
    wchar_t name[kQzMaxPath];
    if (!GetFileName(name)) return ReportCopyFailure(destination, 0);
    CQzFilePath target;
    std::wstring targetPath = destination.m_path;
    if (!QzEndsWithSeparator(targetPath)) targetPath += L'/';
    // The folder is placed inside the destination under its own name: "/a/b" copied to "/c" fills
    // "/c/b/".
    targetPath += name + std::wstring(L"/");
    if (!target.CopyPath(targetPath.c_str())) return ReportCopyFailure(destination, ENAMETOOLONG);
    // A copy into the folder itself would never end.
    const std::wstring sourceFull = WithoutTrailingSeparator(QzAbsolutePath(m_path)) + L"/";
    // The separator at the end of sourceFull limits the match to whole components: for the source
    // "/a/b", a target "/a/b/x/b/" is refused, but "/a/bc/b/" is not.
    if (QzAbsolutePath(target.m_path).starts_with(sourceFull)) return ReportCopyFailure(destination, EINVAL);
    if (mkdir(target.Utf8().c_str(), 0777) != 0) {
        const int error = errno;
        struct stat info;
        // A real folder already there is accepted and the content is merged into it. A link to a
        // folder is not, because lstat sees the link.
        if (error != EEXIST || lstat(target.Utf8().c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
            return ReportCopyFailure(destination, error);
    }
    // Without recursive, only the folder itself is created.
    if (!recursive) return true;
    // The target exists by now, so CopyTo places files in it under their own names, and subfolders
    // repeat these steps one level down.
    return ForEachEntry(continueOnError, CommonStringIds::kCannotCopyContent, [&](const CQzFilePath& entry) {
        return entry.CopyTo(target, overwrite, true, continueOnError);
    });
}
