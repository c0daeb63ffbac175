/*
 * Draws a band across the top of a dialog and makes room for it. Construction creates no native
 * window: AttachToDialog makes the fonts, settles the height, enlarges the dialog and only then
 * creates the band, after which MoveDialogControls shifts or lays out the other controls. The text
 * and icon setters store their value and ask for a repaint, and OnPaint draws from that stored
 * state. An icon size counts towards the band's height only if it is set before attaching or
 * followed by SetHeaderHeight.
 */
#include "CQzDialogHeader.h"

#include <algorithm>

#include <wx/control.h>
#include <wx/dcbuffer.h>
#include <wx/settings.h>
#include <wx/sizer.h>

#include "QzGuiHostEntries.h"
#include "ui/PixelHeightFont.h"
#include "Utilities/QzGuard.h"
#include "tables/ASExtraTable.h"

namespace {

constexpr int kDescriptionGap = 10;
const wxColour kBottomLine(200, 200, 200);

int IconMetric(wxSystemMetric metric)
{
    // GetMetric gives -1 where the platform has no such metric; 32 is used then, so the layout
    // sums stay positive.
    const int value = wxSystemSettings::GetMetric(metric);
    return value > 0 ? value : 32;
}

// The toolkit already scales the dialog's font to the screen: the band's fonts keep their
// proportion to it, so they follow the screen's scale once.
wxFont FontOfHeight(const wxFont& base, int pixels, wxFontWeight weight)
{
    wxFont font = vx::fw::PixelHeightFont::Of(base, static_cast<float>(pixels));
    font.SetWeight(weight);
    return font;
}

int LineHeight(const wxWindow& window, const wxFont& font)
{
    int height = 0;
    window.GetTextExtent(L"Ag", nullptr, &height, nullptr, nullptr, &font);
    return height;
}

// Word-wrapped lines of the text that fit the rectangle (the first one always); the last one
// shown ends in an ellipsis when text is left over.
void DrawWrapped(wxDC& dc, const wxString& text, const wxRect& rect)
{
    const int lineHeight = dc.GetCharHeight();
    wxArrayString words = wxSplit(text, ' ', '\0');
    int y = rect.y;
    size_t next = 0;
    while (next < words.size()) {
        wxString line = words[next++];
        // A line takes its first word whatever the width, so the outer loop always advances;
        // Ellipsize shortens a word that is too wide.
        while (next < words.size() && dc.GetTextExtent(line + ' ' + words[next]).x <= rect.width)
            line += ' ' + words[next++];
        // True when no further full line fits below this one; the line then takes all remaining
        // words, so Ellipsize has an overflow to mark. With 15-pixel lines between 39 and 80, the
        // line at 39 gives 69 and is not the last, the one at 54 gives 84 and is.
        const bool last = y + 2 * lineHeight > rect.GetBottom() + 1;
        while (last && next < words.size()) line += ' ' + words[next++];
        dc.DrawText(wxControl::Ellipsize(line, dc, wxELLIPSIZE_END, rect.width), rect.x, y);
        y += lineHeight;
        if (last) break;
    }
}

}  // namespace

CQzDialogHeader::CQzDialogHeader()
    : m_iconWidth(IconMetric(wxSYS_ICON_X)),
      m_iconHeight(IconMetric(wxSYS_ICON_Y)),
      m_backgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW))
{
}

bool CQzDialogHeader::IsTurnedOn()
{
    // Overwritten only once both calls have returned, so a failure in either leaves the band on.
    bool shown = true;
    QZ_LOG_AND_GO_ON("GUI\\CQzDialogHeader", "CQzDialogHeader::IsTurnedOn", [&shown] {
        const Cab cab = QZ_CALL(gZevaDoriHFT, qzhost::AVAppGetPreferenceCab_Internal)("kPreferences");
        shown = QZ_CALL(gASExtraHFT, ASExtra_CabGetBool)(cab, "kPrefInterfaceShowDlgHeaders", true) != 0;
    });
    return shown;
}

