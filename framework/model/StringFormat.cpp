/*
 * Formats wide texts by first rewriting the format into the C library's spelling and then printing
 * into a buffer that grows until the text fits. Format wraps its arguments for FormatV, which does
 * both steps; ToLibraryFormat copies ordinary characters and leaves each conversion to
 * TranslateConversion.
 */
#include "model/StringFormat.h"

#include <cwchar>
#include <vector>

namespace vx::fw {

namespace {

bool IsFlagOrWidth(wchar_t c)
{
    return c == L'-' || c == L'+' || c == L' ' || c == L'#' || c == L'0' || c == L'.' || c == L'*' ||
           (c >= L'0' && c <= L'9');
}

// Translates one conversion starting after '%'; returns the index after it.
size_t TranslateConversion(const std::wstring& in, size_t i, std::wstring& out)
{
    while (i < in.size() && IsFlagOrWidth(in[i])) out += in[i++];
    // "%I64d" becomes "%lld", while "%I32d" becomes "%d" because a plain int conversion already
    // has that size.
    if (in.compare(i, 3, L"I64") == 0) {
        out += L"ll";
        i += 3;
    } else if (in.compare(i, 3, L"I32") == 0) {
        i += 3;
    }
    if (i >= in.size()) return i;
    wchar_t c = in[i];
    // The library reads a plain "%s" as narrow, so "%hs" loses its h, and "%S" below turns into
    // "%s".
    if (c == L'h' && i + 1 < in.size() && (in[i + 1] == L's' || in[i + 1] == L'c')) {
        out += in[i + 1];
        return i + 2;
    }
    if (c == L'S' || c == L'C') {
        out += static_cast<wchar_t>(c == L'S' ? L's' : L'c');
        return i + 1;
    }
    // Wide arguments need the l: "%-10s" becomes "%-10ls".
    if (c == L's' || c == L'c') {
        out += L'l';
        out += c;
        return i + 1;
    }
    // Anything else, such as the d of "%5d" or the ls of "%ls", is left for the caller's loop to
    // copy unchanged.
    return i;
}

}  // namespace

std::wstring StringFormat::ToLibraryFormat(const std::wstring& format)
{
    std::wstring out;
    out.reserve(format.size() + 8);
    for (size_t i = 0; i < format.size();) {
        wchar_t c = format[i++];
        out += c;
        if (c != L'%') continue;
        // Copying "%%" as a pair keeps its second sign from starting a conversion, so the s in
        // "100%%s" stays a letter.
        if (i < format.size() && format[i] == L'%') {
            out += format[i++];
            continue;
        }
        i = TranslateConversion(format, i, out);
    }
    return out;
}

// A null format gives an empty text, as does a format that still fails in the largest buffer.
std::wstring StringFormat::FormatV(const wchar_t* format, va_list args)
{
    if (!format) return {};
    const std::wstring libraryFormat = ToLibraryFormat(format);
    std::vector<wchar_t> buffer(256);
    for (;;) {
        va_list copy;
        // Each attempt reads its arguments from a fresh copy, because vswprintf uses up the list
        // it is given.
        va_copy(copy, args);
        int n = std::vswprintf(buffer.data(), buffer.size(), libraryFormat.c_str(), copy);
        va_end(copy);
        if (n >= 0) return std::wstring(buffer.data(), n);
        // vswprintf gives no length on overflow; also fails on bad arguments, so stop somewhere.
        if (buffer.size() >= (1u << 24)) return {};
        buffer.resize(buffer.size() * 4);
    }
}

std::wstring StringFormat::Format(const wchar_t* format, ...)
{
    va_list args;
    va_start(args, format);
    std::wstring text = FormatV(format, args);
    va_end(args);
    return text;
}

}  // namespace vx::fw
