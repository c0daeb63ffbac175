#include "HostEntryInstall.h"

#include "AVAppEntries.h"
#include "AVAppInterfaceEntries.h"
#include "AVAppInternetEntries.h"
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
    InstallInternetEntries();
    InstallAppInterfaceEntries();
    InstallFileDialogEntries();
    InstallHelpEntries();
    InstallMenubarEntries();
}
