/*
 * Runs dlopen on a background thread and keeps the reference it yields until Finish joins the
 * thread and closes it. Because dlopen counts references, a Finish that comes after the program's
 * own load leaves the library mapped.
 */
#include "CorePreload.h"

#include <dlfcn.h>

#include <mutex>
#include <thread>

#include "CoreLibrary.h"

namespace {

struct Preload {
    std::mutex lock;
    std::thread loader;
    void* handle = nullptr;

    ~Preload() { Release(); }

    void Release()
    {
        const std::lock_guard guard(lock);
        // The join comes first: the loader writes handle without taking the lock, so its value is
        // settled only once the thread has ended.
        if (loader.joinable()) loader.join();
        if (handle) dlclose(handle);
        handle = nullptr;
    }
};

Preload& State()
{
    static Preload preload;
    return preload;
}

}  // namespace

void CorePreload::Start(const std::string& folder)
{
    Preload& preload = State();
    const std::lock_guard guard(preload.lock);
    // A repeated Start does nothing until Release has run. The handle is read only when no loader
    // is joinable, so never while the thread may be writing it.
    if (preload.loader.joinable() || preload.handle) return;
    preload.loader = std::thread([&preload, path = CoreLibrary::PathIn(folder)] {
        // A library that does not load here fails again, and is reported, in the program's own load.
        preload.handle = dlopen(path.c_str(), CoreLibrary::kOpenFlags);
    });
}

void CorePreload::Finish() { State().Release(); }
