// "ZevaDori" entries that make, set up, query and destroy ribbon elements (buttons, groups,
// combo boxes, edit boxes, galleries, colour buttons, check and radio boxes, hyperlinks, labels,
// separators), the tab button and the floaty. Put in before the host tables are first looked up.
#pragma once

void InstallRibbonElementEntries();
