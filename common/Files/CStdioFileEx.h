// A line-oriented text file in UTF-16LE (with the FF FE mark) or in an 8-bit code page.
#pragma once

#include <cstdio>
#include <string>

class CStdioFileEx {
public:
    enum OpenFlags : unsigned {
        modeRead = 0x0000,
        modeWrite = 0x0001,
        modeReadWrite = 0x0002,
        modeCreate = 0x1000,
        modeNoTruncate = 0x2000,
        typeText = 0x4000,
        typeBinary = 0x8000,
        modeWriteUnicode = 0x20000,  // WriteString writes UTF-16LE
    };

    CStdioFileEx() = default;
    CStdioFileEx(const CStdioFileEx&) = delete;
    CStdioFileEx& operator=(const CStdioFileEx&) = delete;
    ~CStdioFileEx() { Close(); }

    // A text file opened for reading is tested for the UTF-16 mark first.
    bool Open(const wchar_t* path, unsigned flags);
    void Close();
    // False at the end of the file; the line comes without its line end.
    bool ReadString(std::wstring& line);
    bool WriteString(const wchar_t* text);

    bool IsUnicode() const { return m_isUnicode; }
    // -1 is the system's "ANSI" page (UTF-8); 1252 and 20127 are the single-byte pages.
    void SetCodePage(int codePage) { m_codePage = codePage; }
    // A null path throws std::invalid_argument.
    void SetFilePath(const wchar_t* path);
    const std::wstring& GetFilePath() const { return m_path; }

private:
    bool ReadUnicodeLine(std::wstring& line);
    bool ReadByteLine(std::wstring& line);

    FILE* m_file = nullptr;
    bool m_isUnicode = false;
    unsigned m_flags = 0;
    int m_codePage = -1;
    std::wstring m_path;
};
