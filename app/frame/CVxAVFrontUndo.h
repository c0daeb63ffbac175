// The front document's current undo manager as the Undo and Redo commands use it: the number of
// sections each way and undoing or redoing some of them. Without a front document (or its undo
// manager) both counts are 0.
#pragma once

class CVxAVFrontUndo {
public:
    static int GetUndoCount();
    static int GetRedoCount();
    static void Undo(int sections);
    static void Redo(int sections);
};
