/*
 * Redirects the registry variable into a scratch folder. SetMachineString is static and redirects
 * nothing itself, so an object must be alive when it is called.
 */
#include "ScratchRegistry.h"

#include "RegistryStore.h"

ScratchRegistry::ScratchRegistry() { m_folder.MoveHere("VELOX_REGISTRY_DIR", "roots"); }

void ScratchRegistry::SetMachineString(const wchar_t* key, const wchar_t* name, const wchar_t* text)
{
    vx::RegistryStore::ForInstaller(vx::RegistryRoot::LocalMachine).SetValue(key, name, vx::RegistryValue::FromString(text));
}
