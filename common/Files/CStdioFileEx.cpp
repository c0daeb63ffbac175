/*
 * Reads a text file line by line and writes text to it through a buffered stream, as UTF-16LE or
 * as bytes in a code page. Open settles the encoding for reading from the file's first two bytes,
 * and ReadString keeps to that choice; WriteString goes by the flags given to Open instead. Both
 * need an open file and return false without one.
 */
#include "CStdioFileEx.h"

#include <fcntl.h>
#include <unistd.h>

#include <stdexcept>

#include "Converters/QzText.h"
#include "NativePath.h"

namespace {

constexpr unsigned char kMarkLow = 0xFF;
constexpr unsigned char kMarkHigh = 0xFE;

// Looks at the file through a stream of its own, so Open still starts at byte 0. A file that
// cannot be opened or has fewer than two bytes counts as unmarked.
bool HasUnicodeMark(const std::string& path)
{
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return false;
    unsigned char mark[2] = {0, 0};
    const bool marked = std::fread(mark, 1, 2, file) == 2 && mark[0] == kMarkLow && mark[1] == kMarkHigh;
    std::fclose(file);
    return marked;
}

// Takes off one line end at most: "a\r\n" and "a\n" both give "a", while "a\n\n" keeps its first
// line feed.
void RemoveLineEnd(std::wstring& line)
{
    if (line.size() >= 2 && line.compare(line.size() - 2, 2, L"\r\n") == 0)
        line.resize(line.size() - 2);
    else if (!line.empty() && (line.back() == L'\r' || line.back() == L'\n'))
        line.pop_back();
}

}  // namespace

bool CStdioFileEx::Open(const wchar_t* path, unsigned flags)
{
    Close();
    if (!path) return false;
    const std::string file = vx::NativePath::ToBytes(path);
    m_isUnicode = false;
    if ((flags & typeText) && !(flags & (modeCreate | modeWrite)) && HasUnicodeMark(file)) {
        flags = (flags & ~typeText) | typeBinary;
        m_isUnicode = true;
    }
    int access = O_RDONLY;
    const char* mode = "rb";
    if (flags & modeReadWrite) {
        access = O_RDWR;
        mode = "r+b";
    } else if (flags & modeWrite) {
        access = O_WRONLY;
        mode = "wb";
    }
    // fdopen neither creates nor truncates, even with "wb", so creating and emptying the file
    // depend on these flags alone.
    if (flags & modeCreate) access |= O_CREAT | ((flags & modeNoTruncate) ? 0 : O_TRUNC);
    const int fd = open(file.c_str(), access | O_CLOEXEC, 0666);
    if (fd < 0) return false;
    m_file = fdopen(fd, mode);
    if (!m_file) {
        close(fd);
        return false;
    }
    m_flags = flags;
    m_path = path;
    return true;
}

void CStdioFileEx::Close()
{
    if (m_file) std::fclose(m_file);
    m_file = nullptr;
}

void CStdioFileEx::SetFilePath(const wchar_t* path)
{
    if (!path) throw std::invalid_argument("CStdioFileEx::SetFilePath");
    m_path = path;
}

bool CStdioFileEx::ReadString(std::wstring& line)
{
    line.clear();
    if (!m_file) return false;
    return m_isUnicode ? ReadUnicodeLine(line) : ReadByteLine(line);
}

bool CStdioFileEx::ReadUnicodeLine(std::wstring& line)
{
    // A mark is skipped only at the start of the file; anything else read here is text, and the
    // rewind gives it back.
    if (std::ftell(m_file) == 0) {
        unsigned char mark[2];
        if (std::fread(mark, 1, 2, m_file) != 2 || mark[0] != kMarkLow || mark[1] != kMarkHigh) std::rewind(m_file);
    }
    std::string units;
    unsigned char unit[2];
    while (std::fread(unit, 1, 2, m_file) == 2) {
        units.push_back(static_cast<char>(unit[0]));
        units.push_back(static_cast<char>(unit[1]));
        // Both bytes are compared, as 0A may be half of another character: U+010A is stored as 0A
        // 01 and does not end the line.
        if (unit[0] == '\n' && unit[1] == 0) break;
    }
    if (units.empty()) return false;
    if (!QzUtf16LEToWide(units, line)) {
        line.clear();
        for (size_t i = 0; i + 1 < units.size(); i += 2)
            line.push_back(static_cast<wchar_t>(static_cast<unsigned char>(units[i]) |
                                                (static_cast<unsigned char>(units[i + 1]) << 8)));
    }
    RemoveLineEnd(line);
    return true;
}

bool CStdioFileEx::ReadByteLine(std::wstring& line)
{
    // The whole line is read, so no character is cut in two.
    std::string bytes;
    int c;
    while ((c = std::fgetc(m_file)) != EOF) {
        bytes.push_back(static_cast<char>(c));
        if (c == '\n') break;
    }
    // A blank line still holds its line end here, so empty means that nothing was left to read.
    if (bytes.empty()) return false;
    if (!QzBytesToWide(m_codePage, bytes, line)) QzBytesToWide(kQzCodePage1252, bytes, line);
    RemoveLineEnd(line);
    return true;
}

bool CStdioFileEx::WriteString(const wchar_t* text)
{
    if (!m_file || !text) return false;
    std::string bytes;
    if (m_flags & modeWriteUnicode) {
        // The mark goes out ahead of the text only at position 0, so later calls do not repeat it.
        if (std::ftell(m_file) == 0) bytes = "\xFF\xFE";
        bytes += QzWideToUtf16LE(text);
    } else if (!QzWideToBytes(m_codePage, text, bytes, '#')) {
        return false;
    }
    return std::fwrite(bytes.data(), 1, bytes.size(), m_file) == bytes.size();
}
