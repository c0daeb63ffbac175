/*
 * Keeps a text file of document paths, one a line with the front document first, and passes the
 * first line to CrashReporter. Initialize sets both file names and removes what an earlier run
 * left, so it has to run before the other methods; while the names are empty, reading and writing
 * fail. Changes to a log that exists are written to a second file, which is then renamed to the
 * log.
 */
#include "CVxDocLog.h"

#include <cstdio>
#include <vector>

#include "CVxAVKnownFolders.h"
#include "CrashReporter.h"
#include "Files/CStdioFileEx.h"
#include "Utf8.h"
#include "VxGuard.h"
#include "VxTableCells.h"
#include "tables/ASExtraTable.h"
#include "tables/ASTable.h"
#include "tables/ZevaDoriEntries.h"

namespace {

constexpr const char* kSource = "CVxDocLog";

std::string Native(const std::wstring& path)
{
    return vx::Utf8::FromWide(path, vx::Utf8Policy::Escape);
}

// The log's lines; false when it cannot be opened.
bool ReadLines(const std::wstring& path, std::vector<std::wstring>& lines)
{
    CStdioFileEx file;
    if (path.empty() || !file.Open(path.c_str(), CStdioFileEx::modeRead | CStdioFileEx::typeText)) return false;
    for (std::wstring line; file.ReadString(line);) lines.push_back(line);
    return true;
}

// Writes the lines, "\n" between them; false when the file cannot be created.
bool WriteLines(const std::wstring& path, const std::vector<std::wstring>& lines)
{
    CStdioFileEx file;
    if (path.empty() ||
        !file.Open(path.c_str(), CStdioFileEx::modeCreate | CStdioFileEx::modeWrite | CStdioFileEx::modeWriteUnicode))
        return false;
    // A log without lines is an empty file, without even the mark.
    if (lines.empty()) return true;
    std::wstring text;
    for (size_t i = 0; i < lines.size(); ++i) text += (i ? L"\n" : L"") + lines[i];
    return file.WriteString(text.c_str());
}

}  // namespace

CVxDocLog& CVxDocLog::Instance()
{
    // The object is never deleted, so it can still be used while other static objects are
    // destroyed at exit.
    static CVxDocLog* log = new CVxDocLog;
    return *log;
}

void CVxDocLog::Initialize()
{
    m_logPath = CVxAVKnownFolders::UserFile(kLogName);
    m_tempPath = CVxAVKnownFolders::UserFile(kTempName);
    for (const std::wstring* path : {&m_logPath, &m_tempPath})
        if (!path->empty()) std::remove(Native(*path).c_str());
    TellCrashHandler();
}

std::wstring CVxDocLog::GetPath(AVDoc doc)
{
    std::wstring path;
    try {
        PDDoc pdDoc = doc ? VX_ENTRY(gZevaDoriHFT, AVDocGetPDDoc_Internal)(doc) : nullptr;
        ASFile file = pdDoc ? VX_ENTRY(gPDModelHFT, PDModel_DocGetFile)(pdDoc) : nullptr;
        // A document without a file gives an empty path, as a null document does.
        if (!file) return path;
        ASFileSys fileSys = VX_ENTRY(gASHFT, AS_FileGetFileSys)(file);
        ASPathName name = VX_ENTRY(gASHFT, AS_FileAcquirePathName)(file);
        ASText text = VX_ENTRY(gASExtraHFT, ASExtra_TextNew)();
        // The characters are copied into path here, before the text they come from is destroyed.
        if (VX_ENTRY(gASHFT, AS_FileSysDisplayASTextFromPath)(fileSys, name, text) == 0)
            if (const wchar_t* unicode = VX_ENTRY(gASExtraHFT, ASExtra_TextGetUnicode)(text)) path = unicode;
        VX_ENTRY(gASExtraHFT, ASExtra_TextDestroy)(text);
        VX_ENTRY(gASHFT, AS_FileSysReleasePathName)(fileSys, name);
    } catch (...) {
        vx::LogHandledException(kSource, "CVxDocLog::GetPath", __LINE__);
        path.clear();
    }
    return path;
}

void CVxDocLog::Rewrite(const std::wstring& first, bool dropFirst)
{
    std::vector<std::wstring> lines;
    // A log that cannot be read counts as empty, and the new one then holds only the first line.
    ReadLines(m_logPath, lines);
    std::vector<std::wstring> written{first};
    // With the lines A, B, C, moving C to the front gives C, A, B; replacing the first line by D
    // gives D, B, C. A line equal to the new first one is left out, so no path stands twice.
    for (size_t i = dropFirst ? 1 : 0; i < lines.size(); ++i)
        if (lines[i] != first) written.push_back(lines[i]);
    // The log is replaced only after the second file was written, so a failed write leaves it as
    // it was.
    if (!WriteLines(m_tempPath, written)) return;
    std::rename(Native(m_tempPath).c_str(), Native(m_logPath).c_str());
}

void CVxDocLog::MoveToFront(AVDoc doc)
{
    const std::wstring path = GetPath(doc);
    std::vector<std::wstring> lines;
    if (!ReadLines(m_logPath, lines))
        WriteLines(m_logPath, {path});
    else if (lines.empty() || lines.front() != path)
        Rewrite(path, false);
    TellCrashHandler();
}

void CVxDocLog::ReplaceFirst(AVDoc doc)
{
    const std::wstring path = GetPath(doc);
    std::vector<std::wstring> lines;
    // Without a log there is nothing to replace; a log that is there but empty still gets the path
    // as its first line.
    if (!ReadLines(m_logPath, lines) || (!lines.empty() && lines.front() == path)) return;
    Rewrite(path, true);
    TellCrashHandler();
}

void CVxDocLog::Remove(AVDoc doc)
{
    const std::wstring path = GetPath(doc);
    std::vector<std::wstring> lines;
    ReadLines(m_logPath, lines);
    std::vector<std::wstring> kept;
    // Empty lines, which documents without a file put in the log, go together with the removed
    // path.
    for (const std::wstring& line : lines)
        if (!line.empty() && line != path) kept.push_back(line);
    if (!WriteLines(m_tempPath, kept)) return;
    std::rename(Native(m_tempPath).c_str(), Native(m_logPath).c_str());
    TellCrashHandler();
}

std::wstring CVxDocLog::GetFrontDocument() const
{
    std::vector<std::wstring> lines;
    return ReadLines(m_logPath, lines) && !lines.empty() ? lines.front() : std::wstring();
}

void CVxDocLog::TellCrashHandler() const
{
    CrashReporter::SetFrontDocument(GetFrontDocument());
}
