/*
 * Keeps the registered file systems with their owners and finds one by name or by record. The
 * default one is held apart from the list, is tried first and can be neither registered nor
 * unregistered. The mutex guards the list.
 */
#include "FileSysRegistry.h"

#include <algorithm>

#include "files/DefaultFileSys.h"
#include "errors/ForeignCall.h"

namespace vx::core {

bool FileSysRegistry::Register(void* owner, ASFileSys fileSys)
{
    // The size is compared first, so no later field of a record with another layout is read.
    if (!fileSys || fileSys->size != sizeof(ASFileSysRec) || !fileSys->getFileSysName) return false;
    std::lock_guard lock(m_mutex);
    auto same = [&](const Registration& r) { return r.fileSys == fileSys; };
    if (m_default.IsThis(fileSys) || std::any_of(m_registered.begin(), m_registered.end(), same)) return false;
    m_registered.push_back({owner, fileSys});
    return true;
}

bool FileSysRegistry::Unregister(void* owner, ASFileSys fileSys)
{
    std::lock_guard lock(m_mutex);
    return std::erase_if(m_registered, [&](const Registration& r) { return r.owner == owner && r.fileSys == fileSys; }) > 0;
}

ASFileSys FileSysRegistry::FromName(Atom name)
{
    // Name procedures are foreign code, so they run on a copy with the mutex free; one that calls
    // back into the registry would otherwise deadlock.
    std::vector<ASFileSys> candidates{m_default.Handle()};
    {
        std::lock_guard lock(m_mutex);
        for (const Registration& r : m_registered) candidates.push_back(r.fileSys);
    }
    for (ASFileSys fileSys : candidates) {
        Atom own = kNoAtom;
        // A name procedure that fails only keeps its file system from matching.
        if (ForeignCall::Run([&] { own = fileSys->getFileSysName(); }) == 0 && own == name) return fileSys;
    }
    return nullptr;
}

ASFileSysRec& FileSysRegistry::Resolve(ASFileSys fileSys)
{
    if (m_default.IsThis(fileSys)) return *m_default.Handle();
    std::lock_guard lock(m_mutex);
    for (const Registration& r : m_registered)
        if (r.fileSys == fileSys) return *fileSys;
    CoreErrors::Raise(kVxErrBadParameter);
}

}  // namespace vx::core
