/*
 * Pulls a CommandState for each registered control through the query and pushes it into the
 * control. Controls are held by weak reference, so they may be destroyed at any time between
 * updates.
 */
#include "ui/ControlCommandUi.h"

#include <wx/checkbox.h>
#include <wx/tglbtn.h>

namespace vx::fw {

void ControlCommandUi::UpdateCommandUi(const StateQuery& query)
{
    std::erase_if(m_controls, [](const wxWeakRef<wxWindow>& c) { return !c; });
    for (wxWindow* control : m_controls) Apply(control, query(control->GetId()));
}

void ControlCommandUi::Apply(wxWindow* control, const CommandState& state)
{
    if (control->IsEnabled() != state.IsEnabled()) control->Enable(state.IsEnabled());
    // Without a check state in the reply, the box or toggle keeps its value.
    if (state.GetCheck()) {
        bool checked = *state.GetCheck() == CommandState::Checked;
        if (auto* box = dynamic_cast<wxCheckBox*>(control)) box->SetValue(checked);
        if (auto* toggle = dynamic_cast<wxToggleButton*>(control)) toggle->SetValue(checked);
    }
    if (state.GetText() && control->GetLabel() != *state.GetText()) control->SetLabel(*state.GetText());
}

}  // namespace vx::fw
