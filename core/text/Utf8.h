// UTF-8 to and from wide text (wchar_t holds whole code points on this platform).
#pragma once

#include <string>
#include <string_view>

namespace vx::core::utf8 {

// Each ill-formed sequence reads as one U+FFFD.
std::wstring Decode(std::string_view bytes);

// Surrogates and values beyond U+10FFFF are written as U+FFFD.
std::string Encode(std::wstring_view text);

bool IsScalarValue(char32_t c);

inline constexpr wchar_t kReplacement = 0xFFFD;

}  // namespace vx::core::utf8
