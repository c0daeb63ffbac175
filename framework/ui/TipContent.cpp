/*
 * Builds the tip's image and labels, arranges them in nested sizers and paints the current theme's
 * tooltip fill behind them; the tip window owns these children, so the pointers are valid only
 * while it lives.
 */
#include "ui/TipContent.h"

#include <wx/dcclient.h>
#include <wx/settings.h>
#include <wx/sizer.h>

#include "ui/VisualTheme.h"

namespace vx::fw {

TipContent::TipContent(wxWindow& tip)
    : image(new wxStaticBitmap(&tip, wxID_ANY, wxNullBitmap)),
      title(new wxStaticText(&tip, wxID_ANY, wxEmptyString)),
      text(new wxStaticText(&tip, wxID_ANY, wxEmptyString))
{
    tip.SetBackgroundStyle(wxBG_STYLE_PAINT);
    title->SetFont(title->GetFont().Bold());
    for (wxStaticText* label : {title, text}) label->SetForegroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_INFOTEXT));
    // Captures the window and not this object, so painting does not depend on the TipContent
    // staying alive.
    tip.Bind(wxEVT_PAINT, [&tip](wxPaintEvent&) {
        wxPaintDC dc(&tip);
        VisualTheme::Current().FillToolTip(dc, tip.GetClientRect());
    });
    auto* texts = new wxBoxSizer(wxVERTICAL);
    texts->Add(title);
    texts->Add(text, 0, wxTOP, Margin);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(image, 0, wxRIGHT, Margin);
    row->Add(texts);
    auto* outer = new wxBoxSizer(wxVERTICAL);
    outer->Add(row, 0, wxALL, Margin);
    tip.SetSizer(outer);
}

}  // namespace vx::fw
