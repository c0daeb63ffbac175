#include "CVxAVFrontUndo.h"

// The documents' undo managers are not connected to the main window yet: nothing to undo or
// redo.

int CVxAVFrontUndo::GetUndoCount()
{
    return 0;
}

int CVxAVFrontUndo::GetRedoCount()
{
    return 0;
}

void CVxAVFrontUndo::Undo(int) {}

void CVxAVFrontUndo::Redo(int) {}
