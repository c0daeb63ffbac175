#include "DavAddress.h"

#include <string_view>

#include "Utf8.h"

namespace {

int HexValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The byte an escape at `at` stands for, or -1 when none starts there.
int EscapedByte(std::string_view text, size_t at)
{
    if (text[at] != '%' || at + 2 >= text.size()) return -1;
    const int high = HexValue(text[at + 1]), low = HexValue(text[at + 2]);
    return high < 0 || low < 0 ? -1 : high * 16 + low;
}

// Letters, digits and "-", "_", "~" are the same whether escaped or not, and a space is sent
// escaped whatever it was. "." is not among them: read, "%2e%2e" would become a step up the path.
bool IsReadable(int byte)
{
    return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9') ||
           byte == '-' || byte == '_' || byte == '~' || byte == ' ';
}

void AppendEscape(std::string& out, int byte)
{
    static const char kHex[] = "0123456789ABCDEF";
    out += '%';
    out += kHex[byte >> 4];
    out += kHex[byte & 0xF];
}

// The bytes of the escapes that follow one another from `at` on.
std::string EscapeRun(std::string_view text, size_t at)
{
    std::string bytes;
    for (int byte; at < text.size() && (byte = EscapedByte(text, at)) >= 0; at += 3) bytes += static_cast<char>(byte);
    return bytes;
}

// A run of escapes: a well-formed character outside ASCII and a readable one are written as such,
// every other byte stays escaped.
void AppendRun(std::string& out, const std::string& run)
{
    for (size_t i = 0; i < run.size();) {
        const auto byte = static_cast<unsigned char>(run[i]);
        char32_t code = 0;
        const size_t length = byte >= 0x80 ? vx::Utf8::DecodeSequence(run, i, code) : 0;
        if (length > 0) {
            out.append(run, i, length);
            i += length;
            continue;
        }
        if (IsReadable(byte))
            out += static_cast<char>(byte);
        else
            AppendEscape(out, byte);
        ++i;
    }
}

}  // namespace

std::string DavAddress::Unescaped(std::string_view text)
{
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        const int byte = EscapedByte(text, i);
        if (byte >= 0) {
            out += static_cast<char>(byte);
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::wstring DavAddress::Unescaped(const std::wstring& text)
{
    return vx::Utf8::ToWide(Unescaped(vx::Utf8::FromWide(text, vx::Utf8Policy::Replace)), vx::Utf8Policy::Replace);
}

std::wstring DavAddress::Normal(const std::wstring& address) { return Converted(address, std::string()); }

std::wstring DavAddress::OfName(const std::wstring& name)
{
    std::string bytes, out;
    vx::Utf8::Encode(name, vx::Utf8Policy::Replace, bytes);
    for (unsigned char c : bytes) {
        if (c == '%' || c == '?' || c == '#')
            AppendEscape(out, c);
        else
            out += static_cast<char>(c);
    }
    return vx::Utf8::ToWide(out, vx::Utf8Policy::Replace);
}

std::wstring DavAddress::OfHrefPart(const std::wstring& part) { return Converted(part, "?#"); }

std::wstring DavAddress::Converted(const std::wstring& text, const std::string& encodedAsIs)
{
    std::string bytes, out;
    vx::Utf8::Encode(text, vx::Utf8Policy::Replace, bytes);
    for (size_t at = 0; at < bytes.size();) {
        const std::string run = EscapeRun(bytes, at);
        if (!run.empty()) {
            AppendRun(out, run);
            at += run.size() * 3;
            continue;
        }
        const auto c = static_cast<unsigned char>(bytes[at++]);
        if (c == '%' || encodedAsIs.find(static_cast<char>(c)) != std::string::npos)
            AppendEscape(out, c);
        else
            out += static_cast<char>(c);
    }
    return vx::Utf8::ToWide(out, vx::Utf8Policy::Replace);
}
