/*
 * Sets up the colour button for a mode and converts between its wxColour and a packed integer,
 * with an invalid wxColour meaning no colour on both sides.
 */
#include "CQzDlgColorPicker.h"

#include "CommonStringIds.h"
#include "Utilities/QzLanguage.h"

namespace {

constexpr int kColumns = 10;

}  // namespace

void CQzDlgColorPicker::Init(int mode)
{
    SetColumns(kColumns);
    SetOtherButton(LoadMoreColorsText());
    if (mode == kWithNoColor)
        SetAutomaticButton(LoadNoColorText(), wxColour());
    else if (mode == kWithAutomatic)
        SetAutomaticButton(LoadAutomaticColorText(), *wxBLACK);
}

int CQzDlgColorPicker::GetColorValue() const
{
    const wxColour& colour = Colour();
    // Red is the lowest byte: red 255, green 128, blue 0 gives 0x80FF.
    return colour.IsOk() ? static_cast<int>(colour.Red() | colour.Green() << 8 | colour.Blue() << 16) : kNoColor;
}

void CQzDlgColorPicker::SetColorValue(int value)
{
    // -1 must be caught first, since its bytes would otherwise unpack to white.
    SetColour(value == kNoColor ? wxColour() : wxColour(value & 0xFF, value >> 8 & 0xFF, value >> 16 & 0xFF));
}

// From the program's table, so a plug-in's picker reads as the program's.
wxString CQzDlgColorPicker::LoadMoreColorsText() { return QzLoadProgramString(CommonStringIds::kMoreColours); }
wxString CQzDlgColorPicker::LoadNoColorText() { return QzLoadProgramString(CommonStringIds::kNoColour); }
wxString CQzDlgColorPicker::LoadAutomaticColorText() { return QzLoadProgramString(CommonStringIds::kAutomaticColour); }