void CQzDialogHeader::AttachToDialog(wxWindow* dialog)
{
    const wxFont base = dialog->GetFont();
    m_titleFont = FontOfHeight(base, m_titleFontHeight, wxFONTWEIGHT_BOLD);
    m_descriptionFont = FontOfHeight(base, m_descriptionFontHeight, wxFONTWEIGHT_NORMAL);
    // From here on the two fields hold measured line heights, no longer the requested font pixels,
    // so the fonts must be made first.
    m_titleFontHeight = LineHeight(*dialog, m_titleFont);
    m_descriptionFontHeight = LineHeight(*dialog, m_descriptionFont);
    SetHeaderHeight(m_headerHeight);
    dialog->SetSize(dialog->GetSize() + wxSize(0, m_headerHeight - 1));
    Create(dialog, wxID_ANY, wxPoint(-1, -1), wxSize(dialog->GetSize().x, m_headerHeight));
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetMinSize(wxSize(-1, m_headerHeight));
    Bind(wxEVT_PAINT, &CQzDialogHeader::OnPaint, this);
    if (wxSizer* sizer = dialog->GetSizer()) sizer->Insert(0, this, 0, wxEXPAND);
}

void CQzDialogHeader::MoveDialogControls(wxWindow* dialog)
{
    if (dialog->GetSizer()) {
        dialog->Layout();
        return;
    }
    // Without a sizer nothing else moves the controls: a band of 80 shifts each by 78. The band
    // itself and top-level children, which are placed on the screen and not in the dialog, stay
    // put.
    for (wxWindow* child : dialog->GetChildren())
        if (child != this && !child->IsTopLevel()) child->Move(child->GetPosition() + wxPoint(0, m_headerHeight - 2));
}

void CQzDialogHeader::SetIcon(const wxBitmap& icon)
{
    m_icon = icon;
    Refresh();
}

void CQzDialogHeader::SetIconWithSize(const wxBitmap& icon, int size)
{
    m_iconWidth = m_iconHeight = size;
    wxImage image = icon.IsOk() ? icon.ConvertToImage() : wxImage();
    if (image.IsOk() && (image.GetWidth() != size || image.GetHeight() != size))
        image.Rescale(size, size, wxIMAGE_QUALITY_HIGH);
    SetIcon(image.IsOk() ? wxBitmap(image) : wxBitmap());
}

void CQzDialogHeader::SetTitle(const wxString& title)
{
    m_title = title;
    Refresh();
}

void CQzDialogHeader::SetDescription(const wxString& description)
{
    m_description = description;
    Refresh();
}

void CQzDialogHeader::SetHeaderHeight(int height)
{
    // The height asked for is only a minimum. A 32-pixel icon needs 32 + 24 = 56 and line heights
    // of 17 and 15 need 73, so 80 is kept; a 64-pixel icon raises it to 88.
    m_headerHeight = std::max({height, m_iconHeight + 2 * m_iconTop,
                               m_titleFontHeight + 2 * (m_textTop + m_descriptionFontHeight) + 2});
    if (GetHandle()) {
        SetMinSize(wxSize(-1, m_headerHeight));
        Refresh();
    }
}

wxRect CQzDialogHeader::TitleRect() const
{
    // With a 32-pixel icon the text starts at 16 + 16 + 32 = 64, without one at 16.
    const int left = m_textLeft + (m_icon.IsOk() ? m_iconLeft + m_iconWidth : 0);
    return wxRect(left, m_textTop, std::max(0, GetClientSize().x - m_textTop - left), m_titleFontHeight);
}

void CQzDialogHeader::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    const wxSize size = GetClientSize();
    dc.SetBackground(wxBrush(m_backgroundColour));
    dc.Clear();
    if (m_icon.IsOk()) dc.DrawBitmap(m_icon, m_iconLeft, m_iconTop, true);
    dc.SetTextForeground(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT));
    const wxRect title = TitleRect();
    dc.SetFont(m_titleFont);
    DrawWrapped(dc, m_title, title);
    dc.SetFont(m_descriptionFont);
    // A title at 12 that is 17 high puts the description at 39.
    const int top = title.GetBottom() + 1 + kDescriptionGap;
    DrawWrapped(dc, m_description, wxRect(title.x, top, title.width, std::max(0, size.y - top)));
    dc.SetPen(wxPen(kBottomLine));
    dc.DrawLine(1, size.y - 1, size.x, size.y - 1);
}
