// Text colours chosen for the colour they are drawn on. A window that paints a background of its
// own, or is given a fixed one, takes its text colours from here; a window on the theme's
// background takes both from the theme.
#pragma once

#include <wx/colour.h>
#include <wx/window.h>

namespace vx::fw {

class TextContrast {
public:
    // The least contrast a text keeps with what it is drawn on (WCAG's ratio for large text).
    static constexpr double kReadable = 3.0;

    // WCAG's contrast ratio of two colours, from 1 (the same) to 21 (black and white).
    static double Ratio(const wxColour& one, const wxColour& other);
    // `preferred` where it reads on `background`; else a shade of it that reads well there, taken
    // toward black or white, whichever stands out more from the background.
    static wxColour For(const wxColour& background, const wxColour& preferred);
    // A prompt shown in a field in place of its `text` (as `For` gives it on `background`): that
    // colour taken toward the background, so it shows fainter than what is typed, only as far as
    // it reads as plain text there (WCAG's ratio for body text). No fainter where it reads no more.
    static wxColour Faded(const wxColour& background, const wxColour& text);
    // What the window is drawn on: the background of the nearest window, itself or one around it,
    // given a colour of its own, else the theme's.
    static wxColour BackgroundOf(const wxWindow& window);
    // The window paints `background`, and every text it holds that draws on it reads there: the
    // window's own text colour (`text` where given, else the one it has), which the controls
    // made in it later take, and those of the controls, links and panels it holds already.
    static void SetBackground(wxWindow& window, const wxColour& background, const wxColour& text = wxNullColour);

private:
    static void FitTexts(wxWindow& window, const wxColour& background);
};

}  // namespace vx::fw
