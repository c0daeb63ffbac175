#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace vx::ribbon {

// What an update handler decides for one command id.
struct RibbonCommandState {
    std::uint32_t id = 0;
    bool enabled = true;
    bool checked = false;
    std::optional<std::wstring> text;
};

}  // namespace vx::ribbon
