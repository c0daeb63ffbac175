// A single-line edit that shows a prompt while it is empty.
#pragma once

#include <wx/textctrl.h>

namespace vx::fw {

class PromptEdit : public wxTextCtrl {
public:
    PromptEdit(wxWindow* parent, wxWindowID id, const wxString& prompt, long style = 0)
        : wxTextCtrl(parent, id, wxEmptyString, wxDefaultPosition, wxDefaultSize, style)
    {
        SetHint(prompt);
    }
};

}  // namespace vx::fw
