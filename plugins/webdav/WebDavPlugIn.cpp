// The WebDAV plug-in's procedures for the host: always willing, named "VELOXZENIT:WebDav"; its
// initialisation puts its dialog entries into the host's table and publishes "WebDav", its
// unloading takes all of it back and releases the locks still held.
#include "CASFileSysDav.h"
#include "DavDialogEntries.h"
#include "DavInfoBar.h"
#include "DavSignIn.h"
#include "PIExportHFT.h"
#include "PluginDefinition.h"
#include "PluginInit.h"
#include "QuitAfterTransfer.h"
#include "Utilities/QzLanguage.h"
#include "Utilities/QzModuleStrings.h"
#include "VxGuard.h"
#include "VxTableCells.h"
#include "WebDavModuleScope.h"
#include "WebDavStrings.h"
#include "WebDavTable.h"
#include "tables/ASTable.h"
#include "tables/CoreTable.h"
#include "tables/ZevaDoriEntries.h"

namespace {

constexpr const char kPlugInName[] = "VELOXZENIT:WebDav";

ASInt32 WebDavHandshakeProc() { return 1; }

ASInt32 WebDavNothingToDo() { return 1; }

Atom WebDavGetNameProc() { return VX_ENTRY(gCoreHFT, Core_AtomFromString)(kPlugInName); }

bool gFileSysRegistered = false;

void AlertNote(const char* text) { VX_ENTRY(gZevaDoriHFT, AVAlertNote_Internal)(text); }

ASInt32 WebDavInitProc()
{
    WebDavModuleScope scope;
    WebDavSetLanguageTable(LoadLanguageResourceDll(kWebDavModuleName, true, nullptr));
    ReplaceHostDialogEntries();
    PIExportHFT();
    FillDavFileSysRecord(*WebDavGetFileSys());
    gFileSysRegistered = VX_ENTRY(gASHFT, AS_FileSysRegister)(PIOwnerModule(), WebDavGetFileSys()) != 0;
    if (!gFileSysRegistered) {
        AlertNote("Dav File System not registered !!!");
        return 0;
    }
    RegisterInfoBarHandlers(PIOwnerModule());
    return 1;
}

ASInt32 WebDavUnloadProc()
{
    WebDavModuleScope scope;
    PIDestroyHFTProvider();
    if (gFileSysRegistered) {
        if (!VX_ENTRY(gASHFT, AS_FileSysUnregister)(PIOwnerModule(), WebDavGetFileSys()))
            AlertNote("Error by unregistering Dav File System !!!");
        UnregisterInfoBarHandlers(PIOwnerModule());
        gFileSysRegistered = false;
    }
    // The core is still there: the locks go now, not when the library is freed after it.
    WebDavDocuments().ReleaseAll();
    QuitAfterTransfer::Forget();
    DavSignIn::ForgetAll();
    RestoreHostDialogEntries();
    WebDavSetLanguageTable(nullptr);
    QzSetStringOverlay(nullptr);
    // The core goes before the library: nothing may log through it from here on.
    vx::ExceptionLogSink() = nullptr;
    return 1;
}

}  // namespace

const PluginDefinition& ThisPlugin()
{
    static const PluginDefinition plugin{{&WebDavHandshakeProc, &WebDavInitProc, &WebDavUnloadProc,
                                          &WebDavNothingToDo, &WebDavNothingToDo, &WebDavGetNameProc, nullptr},
                                         kWebDavTableName,
                                         kWebDavTableEntries};
    return plugin;
}
