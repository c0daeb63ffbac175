// The "ZevaDori" entry that opens the Preferences dialog at a page (slot 649). Put in before
// the host tables are first looked up.
#pragma once

void InstallPreferenceEntries();
