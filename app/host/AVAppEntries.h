// "ZevaDori" application entries: version, language, documents, notifications, command ids
// and preferences.
#pragma once

void InstallAVAppEntries();
