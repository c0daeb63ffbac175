// The plug-in's own table, published through a table server of the core under the name that
// ThisPlugin() gives.
#pragma once

#include "VxHFT.h"

// Publishes the table and returns it; null when the plug-in has none or it cannot be published.
HFT PIExportHFT();
// Removes the table's server; the core then destroys the table.
void PIDestroyHFTProvider();
// The table and the version word its lookup wrote.
const HFTCell& PIOwnTable();
