#include "OnDemandLibrary.h"

#include <dlfcn.h>

namespace vx {

void* OnDemandLibrary::Symbol(const char* name)
{
    std::call_once(m_once, [this] { Open(); });
    return m_handle ? dlsym(m_handle, name) : nullptr;
}

void OnDemandLibrary::Open()
{
    // Never closed: code and objects of the library may outlive any one user of it.
    m_handle = dlopen(m_file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!m_handle) {
        const char* reason = dlerror();
        m_error = reason ? reason : m_file + ": cannot be opened";
    }
}

}  // namespace vx
