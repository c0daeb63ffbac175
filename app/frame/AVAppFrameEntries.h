// "ZevaDori" entries of the main window: full-screen mode (slots 33 to 35) and the tab-group
// commands posted to it (847, 859). Put in before the host tables are first looked up.
#pragma once

void InstallAppFrameEntries();
