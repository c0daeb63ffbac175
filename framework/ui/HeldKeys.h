// The keys held down at the moment of the call, as the display server sees them.
#pragma once

namespace vx::fw {

struct HeldKeys {
    bool shift = false;
    bool control = false;
    bool space = false;

    // On X11 one request for the whole keyboard: asked key by key, the three cost five round
    // trips to the server, and a key press asks at least once.
    static HeldKeys Now();
};

}  // namespace vx::fw
