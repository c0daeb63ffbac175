// "ZevaDori" entries of the main window: beginning and ending full-screen mode and the tab-group
// commands posted to it (847, 859). Put in before the host tables are first looked up.
#pragma once

void InstallAppFrameEntries();
