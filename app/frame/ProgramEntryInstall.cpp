#include "ProgramEntryInstall.h"

#include "AVAppFrameEntries.h"
#include "AVFrameBarsEntries.h"
#include "AVMenuEntries.h"
#include "AVRibbonBarEntries.h"
#include "AVRibbonElementEntries.h"
#include "CVxAVDocEntries.h"
#include "CVxAVPageViewEntries.h"
#include "PreferenceEntries.h"
#include "PropertiesEntries.h"
#include "ServiceEntryInstall.h"

void InstallProgramEntries()
{
    InstallDocumentEntries();
    InstallRibbonBarEntries();
    InstallAppFrameEntries();
    InstallFrameBarsEntries();
    InstallMenuEntries();
    InstallRibbonElementEntries();
    InstallPageViewEntries();
    InstallPreferenceEntries();
    InstallPropertiesEntries();
    InstallServiceEntries();
}
