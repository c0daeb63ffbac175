/*
 * Runs the real core for the tests and keeps a tally of what the host takes from it and gives
 * back. Start brings up the session, then puts wrappers into the core's tables and notification
 * binding; each wrapper notes the call in the one HostCore and passes it on to the original entry.
 * Stop undoes this in reverse, taking the wrappers out before the session ends. The wrappers are
 * plain functions, so they share their state through globals that must be set before a wrapper can
 * run.
 */
#include "HostCore.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "host/CoreBinding.h"
#include "host/HostSession.h"
#include "ReplacedEntries.h"
#include "VxGuard.h"
#include "VxTableCells.h"
#include "tables/ASExtraTable.h"
#include "tables/ASTable.h"
#include "tables/CoreTable.h"
#include "tables/PDModelTable.h"

namespace {

HostCore* gHost = nullptr;
// The core's own tables, for the entries put in between.
HFTCell gCoreTable, gAS, gASExtra;
// Null while the binding is untouched; Stop reads this to know whether there is anything to put
// back.
AVExtra_RegisterNotification_Proc gRegister = nullptr;
AVExtra_UnregisterNotification_Proc gUnregister = nullptr;

void KeepBlock(const char* text) { gHost->log.emplace_back(text); }

HFT GetHFT(Atom name, ASUns32* version)
{
    // Noted before the lookup, so a table that is not found is listed as well.
    gHost->lookups.emplace_back(VX_ENTRY(gCoreTable, Core_AtomToString)(name));
    return VX_ENTRY(gCoreTable, Core_GetHFT)(name, version);
}

void* MemAlloc(ASSize size)
{
    void* block = VX_ENTRY(gAS, AS_MemAlloc)(size);
    // Only blocks really obtained count, and freeing null does not, so a balanced user ends at 0.
    if (block) ++gHost->liveBlocks;
    return block;
}
void MemFree(void* block)
{
    if (block) --gHost->liveBlocks;
    VX_ENTRY(gAS, AS_MemFree)(block);
}
ASPathName CountedPathName(ASPathName pathName)
{
    if (pathName) ++gHost->livePathNames;
    return pathName;
}
ASPathName CreatePathName(ASFileSys fileSys, Atom type, const void* spec, void* mustBeZero)
{
    return CountedPathName(VX_ENTRY(gAS, AS_FileSysCreatePathName)(fileSys, type, spec, mustBeZero));
}
ASPathName CopyPathName(ASFileSys fileSys, ASPathName pathName)
{
    return CountedPathName(VX_ENTRY(gAS, AS_FileSysCopyPathName)(fileSys, pathName));
}
void ReleasePathName(ASFileSys fileSys, ASPathName pathName)
{
    if (pathName) --gHost->livePathNames;
    VX_ENTRY(gAS, AS_FileSysReleasePathName)(fileSys, pathName);
}

Cab CountedCabinet(Cab cab)
{
    if (cab) ++gHost->liveCabinets;
    return cab;
}
Cab CabNew() { return CountedCabinet(VX_ENTRY(gASExtra, ASExtra_CabNew)()); }
Cab CabDup(Cab cab) { return CountedCabinet(VX_ENTRY(gASExtra, ASExtra_CabDup)(cab)); }
Cab CabLoadFromRegistry(const char* keyPath, const char* olderKeyPath)
{
    return CountedCabinet(VX_ENTRY(gASExtra, ASExtra_CabLoadFromRegistry)(keyPath, olderKeyPath));
}
// A cabinet taken out of its parent becomes the caller's to destroy, so it counts like a new one.
Cab CabDetachCab(Cab cab, const char* key) { return CountedCabinet(VX_ENTRY(gASExtra, ASExtra_CabDetachCab)(cab, key)); }
void CabDestroy(Cab cab)
{
    VX_ENTRY(gASExtra, ASExtra_CabDestroy)(cab);
    if (cab) --gHost->liveCabinets;
}
// The parent owns the value from here on. Two new cabinets count 2, putting one into the other
// leaves 1, and destroying the parent brings 0. The count changes after the core's call, so it
// stays as it was if that call raises.
void CabPutCab(Cab cab, const char* key, Cab value)
{
    VX_ENTRY(gASExtra, ASExtra_CabPutCab)(cab, key, value);
    --gHost->liveCabinets;
}

void RegisterNotification(ASInt32 selector, void* owner, AVNotificationProc proc, void* clientData)
{
    // The client data is kept so that a test can pair a registration with its removal.
    gHost->coreNotifications.push_back({selector, clientData, true});
    gRegister(selector, owner, proc, clientData);
}
void UnregisterNotification(ASInt32 selector, void* owner, AVNotificationProc proc, void* clientData)
{
    gHost->coreNotifications.push_back({selector, clientData, false});
    gUnregister(selector, owner, proc, clientData);
}

template <class Proc>
HFTEntry Entry(Proc proc)
{
    return reinterpret_cast<HFTEntry>(proc);
}

// The session and the entries put in between.
struct Session {
    HostSession session;
    ReplacedEntries replaced;
};

Session& TheSession()
{
    static Session session;
    return session;
}

// The core stops after the last test, before the program's exit takes the core's own statics.
class StopAfterTheTests : public ::testing::Environment {
public:
    void TearDown() override
    {
        // Null when no test used the core; nothing is started just to be stopped.
        if (gHost) gHost->Stop();
    }
};
// The constant exists for its initializer, which registers the environment before the tests run;
// GoogleTest then owns and deletes the object.
const auto* const kStop = ::testing::AddGlobalTestEnvironment(new StopAfterTheTests);

}  // namespace

