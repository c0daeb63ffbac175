// "ZevaDori" entries of the tool, handler, selection-server and page-view hook registries.
#pragma once

void InstallAVAppRegistryEntries();
