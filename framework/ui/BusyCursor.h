// The application's counted wait cursor: it shows from the first Begin until the End that
// matches the last one. An End without a Begin is ignored, so one stray call from a plug-in
// cannot leave the count off for good.
#pragma once

namespace vx::fw {

class BusyCursor {
public:
    static void Begin();
    static void End();
    static int Count() { return s_count; }

private:
    static inline int s_count = 0;
};

}  // namespace vx::fw
