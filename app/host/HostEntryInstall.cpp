#include "HostEntryInstall.h"

#include "AVAppEntries.h"
#include "AVAppRegistryEntries.h"
#include "CVxAVGeneral.h"

void InstallHostEntries()
{
    InstallAVAppEntries();
    InstallAVAppRegistryEntries();
    InstallGeneralEntries();
}
