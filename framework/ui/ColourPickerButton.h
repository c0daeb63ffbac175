// A button showing the chosen colour that drops down a colour palette. A choice sets the colour
// and sends wxEVT_COLOURPICKER_CHANGED; an invalid colour means "no colour".
#pragma once

#include <wx/button.h>
#include <wx/clrpicker.h>

#include "ui/ColourPalettePopup.h"

namespace vx::fw {

class ColourPickerButton : public wxButton {
public:
    ColourPickerButton(wxWindow* parent, wxWindowID id = wxID_ANY);

    void SetColumns(int columns) { m_layout.columns = columns; }
    // A button above the palette that chooses the colour (an invalid one for no colour).
    void SetAutomaticButton(const wxString& label, const wxColour& colour);
    // A button below the palette that opens the colour dialog.
    void SetOtherButton(const wxString& label) { m_layout.otherLabel = label; }

    void SetColour(const wxColour& colour);
    const wxColour& Colour() const { return m_colour; }

    // Shows the palette under the button; it stays the button's until the next one opens.
    ColourPalettePopup* OpenPalette();

private:
    void OnChoice(const wxColour& colour);

    ColourPalettePopup::Layout m_layout;
    wxColour m_colour = *wxBLACK;
    ColourPalettePopup* m_popup = nullptr;
};

}  // namespace vx::fw
