// "ZevaDori" entries of the properties dialogs: the Document Properties dialog (670) and the six
// of the Object Properties dialog. Put in before the host tables are first looked up.
#pragma once

void InstallPropertiesEntries();
