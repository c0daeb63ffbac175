// "ZevaDori" entries about the application and its window: its name, the documents by index,
// full-screen mode, the modal-state entry and the cancel procedure that long operations poll.
#pragma once

#include "VxTypes.h"

// Whether the user asked to cancel: a pending Escape press, confirmed with a yes/no question.
ASBool AVAppCancelProc(void* clientData);
// Ends the main frame's full-screen mode: the window colours and the frame's normal keys come back.
void EndFullScreen();

void InstallAppInterfaceEntries();
