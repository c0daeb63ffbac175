// "ZevaDori" alert entries: the program's message boxes, titled with the product name.
#pragma once

void InstallAlertEntries();
