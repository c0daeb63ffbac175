#include "HostEntryInstall.h"

#include "AVAppDrawEntries.h"
#include "AVAppEntries.h"
#include "AVAppInterfaceEntries.h"
#include "AVAppInternetEntries.h"
#include "AVAppProgressEntries.h"
#include "AVAppRegistryEntries.h"
#include "AVAppUsageEntries.h"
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
    InstallProgressEntries();
    InstallDrawEntries();
    InstallUsageEntries();
    InstallAppInterfaceEntries();
    InstallFileDialogEntries();
    InstallHelpEntries();
    InstallMenubarEntries();
}
