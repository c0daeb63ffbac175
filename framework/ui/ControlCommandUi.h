// Keeps plain controls that send commands (buttons, check boxes) in step with their update
// handlers: enabled state, check state and label.
#pragma once

#include <vector>

#include <wx/window.h>
#include <wx/weakref.h>

#include "ui/CommandUiClient.h"

namespace vx::fw {

class ControlCommandUi : public CommandUiClient {
public:
    // The control's window id is its command id.
    void Add(wxWindow* control) { m_controls.emplace_back(control); }
    void UpdateCommandUi(const StateQuery& query) override;

private:
    static void Apply(wxWindow* control, const CommandState& state);

    std::vector<wxWeakRef<wxWindow>> m_controls;
};

}  // namespace vx::fw
