/*
 * Stacks the optional automatic button, the colour grid and the optional other button in one
 * column. Each way of choosing first dismisses the popup and then calls the handler from a
 * deferred call, so the handler does not run inside the click that caused it. The automatic button
 * and the cells go through Choose, the colour dialog through ChooseOther.
 */
#include "ui/ColourPalettePopup.h"

#include <algorithm>

#include <wx/colordlg.h>
#include <wx/dcclient.h>
#include <wx/sizer.h>

namespace vx::fw {

namespace {

constexpr int CellSize = 16;
constexpr int Gap = 3;

}  // namespace

ColourPalettePopup::ColourPalettePopup(wxWindow* owner, const Layout& layout, const wxColour& current,
                                       ChoiceHandler onChoice)
    : wxPopupTransientWindow(owner, wxBORDER_SIMPLE), m_onChoice(std::move(onChoice)), m_current(current)
{
    auto* column = new wxBoxSizer(wxVERTICAL);
    if (layout.automatic) {
        m_automatic = new wxButton(this, wxID_ANY, layout.automatic->label);
        // Copied for the lambda, since the layout is only a reference and may be gone by the time
        // of the click.
        const wxColour colour = layout.automatic->colour;
        m_automatic->Bind(wxEVT_BUTTON, [this, colour](wxCommandEvent&) { Choose(colour); });
        column->Add(m_automatic, 0, wxEXPAND | wxALL, Gap);
    }
    // At least one column, as a grid sizer cannot work with neither rows nor columns given. The 40
    // colours fill four rows at 10 columns.
    auto* grid = new wxGridSizer(std::max(layout.columns, 1), Gap, Gap);
    for (const wxColour& colour : Palette()) {
        m_cells.push_back(MakeCell(colour, colour == current));
        grid->Add(m_cells.back());
    }
    column->Add(grid, 0, wxALL, Gap);
    if (!layout.otherLabel.empty()) {
        m_other = new wxButton(this, wxID_ANY, layout.otherLabel);
        m_other->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ChooseOther(); });
        column->Add(m_other, 0, wxEXPAND | wxALL, Gap);
    }
    SetSizerAndFit(column);
}

const std::vector<wxColour>& ColourPalettePopup::Palette()
{
    // Built once, at the first call, so the returned reference stays valid. The order here is the
    // order of the cells and of the index Cell takes.
    static const std::vector<wxColour> palette = {
        {0, 0, 0},       {153, 51, 0},    {51, 51, 0},     {0, 51, 0},      {0, 51, 102},
        {0, 0, 128},     {51, 51, 153},   {51, 51, 51},    {128, 0, 0},     {255, 102, 0},
        {128, 128, 0},   {0, 128, 0},     {0, 128, 128},   {0, 0, 255},     {102, 102, 153},
        {128, 128, 128}, {255, 0, 0},     {255, 153, 0},   {153, 204, 0},   {51, 153, 102},
        {51, 204, 204},  {51, 102, 255},  {128, 0, 128},   {153, 153, 153}, {255, 0, 255},
        {255, 204, 0},   {255, 255, 0},   {0, 255, 0},     {0, 255, 255},   {0, 204, 255},
        {153, 51, 102},  {192, 192, 192}, {255, 153, 204}, {255, 204, 153}, {255, 255, 153},
        {204, 255, 204}, {204, 255, 255}, {153, 204, 255}, {204, 153, 255}, {255, 255, 255}};
    return palette;
}

wxWindow* ColourPalettePopup::MakeCell(const wxColour& colour, bool current)
{
    auto* cell = new wxWindow(this, wxID_ANY, wxDefaultPosition, wxSize(CellSize, CellSize));
    // The paint handler covers the whole cell, so no background needs erasing first.
    cell->SetBackgroundStyle(wxBG_STYLE_PAINT);
    cell->Bind(wxEVT_PAINT, [cell, colour, current](wxPaintEvent&) {
        wxPaintDC dc(cell);
        dc.SetBrush(wxBrush(colour));
        // The black border marks the current colour; the other cells have a grey one.
        dc.SetPen(current ? *wxBLACK_PEN : wxPen(wxColour(128, 128, 128)));
        dc.DrawRectangle(cell->GetClientRect());
    });
    cell->Bind(wxEVT_LEFT_UP, [this, colour](wxMouseEvent&) { Choose(colour); });
    return cell;
}

void ColourPalettePopup::Choose(const wxColour& colour)
{
    Dismiss();
    // The deferred call carries its own copies of the handler and colour and uses no member of the
    // popup.
    ChoiceHandler onChoice = m_onChoice;
    CallAfter([onChoice, colour] { onChoice(colour); });
}

void ColourPalettePopup::ChooseOther()
{
    // Owner, handler and colour are copied out before the popup is dismissed. The call is queued
    // on the owner and does not capture the popup, so the dialog does not depend on the popup
    // still being there.
    wxWindow* owner = GetParent();
    ChoiceHandler onChoice = m_onChoice;
    wxColour current = m_current;
    Dismiss();
    owner->CallAfter([owner, onChoice, current] {
        wxColourData data;
        data.SetColour(current);
        wxColourDialog dialog(owner, &data);
        // Cancelling the dialog leaves the handler uncalled and the colour unchanged.
        if (dialog.ShowModal() == wxID_OK) onChoice(dialog.GetColourData().GetColour());
    });
}

}  // namespace vx::fw
