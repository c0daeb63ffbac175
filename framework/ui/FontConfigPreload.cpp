#include "ui/FontConfigPreload.h"

#include <fontconfig/fontconfig.h>

#include <system_error>
#include <thread>

namespace vx::fw {

namespace {

// Started from the toolkit's thread only.
struct Preload {
    std::thread reader;

    ~Preload()
    {
        if (reader.joinable()) reader.join();
    }
};

Preload& State()
{
    static Preload preload;
    return preload;
}

}  // namespace

void FontConfigPreload::Start()
{
    Preload& preload = State();
    if (preload.reader.joinable()) return;
    try {
        // A configuration that cannot be read fails again, and is reported, where the toolkit reads it.
        preload.reader = std::thread([] { FcInit(); });
    } catch (const std::system_error&) {
        // No thread: the toolkit reads it when it needs it, as without this.
    }
}

}  // namespace vx::fw
