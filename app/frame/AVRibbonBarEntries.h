// "ZevaDori" entries of the ribbon (slot 546 and the registries' entries): categories, panels,
// elements, backstage buttons and pages, activation procedures, context categories, launch
// buttons, shortcuts and image lists. Put in before the host tables are first looked up.
#pragma once

void InstallRibbonBarEntries();
