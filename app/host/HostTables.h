// The host's own tables "ZevaDori" and "WIN", published through the core's table servers.
#pragma once

#include "HostEntryTable.h"

// The entries the tables are built from; set real entries here before the first lookup.
HostEntryTable& ZevaDoriEntries();
HostEntryTable& WinEntries();

void PublishHostTables();
HFT ProvideHostTable(HFTServer server, void* clientData);
void DestroyHostTable(HFTServer server, void* clientData);
void DestroyHostTables();
