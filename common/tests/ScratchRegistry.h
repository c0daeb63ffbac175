// Points the registry store at a scratch folder for one test.
#pragma once

#include <cstdlib>

#include "RegistryStore.h"
#include "ScratchFolder.h"

class ScratchRegistry {
public:
    ScratchRegistry() { setenv("VELOX_REGISTRY_DIR", m_folder.Path().c_str(), 1); }
    ~ScratchRegistry() { unsetenv("VELOX_REGISTRY_DIR"); }
    // The installer's view, which may write the machine root.
    static void SetMachineString(const wchar_t* key, const wchar_t* name, const wchar_t* text)
    {
        vx::RegistryStore::ForInstaller(vx::RegistryRoot::LocalMachine)
            .SetValue(key, name, vx::RegistryValue::FromString(text));
    }

private:
    ScratchFolder m_folder;
};
