/*
 * Keeps the list of open documents' paths in memory and mirrors each change to disk. Activation,
 * save and close build a new list and hand it to Store, which replaces the file first and takes
 * over the list only if that worked. GetPath supplies the text that lines are compared by, while
 * m_lineOf remembers what was written for a document, so its line can still be found after its
 * path changes. Initialize must run first, because Store refuses to work without a temporary path.
 */
#include "CVxDocLog.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "AtomicFile.h"
#include "host/CVxAVKnownFolders.h"
#include "host/CVxAVPathName.h"
#include "CrashReporter.h"
#include "NativePath.h"
#include "Utilities/QzGuard.h"
#include "Converters/QzText.h"
#include "VxTableCells.h"
#include "tables/ASTable.h"
#include "tables/ZevaDoriEntries.h"

namespace {

constexpr const char* kSource = "CVxDocLog";

// The log's bytes: the UTF-16LE mark and text, "\n" between lines. A log without lines is an
// empty file, without even the mark.
std::string Bytes(const std::vector<std::wstring>& lines)
{
    if (lines.empty()) return {};
    std::wstring text;
    for (size_t i = 0; i < lines.size(); ++i) text += (i ? L"\n" : L"") + lines[i];
    // The mark stands before the text once: a single line "a" gives the four bytes FF FE 61 00.
    return "\xFF\xFE" + QzWideToUtf16LE(text);
}

}  // namespace

CVxDocLog& CVxDocLog::Instance()
{
    // Never deleted, so code that runs while the program exits can still use the log.
    static CVxDocLog* log = new CVxDocLog;
    return *log;
}

void CVxDocLog::Initialize()
{
    m_logPath = CVxAVKnownFolders::UserFile(kLogName);
    m_tempPath = CVxAVKnownFolders::UserFile(kTempName);
    for (const std::wstring* path : {&m_logPath, &m_tempPath})
        if (!path->empty()) std::remove(vx::NativePath::ToBytes(*path).c_str());
    m_lines.clear();
    m_lineOf.clear();
    m_written = false;
    TellCrashHandler();
}

std::wstring CVxDocLog::GetPath(AVDoc doc)
{
    std::wstring path;
    QZ_LOG_AND_GO_ON(kSource, "CVxDocLog::GetPath", [&] {
        PDDoc pdDoc = doc ? VX_ENTRY(gZevaDoriHFT, AVDocGetPDDoc_Internal)(doc) : nullptr;
        ASFile file = pdDoc ? VX_ENTRY(gPDModelHFT, PDModel_DocGetFile)(pdDoc) : nullptr;
        if (!file) return;
        const CVxAVPathName name(VX_ENTRY(gASHFT, AS_FileGetFileSys)(file),
                                 VX_ENTRY(gASHFT, AS_FileAcquirePathName)(file));
        path = CVxAVPathName::DisplayText(name.FileSys(), name.Get());
    });
    return path;
}

bool CVxDocLog::Store(std::vector<std::wstring> lines)
{
    // The members change only after the file was replaced, so a failed write leaves m_lines equal
    // to what the disk still holds.
    if (m_tempPath.empty() ||
        !vx::AtomicFile::ReplaceThrough(vx::NativePath::ToBytes(m_logPath), vx::NativePath::ToBytes(m_tempPath), Bytes(lines), 0666))
        return false;
    m_lines = std::move(lines);
    m_written = true;
    TellCrashHandler();
    return true;
}

// With lines A, B, C, moving B to the front gives B, A, C; with dropFirst and a new path D the
// result is D, B, C.
std::vector<std::wstring> CVxDocLog::InFront(const std::wstring& first, bool dropFirst) const
{
    std::vector<std::wstring> lines{first};
    for (size_t i = dropFirst ? 1 : 0; i < m_lines.size(); ++i)
        if (m_lines[i] != first) lines.push_back(m_lines[i]);
    return lines;
}

void CVxDocLog::MoveToFront(AVDoc doc)
{
    const std::wstring path = GetPath(doc);
    if (m_written && !m_lines.empty() && m_lines.front() == path) return;
    if (Store(InFront(path, false))) m_lineOf[doc] = path;
}

void CVxDocLog::ReplaceFirst(AVDoc doc)
{
    const std::wstring path = GetPath(doc);
    if (!m_written || (!m_lines.empty() && m_lines.front() == path)) return;
    if (Store(InFront(path, true))) m_lineOf[doc] = path;
}

void CVxDocLog::ReplaceLine(AVDoc doc)
{
    const auto known = m_lineOf.find(doc);
    if (known == m_lineOf.end()) return;
    const std::wstring path = GetPath(doc);
    if (path == known->second) return;
    std::vector<std::wstring> lines = m_lines;
    // Works on a copy of the lines. The remembered path changes only after a successful write, so
    // after a failure the next save looks for the old line again.
    std::replace(lines.begin(), lines.end(), known->second, path);
    if (Store(std::move(lines))) known->second = path;
}

void CVxDocLog::Remove(AVDoc doc)
{
    const std::wstring path = GetPath(doc);
    const auto known = m_lineOf.find(doc);
    // Empty lines come from documents without a path; they are dropped here whichever document
    // closes.
    std::vector<std::wstring> kept;
    for (const std::wstring& line : m_lines)
        if (!line.empty() && line != path && (known == m_lineOf.end() || line != known->second)) kept.push_back(line);
    // Forgotten even if the write below fails, so a later document with the same AVDoc value does
    // not inherit this path.
    if (known != m_lineOf.end()) m_lineOf.erase(known);
    Store(std::move(kept));
}

std::wstring CVxDocLog::GetFrontDocument() const
{
    return m_lines.empty() ? std::wstring() : m_lines.front();
}

void CVxDocLog::TellCrashHandler() const
{
    CrashReporter::SetFrontDocument(GetFrontDocument());
}
