// A plug-in library opened as the host opens it: loaded, and its two entry points called with the
// core's tables of the program's cells, so that the record holds the plug-in's procedures.
#pragma once

#include "VxPlugin.h"

// The library's handle; null when it does not load (dlerror() says why) or an entry point is
// missing or refuses.
void* OpenPlugInLibrary(const char* path, PluginRecord& record);
// Opened, then willing and started as the host starts a plug-in: handshake, table export, table
// import and initialisation each answer 1; false otherwise.
bool StartPlugInLibrary(const char* path, PluginRecord& record);
