// Lets pending events run in the middle of long work without letting the user act on the
// program: paint only, or paint plus a look for Escape. Calls do not nest: a pump asked for
// while one runs returns at once.
#pragma once

namespace vx::fw {

class MessagePump {
public:
    // Repaints what is waiting; input stays queued for later.
    static void PumpPaint();
    // Runs what is waiting with all other input dropped; true when Escape was pressed.
    static bool PumpEscape();

private:
    static bool& Running();
};

}  // namespace vx::fw
