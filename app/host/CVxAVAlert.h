// "ZevaDori" alert entries: the program's and the plug-ins' message boxes (CVxAlertDlg),
// titled with the product name unless a title is given.
#pragma once

void InstallAlertEntries();
