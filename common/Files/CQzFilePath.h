// A fixed-size path (260 characters with the terminator) with the operations the program needs
// on paths, files and folders. Failures are reported to the error log and return false.
// Paths are POSIX paths: "/" separates, names compare case-sensitively, and recursive copy and
// delete never follow symbolic links.
#pragma once

#include <functional>
#include <string>

#include "QzFileType.h"
#include "VxTypes.h"

constexpr int kQzMaxPath = 260;

class CQzFilePath {
public:
    CQzFilePath();
    explicit CQzFilePath(const wchar_t* path);
    explicit CQzFilePath(const char* ansiPath);
    explicit CQzFilePath(ASPathName pathName);
    CQzFilePath(const CQzFilePath& other);
    CQzFilePath& operator=(const CQzFilePath& other);
    ~CQzFilePath();

    const wchar_t* GetPath() const { return m_path; }
    bool IsEmpty() const { return m_path[0] == 0; }

    bool CopyPath(const wchar_t* path);
    bool Assign(const wchar_t* path);
    bool SetAnsiPath(const char* path);
    CQzFilePath& operator=(ASPathName pathName);
    CQzFilePath& operator=(PDDoc doc);
    const char* GetAnsiPath();
    const wchar_t* GetPathCopy();
    // A core path name owned by this path until the next conversion; null on failure.
    operator ASPathName();

    bool Exists() const;
    bool IsFilePath() const;
    bool IsFolder() const;
    bool GetFileType(QzFileType& out) const;
    bool GetExtension(wchar_t* out) const;
    bool GetFileName(wchar_t* out) const;
    bool GetAnsiFileName(char* out) const;
    bool IsSamePath(const CQzFilePath& other) const;

    bool GetParentFolder(CQzFilePath& out) const;
    bool RemoveFileName();
    bool GetFullPath(CQzFilePath& out) const;
    bool SetFileType(QzFileType type);
    bool SetFileName(const wchar_t* path);
    void AppendPath(const wchar_t* relative);
    bool MakeUniquePath(CQzFilePath& out) const;
    bool MakeUnique();
    // Kind 0: the private temporary folder; kind 1: a new, empty temporary file in it.
    bool MakeTempPath(int kind);
    bool SetReadOnly(bool readOnly);

    bool Delete(bool recursive, bool continueOnError);
    bool CopyTo(const CQzFilePath& destination, bool overwrite, bool recursive, bool continueOnError) const;

private:
    std::string Utf8() const;
    // Reports messageId with this path (UTF-8) as its argument.
    void ReportWithPath(int messageId, int systemError) const;
    void ReleaseCorePath();
    bool IsSymbolicLink() const;
    // Visits the entries other than "." and ".."; false when the listing or any visit failed.
    bool ForEachEntry(bool continueOnError, int message,
                      const std::function<bool(const CQzFilePath& entry)>& visit) const;
    bool DeleteEntry() const;
    bool CopyFile(const CQzFilePath& destination, bool overwrite) const;
    bool CopyLink(const CQzFilePath& destination) const;
    bool CopyFolder(const CQzFilePath& destination, bool overwrite, bool recursive, bool continueOnError) const;
    bool ReportCopyFailure(const CQzFilePath& destination, int systemError) const;

    wchar_t m_path[kQzMaxPath];
    char m_ansiPath[kQzMaxPath];
    wchar_t m_pathCopy[kQzMaxPath];
    ASPathName m_corePath = nullptr;
};
