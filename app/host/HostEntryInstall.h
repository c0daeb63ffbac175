// Puts the built host entries into "ZevaDori" and "WIN"; before the tables are first looked up.
#pragma once

void InstallHostEntries();
