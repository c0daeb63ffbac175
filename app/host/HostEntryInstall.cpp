#include "HostEntryInstall.h"

#include "AVAppEntries.h"
#include "AVAppInternetEntries.h"
#include "AVAppRegistryEntries.h"
#include "CVxAVAlert.h"
#include "CVxAVCursors.h"
#include "CVxAVGeneral.h"
#include "CVxAVIdleProcs.h"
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
}
