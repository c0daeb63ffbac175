// "ZevaDori" entries of the bars around the documents: the status bar's label, the info bar's
// messages, the docking panes and their tool bars, the output bar. Put in before the host
// tables are first looked up.
#pragma once

void InstallFrameBarsEntries();
