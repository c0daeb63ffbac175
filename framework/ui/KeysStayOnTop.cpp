/*
 * Picks a dialog on construction and raises it on destruction, so the object's scope must enclose
 * the change of document. Nothing is picked when the window is hidden, active or without modeless
 * dialogs.
 */
#include "ui/KeysStayOnTop.h"

#include <wx/toplevel.h>

namespace vx::fw {

KeysStayOnTop::KeysStayOnTop(wxWindow& inside)
{
    // A window the user works in keeps the keys it has.
    auto* top = dynamic_cast<wxTopLevelWindow*>(wxGetTopLevelParent(&inside));
    if (!top || !top->IsShown() || top->IsActive()) return;
    const std::vector<wxDialog*> dialogs = ModelessOver(*top);
    if (!dialogs.empty()) m_onTop = dialogs.back();
}

KeysStayOnTop::~KeysStayOnTop()
{
    // The weak reference becomes null if the dialog is destroyed meanwhile; a hidden one is left
    // alone.
    if (m_onTop && m_onTop->IsShown()) m_onTop->Raise();
}

std::vector<wxDialog*> KeysStayOnTop::ModelessOver(const wxWindow& owner)
{
    std::vector<wxDialog*> dialogs;
    for (wxWindow* window : wxTopLevelWindows) {
        auto* dialog = dynamic_cast<wxDialog*>(window);
        if (dialog && dialog->GetParent() == &owner && dialog->IsShown() && !dialog->IsModal() && !dialog->IsBeingDeleted())
            dialogs.push_back(dialog);
    }
    return dialogs;
}

}  // namespace vx::fw
