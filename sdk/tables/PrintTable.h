// "Print": the table of a plug-in outside this system, as the main window calls it to print a
// document and to send the front document by e-mail.
#pragma once

#include "ViewerRecords.h"

#define VX_PRINT_TABLE(X)                                  \
    X(Print_PrintDoc, 1, void, (PDDoc doc))                \
    X(Print_EmailDoc, 2, void, (AVDoc doc))

VX_PRINT_TABLE(VX_DECLARE_ENTRY)
