#include "DavDialogEntries.h"

#include "Utilities/QzGuard.h"
#include "WebDavStrings.h"
#include "model/ModuleStateScope.h"
#include "model/ResourceRegistry.h"
#include "tables/ASTable.h"
#include "tables/ZevaDoriEntries.h"

namespace {

constexpr int kOpenDialogSlot = vx::SlotOfEntry(kZevaDoriSlotNames, "AVAppOpenDialog_Internal");
constexpr int kSaveDialogSlot = vx::SlotOfEntry(kZevaDoriSlotNames, "AVAppSaveDialog_Internal");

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

ASBool AVAppOpenDialog_Internal(void* params, ASFileSys* fileSys, ASPathName** paths, ASUns16* count,
                                ASInt16* filterIndex)
{
    vx::fw::ModuleStateScope scope(PlugInModule());
    auto host = HostEntry<DavOpenDialogProc>(gHost.open, "AVAppOpenDialog_Internal", __LINE__);
    return host(params, fileSys, paths, count, filterIndex);
}

ASBool AVAppSaveDialog_Internal(void* params, ASFileSys* fileSys, ASPathName* path, ASInt16* filterIndex)
{
    vx::fw::ModuleStateScope scope(PlugInModule());
    auto host = HostEntry<DavSaveDialogProc>(gHost.save, "AVAppSaveDialog_Internal", __LINE__);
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
