/*
 * Draws the current colour as a small swatch on the button and makes a new palette popup at each
 * opening from the stored layout. The popup's choice returns through OnChoice, which updates the
 * button and then sends the event; SetColour on its own sends none.
 */
#include "ui/ColourPickerButton.h"

#include <wx/dcmemory.h>

namespace vx::fw {

namespace {

wxBitmap Swatch(const wxColour& colour)
{
    wxBitmap bitmap(24, 12);
    wxMemoryDC dc(bitmap);
    dc.SetPen(wxPen(wxColour(128, 128, 128)));
    dc.SetBrush(colour.IsOk() ? wxBrush(colour) : *wxWHITE_BRUSH);
    dc.DrawRectangle(0, 0, 24, 12);
    // A diagonal line tells "no colour" apart from plain white.
    if (!colour.IsOk()) dc.DrawLine(0, 11, 24, 0);
    // Releases the bitmap from the device context before it is handed out.
    dc.SelectObject(wxNullBitmap);
    return bitmap;
}

}  // namespace

ColourPickerButton::ColourPickerButton(wxWindow* parent, wxWindowID id)
    : wxButton(parent, id, wxEmptyString, wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT)
{
    SetBitmap(Swatch(m_colour));
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OpenPalette(); });
}

void ColourPickerButton::SetAutomaticButton(const wxString& label, const wxColour& colour)
{
    m_layout.automatic = ColourPalettePopup::Automatic{label, colour};
}

void ColourPickerButton::SetColour(const wxColour& colour)
{
    m_colour = colour;
    SetBitmap(Swatch(colour));
}

ColourPalettePopup* ColourPickerButton::OpenPalette()
{
    // A dismissed popup is kept until here, so at most one exists per button.
    if (m_popup) m_popup->Destroy();
    m_popup = new ColourPalettePopup(this, m_layout, m_colour, [this](const wxColour& c) { OnChoice(c); });
    m_popup->Position(GetScreenPosition(), GetSize());
    m_popup->Popup();
    return m_popup;
}

void ColourPickerButton::OnChoice(const wxColour& colour)
{
    // Set before the event goes out, so a handler that reads Colour sees the new value.
    SetColour(colour);
    wxColourPickerEvent event(this, GetId(), colour);
    ProcessWindowEvent(event);
}

}  // namespace vx::fw
