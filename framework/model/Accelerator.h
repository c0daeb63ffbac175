// One shortcut: modifier flags, a virtual-key code and the command it sends. The flag values
// and key codes are those of the saved shortcut format, so stored tables read back unchanged.
#pragma once

#include <cstdint>

namespace vx::fw {

struct Accelerator {
    enum Flags : std::uint8_t { VirtualKey = 0x01, Shift = 0x04, Control = 0x08, Alt = 0x10 };
    static constexpr std::uint8_t ModifierMask = Shift | Control | Alt;

    std::uint8_t flags = VirtualKey;
    std::uint16_t key = 0;
    std::uint16_t command = 0;

    bool operator==(const Accelerator&) const = default;
};

}  // namespace vx::fw
