/*
 * Calls the installer of one group of host entries after another, so that a single call puts them
 * all in place. HostSession::Start runs it just before PublishHostTables. An exception from one
 * installer leaves the groups after it uninstalled.
 */
#include "HostEntryInstall.h"

#include "AVAppDrawEntries.h"
#include "AVAppEntries.h"
#include "AVAppInterfaceEntries.h"
#include "AVAppProgressEntries.h"
#include "AVAppRegistryEntries.h"
#include "CVxAVAlert.h"
#include "CVxAVCursors.h"
#include "CVxAVFileDialogs.h"
#include "CVxAVGeneral.h"
#include "CVxAVHelp.h"
#include "CVxAVIdleProcs.h"
#include "CVxAVMenuList.h"
#include "CVxAVModelessDialogs.h"

void InstallHostEntries()
{
    InstallAVAppEntries();
    InstallAVAppRegistryEntries();
    InstallAlertEntries();
    InstallGeneralEntries();
    InstallIdleProcEntries();
    InstallSysEntries();
    InstallWinEntries();
    InstallProgressEntries();
    InstallDrawEntries();
    InstallAppInterfaceEntries();
    InstallFileDialogEntries();
    InstallHelpEntries();
    InstallMenubarEntries();
}
