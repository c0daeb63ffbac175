// "JavaScript": the table of a plug-in outside this system, as the program calls it to run
// folder-level scripts (begin an event, run a text in it, end the event) and to bracket the
// document's own scripts and actions with their event.
#pragma once

#include "../VxHFT.h"

// The event of a script or action; everything not named is zero.
struct JSEventRecord {
    ASUns32 size = sizeof(JSEventRecord);
    ASInt32 reserved1[6] = {};
    ASInt32 ctrlDown = 0;  // 1 when Ctrl is down
    const char* eventName = nullptr;  // "Init", or the document's "Open", "Close", "Will Save", "Did Save"
    ASInt32 reserved2[4] = {};
    ASInt32 one1 = 1;
    ASInt32 reserved3[4] = {};
    ASInt32 minusOne1 = -1;
    ASInt32 minusOne2 = -1;
    ASInt32 one2 = 1;
    ASInt32 shiftDown = 0;  // 1 when Shift is down
    ASInt32 reserved4[2] = {};
    PDDoc document = nullptr;          // the document whose script or action runs
    const char* targetName = nullptr;  // the script file's path, or the name of a document's script
    const char* objectType = nullptr;  // "App" or "Doc"
    ASInt32 reserved5[3] = {};
};

#define VX_JAVASCRIPT_TABLE(X)                                                              \
    X(JavaScript_RunText, 1, void, (void* context, const char* text, void* result))        \
    X(JavaScript_EventBegin, 2, void, (JSEventRecord * event))                              \
    X(JavaScript_EventEnd, 3, void, (JSEventRecord * event))

VX_JAVASCRIPT_TABLE(VX_DECLARE_ENTRY)
