// The open-document log "DocLog.txt" in the user's program folder: the paths of the open
// documents, the front one first, in UTF-16 with its mark, lines separated by "\n" and no line
// end after the last. Rewritten through "TmpDocLog.txt" when the front document changes, a
// document closes or is saved; the crash handler keeps the document of its first line.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "tables/ViewerRecords.h"

class CVxDocLog {
public:
    static constexpr const wchar_t* kLogName = L"DocLog.txt";
    static constexpr const wchar_t* kTempName = L"TmpDocLog.txt";

    // Finds both files' paths and deletes the files, so every run starts without a log.
    void Initialize();
    // The display text of the file the document's core document was read from; empty when it
    // has none or on failure.
    static std::wstring GetPath(AVDoc doc);
    void MoveToFront(AVDoc doc);
    // The saved front document's path takes the first line's place.
    void ReplaceFirst(AVDoc doc);
    // Another document saved: its new path takes the place of its old line.
    void ReplaceLine(AVDoc doc);
    // Its line goes, under the path the log knew it by too.
    void Remove(AVDoc doc);
    // The first line; empty without a log.
    std::wstring GetFrontDocument() const;

    const std::wstring& LogPath() const { return m_logPath; }

    // The program's one log.
    static CVxDocLog& Instance();

private:
    // Writes the lines into the temporary file, which then replaces the log; they are the log's
    // lines once that went through (true), and the log stays as it was when it did not.
    bool Store(std::vector<std::wstring> lines);
    // `first`, then the log's lines (the first one too unless dropFirst) that differ from it.
    std::vector<std::wstring> InFront(const std::wstring& first, bool dropFirst) const;
    void TellCrashHandler() const;

    std::wstring m_logPath;
    std::wstring m_tempPath;
    // The lines the log holds; the log is read only by the crash handler's next run.
    std::vector<std::wstring> m_lines;
    bool m_written = false;
    // The path each document's line was written with: a save under a new name changes the
    // document's path, not its line.
    std::map<AVDoc, std::wstring> m_lineOf;
};
