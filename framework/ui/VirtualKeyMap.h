// Translates wx key codes into the virtual-key codes that shortcut tables store.
#pragma once

#include <cstdint>

#include <wx/event.h>

namespace vx::fw {

class VirtualKeyMap {
public:
    // 0 for a key with no virtual-key code.
    static std::uint16_t FromWxKey(int wxKey);
    // Accelerator modifier flags of a key event.
    static std::uint8_t ModifiersOf(const wxKeyEvent& event);
};

}  // namespace vx::fw
