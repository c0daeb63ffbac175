// PDFDocEncoding, the single-byte encoding of PDF text strings.
#pragma once

#include <optional>

namespace vx::core::pdfdoc {

// Undefined codes (0x7F, 0x9F, 0xAD) read as U+FFFD; the other control bytes read as themselves.
wchar_t DecodeByte(unsigned char byte);

// The byte for a character, only where the encoding defines it: control characters
// other than tab, line feed and carriage return have no byte.
std::optional<unsigned char> EncodeChar(wchar_t c);

}  // namespace vx::core::pdfdoc
