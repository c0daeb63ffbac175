// The colour button of the preference pages: ten colour columns, a button for other colours and,
// by mode, one for no colour (1) or for automatic black (2). Colours as values: 0x00BBGGRR,
// -1 for no colour.
#pragma once

#include "ui/ColourPickerButton.h"

class CQzDlgColorPicker : public vx::fw::ColourPickerButton {
public:
    static constexpr int kNoColor = -1;
    enum Mode { kPlain = 0, kWithNoColor = 1, kWithAutomatic = 2 };

    explicit CQzDlgColorPicker(wxWindow* parent, wxWindowID id = wxID_ANY) : ColourPickerButton(parent, id) {}

    void Init(int mode);
    int GetColorValue() const;
    void SetColorValue(int value);

    static wxString LoadMoreColorsText();
    static wxString LoadNoColorText();
    static wxString LoadAutomaticColorText();
};
