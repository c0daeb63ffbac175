// The two roots of the registry store.
#pragma once

namespace vx {

enum class RegistryRoot {
    CurrentUser,   // HKEY_CURRENT_USER
    LocalMachine,  // HKEY_LOCAL_MACHINE
};

}  // namespace vx
