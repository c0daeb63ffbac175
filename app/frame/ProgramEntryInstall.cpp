/*
 * Calls the installer of each area in turn, from documents to services, and keeps no state of its
 * own. An area's entries are set by this list only if its installer is called here.
 */
#include "ProgramEntryInstall.h"

#include "AVAppFrameEntries.h"
#include "AVFrameBarsEntries.h"
#include "AVMenuEntries.h"
#include "AVRibbonBarEntries.h"
#include "AVRibbonElementEntries.h"
#include "document/CVxAVDocEntries.h"
#include "document/CVxAVPageViewEntries.h"
#include "prefs/PreferenceEntries.h"
#include "properties/PropertiesEntries.h"
#include "services/ServiceEntryInstall.h"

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
