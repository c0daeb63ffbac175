// Lets pending events run in the middle of long work without letting the user act on the
// program: paint only, paint plus a look for Escape, or paint plus the input of the one window
// the work is for. Calls do not nest: a pump asked for while one runs returns at once.
#pragma once

class wxWindow;

namespace vx::fw {

class MessagePump {
public:
    // Repaints what is waiting; input stays queued for later.
    static void PumpPaint();
    // Runs what is waiting with all other input dropped; true when Escape was pressed.
    static bool PumpEscape();
    // Runs what is waiting with the window's own input (its children's too): mouse, wheel and
    // scroll-bar input, and keys without Ctrl or Alt while it has the focus, so no shortcut
    // runs a command. Input for other windows is dropped; while another window has the focus,
    // all input stays queued for later.
    static void PumpWindow(wxWindow* window);

private:
    static bool& Running();
};

}  // namespace vx::fw
