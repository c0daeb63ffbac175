/*
 * Keeps the one theme that drawing code reaches through Current, and draws the plain look with
 * system colours. SetCurrent swaps the theme and asks the top-level windows to repaint.
 */
#include "ui/VisualTheme.h"

#include <wx/settings.h>
#include <wx/toplevel.h>

namespace vx::fw {

namespace {

std::unique_ptr<VisualTheme>& Installed()
{
    static std::unique_ptr<VisualTheme> theme = std::make_unique<VisualTheme>();
    return theme;
}

void FillSolid(wxDC& dc, const wxRect& rect, const wxColour& colour)
{
    // With a transparent pen DrawRectangle adds no outline, so the fill alone covers the
    // rectangle. The pen and brush stay set on the dc afterwards.
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(colour));
    dc.DrawRectangle(rect);
}

}  // namespace

VisualTheme& VisualTheme::Current() { return *Installed(); }

void VisualTheme::SetCurrent(std::unique_ptr<VisualTheme> theme)
{
    // The previous theme is destroyed here, so a reference taken from Current must not be kept
    // across this call.
    Installed() = theme ? std::move(theme) : std::make_unique<VisualTheme>();
    for (wxWindow* window : wxTopLevelWindows) window->Refresh();
}

void VisualTheme::FillEmptyArea(wxDC& dc, const wxRect& rect)
{
    // GTK answers white for the application workspace; a document area wants a quiet grey.
    FillSolid(dc, rect, wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW));
}

std::optional<wxColour> VisualTheme::FillListItem(wxDC& dc, const wxRect& rect, bool highlighted, bool selected)
{
    if (!highlighted && !selected) return std::nullopt;
    FillSolid(dc, rect, wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT));
    return wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHTTEXT);
}

void VisualTheme::FillToolTip(wxDC& dc, const wxRect& rect)
{
    const wxColour back = wxSystemSettings::GetColour(wxSYS_COLOUR_INFOBK);
    FillSolid(dc, rect, wxColour(back.Red(), back.Green(), back.Blue()));  // opaque: nothing lies beneath
    // The border is drawn after the fill and with a transparent brush, or one would paint over the
    // other.
    dc.SetPen(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW));
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.DrawRectangle(rect);
}

}  // namespace vx::fw
