// A text label in a colour of its own, optionally on its own background.
#pragma once

#include <wx/stattext.h>

namespace vx::fw {

class ColorStatic : public wxStaticText {
public:
    ColorStatic(wxWindow* parent, wxWindowID id, const wxString& text, const wxColour& colour,
                const wxColour& background = wxNullColour, long style = 0)
        : wxStaticText(parent, id, text, wxDefaultPosition, wxDefaultSize, style)
    {
        SetForegroundColour(colour);
        if (background.IsOk()) SetBackgroundColour(background);
    }
};

}  // namespace vx::fw
