/*
 * Installs the internet entries first, then the usage entries.
 */
#include "ServiceEntryInstall.h"

#include "AVAppInternetEntries.h"
#include "AVAppUsageEntries.h"

void InstallServiceEntries()
{
    InstallInternetEntries();
    InstallUsageEntries();
}
