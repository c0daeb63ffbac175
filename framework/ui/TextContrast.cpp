#include "ui/TextContrast.h"

#include <dlfcn.h>

#include <algorithm>
#include <cmath>

#include <wx/checkbox.h>
#include <wx/hyperlink.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace vx::fw {

namespace {

// Where a text has to be made readable it is made comfortably so (WCAG's ratio for small text).
constexpr double kComfortable = 7.0;
constexpr int kShadeSteps = 20;
// A field's hint lies up to this far from its text toward the field's face, as far as it still
// reads as well as small text should (WCAG's ratio for it).
constexpr double kHintShare = 0.4;
constexpr double kHintContrast = 4.5;
constexpr const char* kHintProvider = "vx-hint-colour";

double Linear(unsigned char channel)
{
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(const wxColour& colour)
{
    return 0.2126 * Linear(colour.Red()) + 0.7152 * Linear(colour.Green()) + 0.0722 * Linear(colour.Blue());
}

wxColour Blend(const wxColour& from, const wxColour& to, double share)
{
    const auto mix = [share](unsigned char a, unsigned char b) {
        return static_cast<unsigned char>(std::lround(a + (b - a) * share));
    };
    return {mix(from.Red(), to.Red()), mix(from.Green(), to.Green()), mix(from.Blue(), to.Blue())};
}

wxColour HintFor(const wxColour& background, const wxColour& text)
{
    for (double share = kHintShare; share > 0; share -= 0.1) {
        const wxColour hint = Blend(text, background, share);
        if (TextContrast::Ratio(background, hint) >= kHintContrast) return hint;
    }
    return text;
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
    if (Ratio(background, preferred) >= kReadable) return preferred;
    const wxColour extreme = Ratio(background, *wxBLACK) >= Ratio(background, *wxWHITE) ? *wxBLACK : *wxWHITE;
    for (int step = 1; step < kShadeSteps; ++step) {
        const wxColour shade = Blend(preferred, extreme, static_cast<double>(step) / kShadeSteps);
        if (Ratio(background, shade) >= kComfortable) return shade;
    }
    return extreme;
}

wxColour TextContrast::BackgroundOf(const wxWindow& window)
{
    const wxWindow* at = &window;
    for (; !at->UseBgCol() && !at->IsTopLevel() && at->GetParent(); at = at->GetParent()) {
    }
    return at->GetBackgroundColour();
}

void TextContrast::SetBackground(wxWindow& window, const wxColour& background, const wxColour& text)
{
    window.SetBackgroundColour(background);
    const wxColour shown = For(background, text.IsOk() ? text : window.GetForegroundColour());
    window.SetForegroundColour(shown);
    if (dynamic_cast<wxTextCtrl*>(&window)) SetHintColour(window, HintFor(background, shown));
    FitTexts(window, background);
}

// GTK draws a field's hint in the theme's "placeholder_text_color", grey on every face: the
// field's own style defines it. The calls are looked up where GTK runs, as the rest of the
// framework's.
void TextContrast::SetHintColour(wxWindow& field, const wxColour& colour)
{
    using NewProvider = void* (*)();
    using Load = int (*)(void*, const char*, long, void**);
    using StyleOf = void* (*)(void*);
    using AddProvider = void (*)(void*, void*, unsigned);
    using RemoveProvider = void (*)(void*, void*);
    using SetData = void (*)(void*, const char*, void*, void (*)(void*));
    using Unref = void (*)(void*);
    static const auto newProvider = reinterpret_cast<NewProvider>(dlsym(RTLD_DEFAULT, "gtk_css_provider_new"));
    static const auto load = reinterpret_cast<Load>(dlsym(RTLD_DEFAULT, "gtk_css_provider_load_from_data"));
    static const auto styleOf = reinterpret_cast<StyleOf>(dlsym(RTLD_DEFAULT, "gtk_widget_get_style_context"));
    static const auto addProvider = reinterpret_cast<AddProvider>(dlsym(RTLD_DEFAULT, "gtk_style_context_add_provider"));
    static const auto removeProvider =
        reinterpret_cast<RemoveProvider>(dlsym(RTLD_DEFAULT, "gtk_style_context_remove_provider"));
    static const auto getData = reinterpret_cast<void* (*)(void*, const char*)>(dlsym(RTLD_DEFAULT, "g_object_get_data"));
    static const auto setData = reinterpret_cast<SetData>(dlsym(RTLD_DEFAULT, "g_object_set_data_full"));
    static const auto unref = reinterpret_cast<Unref>(dlsym(RTLD_DEFAULT, "g_object_unref"));
    void* widget = field.GetHandle();
    if (!widget || !newProvider || !load || !styleOf || !addProvider || !removeProvider || !getData || !setData || !unref)
        return;
    void* style = styleOf(widget);
    // One definition per field: a new colour replaces the one before.
    if (void* before = getData(widget, kHintProvider)) removeProvider(style, before);
    void* provider = newProvider();
    const wxString css = "@define-color placeholder_text_color " + colour.GetAsString(wxC2S_CSS_SYNTAX) + ";";
    load(provider, css.utf8_str(), -1, nullptr);
    constexpr unsigned kApplicationPriority = 600;
    addProvider(style, provider, kApplicationPriority);
    setData(widget, kHintProvider, provider, unref);
}

void TextContrast::FitTexts(wxWindow& window, const wxColour& background)
{
    for (wxWindow* child : window.GetChildren()) {
        if (child->IsTopLevel() || child->UseBgCol()) continue;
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
