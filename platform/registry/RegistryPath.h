// Registry names and "\"-separated key paths.
#pragma once

#include <string_view>
#include <vector>

namespace vx {

class RegistryPath {
public:
    // Names are equal when their upper-case forms are, as Windows compares them.
    static bool SameName(std::wstring_view a, std::wstring_view b);
    // The non-empty names of a path, in order.
    static std::vector<std::wstring_view> Split(std::wstring_view path);
    // A key's own name: not empty, without a separator.
    static bool IsKeyName(std::wstring_view name);
    static constexpr wchar_t kSeparator = L'\\';
};

}  // namespace vx
