#include "DavDialogEntries.h"

#include <type_traits>

#include "Utilities/QzGuard.h"
#include "WebDavStrings.h"
#include "model/ModuleStateScope.h"
#include "model/ResourceRegistry.h"
#include "tables/ASTable.h"

namespace {

constexpr int kOpenDialogSlot = AVAppOpenDialog_Internal_Slot;
constexpr int kSaveDialogSlot = AVAppSaveDialog_Internal_Slot;

struct HostDialogs {
    HFTEntry open = nullptr;
    HFTEntry save = nullptr;
    bool replaced = false;
};

HostDialogs gHost;

vx::fw::ResourceModule* PlugInModule() { return &vx::fw::ResourceRegistry::Module(kWebDavModuleName); }

// The host's entry of the slot; an empty slot fails as a core error.
template <class Proc>
Proc HostEntry(HFTEntry entry, const char* function, int line)
{
    if (!entry) QzRaiseError(kVxErrGeneral, function, line);
    return reinterpret_cast<Proc>(entry);
}

void PutEntry(int slot, HFTEntry entry) { QZ_CALL(gASHFT, AS_HFTReplaceEntry)(gZevaDoriHFT.table, slot, entry, 0); }

}  // namespace

ASBool AVAppOpenDialog_Internal(AVOpenSaveDialogParams* params, ASFileSys* fileSys, ASPathName** paths,
                                ASUns16* count, ASInt16* filterIndex)
{
    static_assert(std::is_same_v<decltype(&AVAppOpenDialog_Internal), AVAppOpenDialog_Internal_Proc>);
    vx::fw::ModuleStateScope scope(PlugInModule());
    auto host = HostEntry<AVAppOpenDialog_Internal_Proc>(gHost.open, "AVAppOpenDialog_Internal", __LINE__);
    return host(params, fileSys, paths, count, filterIndex);
}

ASBool AVAppSaveDialog_Internal(AVOpenSaveDialogParams* params, ASFileSys* fileSys, ASPathName* path,
                                ASInt16* filterIndex)
{
    static_assert(std::is_same_v<decltype(&AVAppSaveDialog_Internal), AVAppSaveDialog_Internal_Proc>);
    vx::fw::ModuleStateScope scope(PlugInModule());
    auto host = HostEntry<AVAppSaveDialog_Internal_Proc>(gHost.save, "AVAppSaveDialog_Internal", __LINE__);
    return host(params, fileSys, path, filterIndex);
}

void ReplaceHostDialogEntries()
{
    if (gHost.replaced || !gZevaDoriHFT.table) return;
    gHost.open = gZevaDoriHFT.table[kOpenDialogSlot];
    gHost.save = gZevaDoriHFT.table[kSaveDialogSlot];
    PutEntry(kOpenDialogSlot, reinterpret_cast<HFTEntry>(&AVAppOpenDialog_Internal));
    PutEntry(kSaveDialogSlot, reinterpret_cast<HFTEntry>(&AVAppSaveDialog_Internal));
    gHost.replaced = true;
}

void RestoreHostDialogEntries()
{
    if (!gHost.replaced || !gZevaDoriHFT.table) return;
    PutEntry(kOpenDialogSlot, gHost.open);
    PutEntry(kSaveDialogSlot, gHost.save);
    gHost = HostDialogs{};
}
