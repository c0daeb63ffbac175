// Conversions between UTF-8 (files, resources) and wide texts.
#pragma once

#include <string>
#include <string_view>

namespace vx::fw {

class Utf8 {
public:
    // Invalid sequences become U+FFFD.
    static std::wstring ToWide(std::string_view utf8);
    static std::string FromWide(std::wstring_view wide);
};

}  // namespace vx::fw
