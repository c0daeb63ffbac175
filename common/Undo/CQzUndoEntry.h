// One entry of the library undo manager: owned actions and pointers it only refers to.
#pragma once

#include "Utilities/CQzArray.h"
#include "Utilities/CQzStack.h"

struct CQzUndoEntry {
    int word = 0;
    CQzStack actions;     // of CQzUndoAction*, owned
    CQzArray references;  // not owned
};
