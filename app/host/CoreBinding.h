// The program's side of the core's start-up interface: binds the core's tables into the
// process-wide cells (VxTableCells.h, PlugInTableCells.h) that every subsystem calls through.
#pragma once

#include "VxCoreStartup.h"
#include "VxTableCells.h"
#include "tables/AVExtraTable.h"

enum CoreBindingForm : ASInt32 {
    kBlockForm = 1,      // the core exports only ProvideCoreHFT
    kRootTableForm = 2,  // the core exports ProvideCoreHFT2
};

struct CoreBindingState {
    ASInt32 form = kBlockForm;
    HFT* block = nullptr;
    // Called often, so kept out of the table once the host tables are published.
    AVExtra_RegisterNotification_Proc registerNotification = nullptr;
    AVExtra_UnregisterNotification_Proc unregisterNotification = nullptr;
    AVExtra_Initialize_Proc initialize = nullptr;
};

extern CoreBindingState gCoreBinding;

// Each returns the export's result, or 0 when the core lacks the export.
ASInt32 CoreInitializeApp(void* core, VxCoreStartupRecord* record);
ASInt32 CoreTerminateApp(void* core);

// 1 when the Core table (root-table form) or the table block (block form) was obtained.
ASInt32 CoreProvideTables(void* core);
void CoreLookUpTables();

// Looks a table up by name through the bound Core table; null when no server has that name.
HFT LookUpTableByName(const char* name, ASUns32* version);

// The name of the first table the program cannot work without that is still null, or null.
const char* MissingRequiredCoreTable();
