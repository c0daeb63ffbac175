/*
 * Keeps a mutex-guarded set of the addresses of live colour spaces, so that a handle is looked up
 * there before it is cast.
 */
#include "PdeColorSpace.h"

#include <mutex>
#include <unordered_set>

#include "errors/CoreErrors.h"

namespace vx::core {

namespace {
std::mutex g_mutex;
std::unordered_set<void*> g_live;
}  // namespace

PdeColorSpace::PdeColorSpace(Atom name) : m_name(name)
{
    std::lock_guard lock(g_mutex);
    g_live.insert(this);
}

PdeColorSpace::~PdeColorSpace()
{
    std::lock_guard lock(g_mutex);
    g_live.erase(this);
}

PdeColorSpace& PdeColorSpace::FromHandle(PDEColorSpace space)
{
    std::lock_guard lock(g_mutex);
    if (!g_live.count(space)) CoreErrors::Raise(kVxErrBadParameter);
    return *reinterpret_cast<PdeColorSpace*>(space);
}

PdeColorSpace* PdeColorSpace::Take(void* handle)
{
    // Erasing under the lock lets one caller at most take a given object; the destructor's later
    // erase then finds nothing.
    std::lock_guard lock(g_mutex);
    if (!g_live.erase(handle)) return nullptr;
    return static_cast<PdeColorSpace*>(handle);
}

}  // namespace vx::core
