// "Print": the table of a plug-in outside this system, as the main window calls it to print a
// document and to send the front document by e-mail, and as the command line calls it to print
// files (an array of wide paths).
#pragma once

#include "ViewerRecords.h"

#define VX_PRINT_TABLE(X)                                                                   \
    X(Print_PrintDoc, 1, void, (PDDoc doc))                                                 \
    X(Print_EmailDoc, 2, void, (AVDoc doc))                                                 \
    X(Print_PrintFiles, 5, ASInt32,                                                         \
      (const wchar_t* const* files, ASInt32 count, ASBool showDialog, const wchar_t* printer))

VX_PRINT_TABLE(VX_DECLARE_ENTRY)
