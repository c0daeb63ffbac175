#include "ui/FontConfigPreload.h"

#include <fontconfig/fontconfig.h>

#include <mutex>
#include <system_error>
#include <thread>

namespace vx::fw {

namespace {

struct Preload {
    std::mutex lock;
    std::thread reader;

    ~Preload()
    {
        const std::lock_guard guard(lock);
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
    const std::lock_guard guard(preload.lock);
    if (preload.reader.joinable()) return;
    try {
        // A configuration that cannot be read fails again, and is reported, where the toolkit reads it.
        preload.reader = std::thread([] { FcInit(); });
    } catch (const std::system_error&) {
        // No thread: the toolkit reads it when it needs it, as without this.
    }
}

}  // namespace vx::fw
