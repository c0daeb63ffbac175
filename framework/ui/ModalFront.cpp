#include "ui/ModalFront.h"

#include <wx/toplevel.h>
#include <wx/weakref.h>

namespace vx::fw {

wxDialog* ModalFront::Dialog()
{
    // A nested modal dialog is made after the one it runs over: the last one is innermost.
    wxDialog* front = nullptr;
    for (wxWindow* window : wxTopLevelWindows) {
        auto* dialog = dynamic_cast<wxDialog*>(window);
        if (dialog && dialog->IsModal() && dialog->IsShown() && !dialog->IsBeingDeleted()) front = dialog;
    }
    return front;
}

void ModalFront::OnActivated(wxWindow* activated)
{
    wxDialog* modal = Dialog();
    if (!activated || !modal || activated == modal || !activated->IsTopLevel()) return;
    // Once the window manager has finished activating the other window.
    wxWeakRef<wxDialog> front(modal);
    modal->CallAfter([front] {
        if (front && front->IsModal() && front == Dialog()) front->Raise();
    });
}

}  // namespace vx::fw
