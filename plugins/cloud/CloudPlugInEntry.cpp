// The cloud plug-in's procedures for the host: always willing, named "VELOXZENIT:VeloxCloud"; it
// publishes "VeloxCloud", and its initialisation makes the cloud service, restores the stored
// account at the first idle moment and adds its part of the ribbon.
#include "CloudPlugIn.h"
#include "CloudRibbon.h"
#include "CloudStrings.h"
#include "CloudTable.h"
#include "PIExportHFT.h"
#include "PluginDefinition.h"
#include "Utilities/QzGuard.h"
#include "Utilities/QzLanguage.h"
#include "Utilities/QzModuleStrings.h"
#include "VxGuard.h"
#include "model/ModuleStateScope.h"
#include "model/ResourceRegistry.h"
#include "tables/CoreTable.h"
#include "tables/ZevaDoriEntries.h"

namespace {

vx::fw::ResourceModule* PlugInModule() { return &vx::fw::ResourceRegistry::Module(kCloudModuleName); }

ASInt32 CloudHandshakeProc() { return 1; }

ASInt32 CloudNothingToDo() { return 1; }

ASInt32 CloudExportHFTsProc()
{
    PIExportHFT();
    return 1;
}

Atom CloudGetNameProc()
{
    const Atom lumen = VX_ENTRY(gCoreHFT, Core_AtomFromString)("Velox Lumen");
    // Stays kNoAtom when the host cannot give its name, which leads to the VELOXZENIT name; the
    // other prefix is used only when the product is "Velox Lumen".
    Atom product = kNoAtom;
    QZ_LOG_AND_GO_ON("VeloxCloud", "GetNameProc", [&] { product = QZ_CALL(gZevaDoriHFT, AVAppGetName_Internal)(); });
    return VX_ENTRY(gCoreHFT, Core_AtomFromString)(product == lumen ? "VELOXLUMEN:VeloxCloud" : "VELOXZENIT:VeloxCloud");
}

void RestoreSessionIdleProc(void* clientData)
{
    // Unregistered before the restore, so the restore is not started again if the host reaches
    // another idle moment meanwhile.
    QZ_LOG_AND_GO_ON("VeloxCloud", "RestoreSessionIdleProc",
               [&] { QZ_CALL(gZevaDoriHFT, AVAppUnregisterIdleProc_Internal)(&RestoreSessionIdleProc, clientData); });
    if (CloudPlugIn* plugIn = CloudPlugIn::Current()) {
        vx::fw::ModuleStateScope scope(PlugInModule());
        plugIn->Service().RestoreSession();
    }
}

ASInt32 PluginInit()
{
    vx::fw::ModuleStateScope scope(PlugInModule());
    // The language table is set first, because AddCloudRibbon loads its labels further down.
    CloudSetLanguageTable(LoadLanguageResourceDll(kCloudModuleName, true, nullptr));
    CloudPlugIn& plugIn = CloudPlugIn::Create();
    // Left to an idle moment, so the account button can be on the ribbon before the restored
    // account is shown on it.
    QZ_LOG_AND_GO_ON("VeloxCloud", "PluginInit",
               [&] { QZ_CALL(gZevaDoriHFT, AVAppRegisterIdleProc_Internal)(&RestoreSessionIdleProc, nullptr, 1); });
    // Fails only when the host gives no ribbon bar; a button or page that could not be added does
    // not fail the initialisation.
    return AddCloudRibbon(plugIn) ? 1 : 0;
}

ASInt32 CloudUnloadProc()
{
    vx::fw::ModuleStateScope scope(PlugInModule());
    // Takes the same procedure and client data as the registration, and matters when the unloading
    // comes before the first idle moment.
    QZ_LOG_AND_GO_ON("VeloxCloud", "UnloadProc",
               [&] { QZ_CALL(gZevaDoriHFT, AVAppUnregisterIdleProc_Internal)(&RestoreSessionIdleProc, nullptr); });
    // The windows and the service go first, while the texts are still in place; the language table
    // and the overlay are cleared after them.
    CloudPlugIn::Destroy();
    CloudSetLanguageTable(nullptr);
    QzSetStringOverlay(nullptr);
    // The core goes before the library: nothing may log through it from here on.
    vx::ExceptionLogSink() = nullptr;
    return 0;
}

}  // namespace

const PluginDefinition& ThisPlugin()
{
    // A function-local static, made at the first call, so the reference stays valid as long as the
    // module is loaded.
    static const PluginDefinition plugin{{&CloudHandshakeProc, &PluginInit, &CloudUnloadProc, &CloudExportHFTsProc,
                                          &CloudNothingToDo, &CloudGetNameProc, nullptr},
                                         kCloudTableName,
                                         kCloudTableEntries};
    return plugin;
}
