#include <algorithm>
#include <cstring>
#include <string_view>
#include <type_traits>

#include "CoreTextEntries.h"
#include "CoreTextRaise.h"
#include "PdfTextString.h"
#include "Utf8.h"
#include "tables/PDModelTable.h"

namespace vx::core {

static_assert(std::is_same_v<decltype(&PDModel_TextToWideString), ::PDModel_TextToWideString_Proc>);
static_assert(std::is_same_v<decltype(&PDModel_TextFromHostString), ::PDModel_TextFromHostString_Proc>);

namespace {

bool IsBadSpan(const void* data, ASInt32 length) { return length < 0 || (!data && length > 0); }

std::string_view BytesOf(const void* data, ASInt32 length)
{
    return length ? std::string_view(static_cast<const char*>(data), length) : std::string_view();
}

}  // namespace

// Without a buffer: the characters needed. With one: the characters written, at most size.
ASInt32 PDModel_TextToWideString(const unsigned char* text, ASInt32 length, wchar_t* buffer, ASInt32 size)
{
    if (IsBadSpan(text, length) || size < 0) return -1;
    const std::wstring wide = pdftext::Decode(BytesOf(text, length));
    if (!buffer) return static_cast<ASInt32>(wide.size());
    const size_t count = std::min(wide.size(), static_cast<size_t>(size));
    std::copy_n(wide.data(), count, buffer);
    return static_cast<ASInt32>(count);
}

// Without a buffer: the bytes needed. With one: the bytes written, at most size, ending on a whole character.
ASInt32 PDModel_TextFromHostString(ASInt32 encoding, const char* text, ASInt32 length, unsigned char* buffer,
                                   ASInt32 size)
{
    if (encoding != kHostEncoding || IsBadSpan(text, length) || size < 0) RaiseBadParameter();
    const std::string pdf = pdftext::Encode(Utf8::ToWide(BytesOf(text, length), Utf8Policy::Replace));
    if (!buffer) return static_cast<ASInt32>(pdf.size());
    const size_t count = pdftext::WholeCharacterPrefix(pdf, static_cast<size_t>(size));
    std::memcpy(buffer, pdf.data(), count);
    return static_cast<ASInt32>(count);
}

}  // namespace vx::core
