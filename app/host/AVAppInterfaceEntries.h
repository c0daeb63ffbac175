// "ZevaDori" entries about the application and its window: its name, the documents by index,
// whether the program is in full-screen mode, the modal-state entry and the cancel procedure that long operations poll.
#pragma once

#include "VxTypes.h"

// Whether the user asked to cancel: a pending Escape press, confirmed with a yes/no question.
ASBool AVAppCancelProc(void* clientData);

void InstallAppInterfaceEntries();
