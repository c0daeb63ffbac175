/*
 * Turns a key and modifier flags into an accelerator entry. Apply makes its two checks first and
 * calls Make only for an entry it will add.
 */
#include "CVxAVRibbonShortcut.h"

#include <cwctype>

namespace {

constexpr ASInt32 kF1 = 112;
constexpr ASInt32 kF12 = 123;

}  // namespace

vx::fw::Accelerator CVxAVRibbonShortcut::Make(std::uint32_t command, ASInt32 key, ASInt32 flags)
{
    using vx::fw::Accelerator;
    std::uint8_t modifiers = Accelerator::VirtualKey;
    if (flags & kControlFlags) modifiers |= Accelerator::Control;
    if (flags & kShiftFlag) modifiers |= Accelerator::Shift;
    // A letter's virtual-key code is its upper-case character: a (97) becomes A (65), while 112
    // stays F1.
    const ASInt32 code = key >= kF1 && key <= kF12 ? key : static_cast<ASInt32>(std::towupper(static_cast<wint_t>(key)));
    return {modifiers, static_cast<std::uint16_t>(code), static_cast<std::uint16_t>(command)};
}

bool CVxAVRibbonShortcut::Apply(vx::fw::AcceleratorTable& table, std::uint32_t command, ASInt32 key, ASInt32 flags,
                                bool userTableSaved)
{
    if (userTableSaved || table.FindCommand(static_cast<int>(command))) return false;
    table.Add(Make(command, key, flags));
    return true;
}
