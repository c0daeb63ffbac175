// What the plug-in asks of the host outside the ribbon, guarded: a missing entry answers as if
// there were nothing (no main window, no document, no preference cabinet).
#pragma once

#include <wx/window.h>

#include "tables/ViewerRecords.h"

wxWindow* CloudMainFrame();
AVDoc CloudActiveDoc();
void CloudRecordAnalytics(const char* eventName);
// The boolean of the "kVeloxCloudPrefs" cabinet.
bool CloudGetPreference(const char* key, bool defaultValue);
void CloudPutPreference(const char* key, bool value);
