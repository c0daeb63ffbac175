#pragma once

#include <string>
#include <string_view>

namespace vx::core {

// LZW data as the LZWDecode filter reads it. Every byte is sent as its own 9-bit code and the
// table is cleared before it would widen, so the output decodes alike with either EarlyChange.
class CosLzwEncoder {
public:
    static std::string Encode(std::string_view bytes);
};

}  // namespace vx::core
