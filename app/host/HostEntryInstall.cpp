#include "HostEntryInstall.h"

#include "AVAppEntries.h"
#include "AVAppRegistryEntries.h"
#include "CVxAVGeneral.h"
#include "CVxAVModelessDialogs.h"

void InstallHostEntries()
{
    InstallAVAppEntries();
    InstallAVAppRegistryEntries();
    InstallGeneralEntries();
    InstallWinEntries();
}
