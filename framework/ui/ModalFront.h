// Keeps a running modal dialog in front of the program's other windows. A window manager may
// activate another window of the program while a modal dialog runs (a click on the main window):
// the toolkit still sends every key to the dialog, which then looks inactive (greyed) and deaf,
// and a close request to the other window is dropped. The dialog is brought forward and
// activated instead, so the keys and the window manager's close act on it.
#pragma once

#include <wx/dialog.h>

namespace vx::fw {

class ModalFront {
public:
    // The innermost modal dialog shown now, or null.
    static wxDialog* Dialog();
    // Told of the activation of a top-level window: another window than the running modal dialog
    // hands the activation on to it.
    static void OnActivated(wxWindow* activated);
};

}  // namespace vx::fw
