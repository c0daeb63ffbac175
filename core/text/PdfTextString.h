// PDF text strings: PDFDocEncoding, or UTF-16 or UTF-8 behind a byte-order mark.
#pragma once

#include <string>
#include <string_view>

namespace vx::core::pdftext {

// FE FF: UTF-16BE; FF FE: UTF-16LE; EF BB BF: UTF-8; otherwise PDFDocEncoding.
// Ill-formed units and undefined bytes read as U+FFFD.
std::wstring Decode(std::string_view bytes);

// PDFDocEncoding when it holds every character and its bytes cannot be taken for a
// byte-order mark; otherwise FE FF and UTF-16BE.
std::string Encode(std::wstring_view text);

// The longest prefix of encoded bytes within limit that ends on a whole character.
size_t WholeCharacterPrefix(std::string_view encoded, size_t limit);

}  // namespace vx::core::pdftext
