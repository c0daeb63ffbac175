// "ZevaDori" entries of the viewer menus and menu items (and slot 181, the tool type kept among
// them). Put in before the host tables are first looked up.
#pragma once

void InstallMenuEntries();
