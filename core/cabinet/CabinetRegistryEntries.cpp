#include <algorithm>
#include <optional>
#include <string>

#include "Cabinet.h"
#include "CabinetEntries.h"
#include "CabinetHooks.h"
#include "CabinetRegistryFormat.h"
#include "CabinetUtf8.h"
#include "RegistryStore.h"

namespace vx::core {

namespace {

// A path naming no key would read or replace the whole of the user's registry.
std::wstring RequireKeyPath(const char* keyPath)
{
    std::wstring path = CabinetUtf8::ToWide(RequireCabinetArgument(keyPath));
    if (std::ranges::all_of(path, [](wchar_t c) { return c == L'\\'; })) RaiseCabinetBadParameter();
    return path;
}

}  // namespace

Cab ASExtra_CabLoadFromRegistry(const char* keyPath, const char* olderKeyPath)
{
    const RegistryStore store(RegistryRoot::CurrentUser);
    std::optional<RegistryNode> tree = store.ReadTree(RequireKeyPath(keyPath));
    // No older path, or an empty one, only means no migration.
    if (!tree && olderKeyPath && *olderKeyPath) tree = store.ReadTree(RequireKeyPath(olderKeyPath));
    CabinetPtr cabinet = tree ? CabinetRegistryFormat::FromNode(*tree) : CabinetPtr(new Cabinet);
    return cabinet.release()->Handle();
}

ASBool ASExtra_CabStoreToRegistry(Cab cab, const char* keyPath)
{
    const Cabinet& cabinet = Cabinet::FromHandle(cab);
    const std::wstring path = RequireKeyPath(keyPath);
    return RegistryStore(RegistryRoot::CurrentUser).ReplaceTree(path, CabinetRegistryFormat::ToNode(cabinet));
}

}  // namespace vx::core
