/*
 * Measures contrast from the luminance of two colours and searches for a text colour that reaches
 * a wanted ratio. For and Faded both walk a Blend in twentieths and take the first shade that
 * passes. SetBackground puts the result of For on a window's own text, and FitTexts does the same
 * for the children drawn on that background, going down through panels and static boxes. No state
 * is kept here: colours are read from the windows and written back to them.
 */
#include "ui/TextContrast.h"

#include <algorithm>
#include <cmath>

#include <wx/checkbox.h>
#include <wx/hyperlink.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

namespace vx::fw {

namespace {

// Where a text has to be made readable it is made comfortably so (WCAG's enhanced ratio).
constexpr double kComfortable = 7.0;
constexpr double kBodyText = 4.5;
constexpr int kShadeSteps = 20;

// Turns an sRGB channel into linear light: a straight line near black, a power curve above it. 0
// gives 0 and 255 gives 1.
double Linear(unsigned char channel)
{
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// The weights add up to 1, so white has luminance 1 and black 0.
double Luminance(const wxColour& colour)
{
    return 0.2126 * Linear(colour.Red()) + 0.7152 * Linear(colour.Green()) + 0.0722 * Linear(colour.Blue());
}

wxColour Blend(const wxColour& from, const wxColour& to, double share)
{
    const auto mix = [share](unsigned char a, unsigned char b) {
        // The difference is taken as int and may be negative: from 200 to 100 with a share of 0.25
        // gives 175.
        return static_cast<unsigned char>(std::lround(a + (b - a) * share));
    };
    return {mix(from.Red(), to.Red()), mix(from.Green(), to.Green()), mix(from.Blue(), to.Blue())};
}

// A text drawn on its parent, without a background of its own.
bool IsTextOnParent(const wxWindow& window)
{
    return dynamic_cast<const wxStaticText*>(&window) || dynamic_cast<const wxCheckBox*>(&window) || dynamic_cast<const wxRadioButton*>(&window) ||
           dynamic_cast<const wxStaticBox*>(&window);
}

}  // namespace

double TextContrast::Ratio(const wxColour& one, const wxColour& other)
{
    const double a = Luminance(one);
    const double b = Luminance(other);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

wxColour TextContrast::For(const wxColour& background, const wxColour& preferred)
{
    // Two thresholds are at work: a colour is left alone from kReadable on, but once it has to
    // change, the search aims at the higher kComfortable.
    if (Ratio(background, preferred) >= kReadable) return preferred;
    const wxColour extreme = Ratio(background, *wxBLACK) >= Ratio(background, *wxWHITE) ? *wxBLACK : *wxWHITE;
    for (int step = 1; step < kShadeSteps; ++step) {
        const wxColour shade = Blend(preferred, extreme, static_cast<double>(step) / kShadeSteps);
        if (Ratio(background, shade) >= kComfortable) return shade;
    }
    // Reached when no shade gets to 7. On a mid grey of 128, black has about 5.3 and white about
    // 3.9, so black itself is returned.
    return extreme;
}

wxColour TextContrast::Faded(const wxColour& background, const wxColour& text)
{
    const wxColour shown = For(background, text);
    // From the faintest on: a blend of two hues need not lose contrast evenly along the way.
    for (int step = kShadeSteps - 1; step > 0; --step) {
        // For black on white, step 10 gives grey 128 with about 3.9, too faint; step 9 gives grey
        // 115 with about 4.7 and is taken.
        const wxColour shade = Blend(shown, background, static_cast<double>(step) / kShadeSteps);
        if (Ratio(background, shade) >= kBodyText) return shade;
    }
    return shown;
}

wxColour TextContrast::BackgroundOf(const wxWindow& window)
{
    const wxWindow* at = &window;
    // The walk stops at a top-level window even if it has no colour of its own, so a dialog does
    // not take its owner's.
    for (; !at->UseBgCol() && !at->IsTopLevel() && at->GetParent(); at = at->GetParent()) {
    }
    return at->GetBackgroundColour();
}

void TextContrast::SetBackground(wxWindow& window, const wxColour& background, const wxColour& text)
{
    window.SetBackgroundColour(background);
    // Without a valid text colour the window's present one is the starting point; calling again
    // then starts from the colour chosen last time.
    const wxColour shown = For(background, text.IsOk() ? text : window.GetForegroundColour());
    window.SetForegroundColour(shown);
    FitTexts(window, background);
}

void TextContrast::FitTexts(wxWindow& window, const wxColour& background)
{
    for (wxWindow* child : window.GetChildren()) {
        // A child with its own background is passed over with everything inside it, since its
        // texts are not drawn on this colour.
        if (child->IsTopLevel() || child->UseBgCol()) continue;
        // A link keeps three colours for its states, and each has to read on the background.
        if (auto* link = dynamic_cast<wxHyperlinkCtrlBase*>(child)) {
            link->SetNormalColour(For(background, link->GetNormalColour()));
            link->SetHoverColour(For(background, link->GetHoverColour()));
            link->SetVisitedColour(For(background, link->GetVisitedColour()));
        } else if (IsTextOnParent(*child)) {
            child->SetForegroundColour(For(background, child->GetForegroundColour()));
        }
        // A box's controls may be its children; a notebook's pages lie on the notebook's own face.
        if (dynamic_cast<wxPanel*>(child) || dynamic_cast<wxStaticBox*>(child)) FitTexts(*child, background);
    }
}

}  // namespace vx::fw
