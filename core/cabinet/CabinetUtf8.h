// 8-bit (UTF-8) keys, paths and strings to and from the registry store's wide text,
// through the core's own text objects.
#pragma once

#include <string>

namespace vx::core {

class CabinetUtf8 {
public:
    static std::wstring ToWide(const std::string& text);
    static std::string FromWide(const std::wstring& text);
};

}  // namespace vx::core
