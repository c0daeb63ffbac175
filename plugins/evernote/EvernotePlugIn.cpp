// The Evernote plug-in's procedures for the host: willing only when Evernote's command-line tool
// is installed, named "VELOXZENIT:Evernote", publishing "Evernote", adding its File button and
// describing itself in the host's plug-in cabinet.
#include "EvernoteButton.h"
#include "EvernoteObjectTool.h"
#include "EvernoteStringIds.h"
#include "EvernoteStrings.h"
#include "EvernoteTable.h"
#include "EvernoteTool.h"
#include "PIExportHFT.h"
#include "PluginDefinition.h"
#include "Utilities/QzEvernote.h"
#include "Utilities/QzLanguage.h"
#include "Registry/QzPreferenceText.h"
#include "VxGuard.h"
#include "VxTableCells.h"
#include "model/ModuleStateScope.h"
#include "model/ResourceRegistry.h"
#include "tables/ASExtraTable.h"
#include "tables/CoreTable.h"

namespace {

constexpr const char kPlugInName[] = "VELOXZENIT:Evernote";
constexpr const wchar_t kServiceLink[] = L"https://evernote.com/";
constexpr ASInt32 kPlugInIcon = 1040;

vx::fw::ResourceModule* PlugInModule() { return &vx::fw::ResourceRegistry::Module(kEvernoteModuleName); }

// Returns 0 when the tool is not found. The stored path is cleared first, so it is then empty,
// which the sending functions treat as having no document to send.
ASInt32 EvernoteHandshakeProc()
{
    EvernoteScriptPath().clear();
    wchar_t path[kQzEvernotePathSize] = {};
    if (!FindEvernoteScriptTool(path)) return 0;
    EvernoteScriptPath() = path;
    return 1;
}

ASInt32 EvernoteExportHFTsProc()
{
    PIExportHFT();
    return 1;
}

// Only the annotation table is looked up here; the object tool's follows in EvernoteInitProc.
ASInt32 EvernoteImportHFTsProc()
{
    EvernoteImportAnnots();
    return 1;
}

Atom EvernoteGetNameProc() { return VX_ENTRY(gCoreHFT, Core_AtomFromString)(kPlugInName); }

ASInt32 EvernoteInitProc()
{
    vx::fw::ModuleStateScope scope(PlugInModule());
    // Must come before the button is added, because the button's label, tool tip and description
    // are loaded as strings at that moment.
    EvernoteSetLanguageTable(LoadLanguageResourceDll(kEvernoteModuleName, false, nullptr));
    AddEvernoteButton(reinterpret_cast<AVResourceModule>(PlugInModule()));
    EvernoteImportObjectTool();
    return 1;
}

// Undoes the set-up while the plug-in's module state is still in force: first the button lets go
// of its callbacks, then the published table's provider goes, then the borrowed tables and the
// language table are dropped. The log sink is cleared last because the guarded steps before it may
// still log.
ASInt32 EvernoteUnloadProc()
{
    vx::fw::ModuleStateScope scope(PlugInModule());
    DetachEvernoteButton();
    PIDestroyHFTProvider();
    EvernoteForgetOutsideTables();
    EvernoteSetLanguageTable(nullptr);
    // The core goes before the library: nothing may log through it from here on.
    vx::ExceptionLogSink() = nullptr;
    return 1;
}

void EvernoteFillInfoCabProc(Cab cab)
{
    // The texts below come from the plug-in's own resources, so its module state is made current
    // for the call.
    vx::fw::ModuleStateScope scope(PlugInModule());
    CabPutWideText(cab, "PluginName", EvernoteLoadString(EvernoteStringIds::kPlugInName).c_str());
    CabPutWideText(cab, "PluginDescription", EvernoteLoadString(EvernoteStringIds::kPlugInDescription).c_str());
    CabPutWideText(cab, "PluginLink", kServiceLink);
    VX_ENTRY(gASExtraHFT, ASExtra_CabPutInt)(cab, "PluginIconID", kPlugInIcon);
}

}  // namespace

const PluginDefinition& ThisPlugin()
{
    // Built on the first call and kept, so the returned reference stays valid. The procedures are
    // matched by position, and the first five share one signature, so the compiler would not
    // notice two of them swapped.
    static const PluginDefinition plugin{{&EvernoteHandshakeProc, &EvernoteInitProc, &EvernoteUnloadProc,
                                          &EvernoteExportHFTsProc, &EvernoteImportHFTsProc, &EvernoteGetNameProc,
                                          &EvernoteFillInfoCabProc},
                                         kEvernoteTableName,
                                         kEvernoteTableEntries};
    return plugin;
}