HostCore& HostCore::Started()
{
    static HostCore core;
    return core;
}

HostCore::HostCore()
{
    // Set before Start, as wrappers may run while the constructor is still busy; going through
    // Started at that point would re-enter its unfinished static.
    gHost = this;
    Start();
}

void HostCore::Start()
{
    // Lets Start serve as a restart; the first time there is nothing to undo.
    Stop();
    Session& started = TheSession();
    const char* folder = std::getenv("VX_BIN_DIR");
    // A failed start is reported as a test failure and leaves before any wrapper is installed.
    if (!started.session.Start(folder ? folder : "")) {
        ADD_FAILURE() << "the core did not start: " << started.session.Error();
        return;
    }
    vx::ExceptionLogSink() = &KeepBlock;
    // These copies must be taken before Replace, or the wrappers would find themselves in the
    // tables and call themselves without end.
    gCoreTable = gCoreHFT;
    gAS = gASHFT;
    gASExtra = gASExtraHFT;
    const int core = vx::SlotCountOf(kCoreTableSlots);
    const int as = vx::SlotCountOf(kASTableSlots);
    const int asExtra = vx::SlotCountOf(kASExtraTableSlots);
    started.replaced.Replace({
        {gCoreHFT, core, Core_GetHFT_Slot, Entry(&GetHFT)},
        {gASHFT, as, AS_MemAlloc_Slot, Entry(&MemAlloc)},
        {gASHFT, as, AS_MemFree_Slot, Entry(&MemFree)},
        {gASHFT, as, AS_FileSysCreatePathName_Slot, Entry(&CreatePathName)},
        {gASHFT, as, AS_FileSysCopyPathName_Slot, Entry(&CopyPathName)},
        {gASHFT, as, AS_FileSysReleasePathName_Slot, Entry(&ReleasePathName)},
        {gASExtraHFT, asExtra, ASExtra_CabNew_Slot, Entry(&CabNew)},
        {gASExtraHFT, asExtra, ASExtra_CabDup_Slot, Entry(&CabDup)},
        {gASExtraHFT, asExtra, ASExtra_CabLoadFromRegistry_Slot, Entry(&CabLoadFromRegistry)},
        {gASExtraHFT, asExtra, ASExtra_CabDetachCab_Slot, Entry(&CabDetachCab)},
        {gASExtraHFT, asExtra, ASExtra_CabDestroy_Slot, Entry(&CabDestroy)},
        {gASExtraHFT, asExtra, ASExtra_CabPutCab_Slot, Entry(&CabPutCab)},
    });
    gRegister = gCoreBinding.registerNotification;
    gUnregister = gCoreBinding.unregisterNotification;
    gCoreBinding.registerNotification = &RegisterNotification;
    gCoreBinding.unregisterNotification = &UnregisterNotification;
}

void HostCore::Stop()
{
    Session& started = TheSession();
    // The wrappers leave first, so what the core releases while it terminates is not counted.
    started.replaced.Restore();
    if (gRegister) gCoreBinding.registerNotification = gRegister;
    if (gUnregister) gCoreBinding.unregisterNotification = gUnregister;
    // Cleared so that a second Stop, such as the one after the last test, does not write old
    // pointers into the binding.
    gRegister = nullptr;
    gUnregister = nullptr;
    started.session.Stop();
}

// Only the tallies are cleared, nothing is released. A block taken before Reset and freed after it
// leaves liveBlocks at -1.
void HostCore::Reset()
{
    log.clear();
    coreNotifications.clear();
    lookups.clear();
    liveBlocks = 0;
    livePathNames = 0;
    liveCabinets = 0;
}

Atom HostCore::AtomOf(const std::string& name) const { return VX_ENTRY(gCoreHFT, Core_AtomFromString)(name.c_str()); }

CosSyntax HostCore::NewDocument()
{
    return CosSyntax(VX_ENTRY(gPDModelHFT, PDModel_DocGetCosDoc)(VX_ENTRY(gPDModelHFT, PDModel_DocCreate)()));
}

std::wstring HostCore::PathText(ASPathName pathName) const
{
    ASText text = VX_ENTRY(gASExtraHFT, ASExtra_TextNew)();
    VX_ENTRY(gASHFT, AS_FileSysDisplayASTextFromPath)(VX_ENTRY(gASHFT, AS_GetDefaultFileSys)(), pathName, text);
    // The string takes its own copy before the text that holds the characters is destroyed.
    const std::wstring path = VX_ENTRY(gASExtraHFT, ASExtra_TextGetUnicode)(text);
    VX_ENTRY(gASExtraHFT, ASExtra_TextDestroy)(text);
    return path;
}
