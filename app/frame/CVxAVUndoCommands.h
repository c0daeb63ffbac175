// The Undo (57643) and Redo (57644) commands of the main window: the two ribbon buttons, which
// live in no panel but in the Home category, and their execute and update handlers on the front
// document's current undo manager.
#pragma once

#include "model/CommandState.h"

class CVxAVRibbonBar;

class CVxAVUndoCommands {
public:
    // Adds the two buttons to the Home category.
    static void AddButtons(CVxAVRibbonBar& bar);
    // The documents' undo managers fill the lists of the bar's buttons (the quick-access
    // toolbar's copy, where the user sees them); null disconnects them.
    static void ConnectUndoManagers(const CVxAVRibbonBar* bar);
    // Undoes (or redoes) as many sections as were chosen in the button's list, one for a plain
    // click; with nothing to undo it says so.
    static void Execute(CVxAVRibbonBar& bar, int command);
    static void Update(vx::fw::CommandState& state);
};
