/*
 * Takes one snapshot of the keyboard on X11 and tests the wanted keys in it, left and right
 * variants counting as one. On other displays, or without a display handle, it asks wx for each
 * key.
 */
#include "ui/HeldKeys.h"

#include <initializer_list>

#include <wx/utils.h>
// After wx: Xlib's macros (None, Bool, Status) would clash with its names.
#include <X11/Xlib.h>
#include <X11/keysym.h>

namespace vx::fw {

namespace {

bool AnyHeld(Display* display, const char (&keymap)[32], std::initializer_list<KeySym> keys)
{
    for (const KeySym key : keys) {
        const KeyCode code = XKeysymToKeycode(display, key);
        // The map has one bit per key code: code 50 is bit 2 of byte 6. Code 0 means the keyboard
        // has no such key.
        if (code != 0 && (keymap[code >> 3] & (1 << (code & 7)))) return true;
    }
    return false;
}

}  // namespace

HeldKeys HeldKeys::Now()
{
    const wxDisplayInfo info = wxGetDisplayInfo();
    if (info.type != wxDisplayX11 || !info.dpy)
        return {wxGetKeyState(WXK_SHIFT), wxGetKeyState(WXK_CONTROL), wxGetKeyState(WXK_SPACE)};
    auto* display = static_cast<Display*>(info.dpy);
    char keymap[32] = {};
    XQueryKeymap(display, keymap);
    return {AnyHeld(display, keymap, {XK_Shift_L, XK_Shift_R}), AnyHeld(display, keymap, {XK_Control_L, XK_Control_R}),
            AnyHeld(display, keymap, {XK_space})};
}

}  // namespace vx::fw
