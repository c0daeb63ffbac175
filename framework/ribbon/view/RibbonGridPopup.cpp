/*
 * Lays out, draws and hit-tests a popup grid of cells with an optional button above and below. The
 * rectangle methods are the one source of positions: drawing and ChoiceAt both use them, so what
 * is seen and what is hit agree. ChoiceAt turns a point into a cell index or a negative code,
 * which hovering, choosing and right clicks share. ContentSize repeats the same sums and has to
 * change along with them.
 */
#include "RibbonGridPopup.h"

#include <algorithm>

#include "ribbon/model/RibbonTextFormat.h"
#include "ribbon/model/RibbonVisualManager.h"

namespace vx::ribbon {

// At least one column is kept because Rows and CellRect divide by the count.
RibbonGridPopup::RibbonGridPopup(wxWindow* parent, std::vector<Cell> cells, int columns, wxSize cellSize)
    : RibbonPopup(parent), m_cells(std::move(cells)), m_columns(std::max(columns, 1)), m_cell(cellSize)
{
    Bind(wxEVT_RIGHT_UP, &RibbonGridPopup::OnRightUp, this);
}

void RibbonGridPopup::OnRightUp(wxMouseEvent& event)
{
    const int choice = ChoiceAt({event.GetX(), event.GetY()});
    // The buttons and the gaps have negative codes, so they get no context call.
    if (choice >= 0 && m_context) m_context(choice, ClientToScreen(event.GetPosition()));
}

// Rounds up: 10 cells in 4 columns make 13 / 4 = 3 rows, and no cells make none.
int RibbonGridPopup::Rows() const { return (static_cast<int>(m_cells.size()) + m_columns - 1) / m_columns; }

wxSize RibbonGridPopup::ContentSize()
{
    const int width = m_columns * (m_cell.x + kGap) + kGap;
    const int bottom = m_bottom.label.empty() ? 0 : kButtonHeight;
    // For 10 cells of 16 by 16 in 4 columns with both buttons, the width 4 * 19 + 3 = 79 is raised
    // to 120 and the height is 24 + 3 * 19 + 3 + 24 = 108.
    return {std::max(width, 120), TopHeight() + Rows() * (m_cell.y + kGap) + kGap + bottom};
}

RibbonRect RibbonGridPopup::TopRect() const
{
    return m_top.label.empty() ? RibbonRect{} : RibbonRect::FromSize(kGap, 1, m_columns * (m_cell.x + kGap) - kGap, kButtonHeight - 2);
}

RibbonRect RibbonGridPopup::BottomRect() const
{
    if (m_bottom.label.empty()) return {};
    const int top = TopHeight() + Rows() * (m_cell.y + kGap) + kGap;
    return RibbonRect::FromSize(kGap, top + 1, m_columns * (m_cell.x + kGap) - kGap, kButtonHeight - 2);
}

// Cell 5 of 4 columns, 16 by 16 with no top button, is in column 1 of row 1, at 3 + 19 = 22 both
// ways. An index out of range, including the negative codes, gives an empty rectangle.
RibbonRect RibbonGridPopup::CellRect(int index) const
{
    if (index < 0 || index >= static_cast<int>(m_cells.size())) return {};
    const int x = kGap + (index % m_columns) * (m_cell.x + kGap);
    const int y = TopHeight() + kGap + (index / m_columns) * (m_cell.y + kGap);
    return RibbonRect::FromSize(x, y, m_cell.x, m_cell.y);
}

// An absent button has an empty rectangle, which is relied on to contain no point.
int RibbonGridPopup::ChoiceAt(RibbonPoint point) const
{
    if (TopRect().Contains(point)) return kAutomatic;
    if (BottomRect().Contains(point)) return kOther;
    for (int i = 0; i < static_cast<int>(m_cells.size()); ++i)
        if (CellRect(i).Contains(point)) return i;
    return kNothing;
}

void RibbonGridPopup::DrawExtra(RibbonCanvas& canvas, const Extra& extra, const RibbonRect& rect, bool hot)
{
    RibbonVisualManager& vm = RibbonVisualManager::Default();
    if (hot) canvas.FillRect(rect, vm.Roles().highlightFill);
    RibbonRect text = rect;
    if (!extra.swatch.IsNone()) {
        // The swatch is a square with 4 pixels free above and below: 14 pixels in a button 22
        // high.
        const RibbonRect swatch = RibbonRect::FromSize(rect.left + 4, rect.top + 4, rect.Height() - 8, rect.Height() - 8);
        canvas.FillRect(swatch, extra.swatch);
        canvas.FrameRect(swatch, vm.Globals().darkBorder);
        text.left = swatch.right + 6;
    }
    canvas.DrawText(extra.label, text, vm.Roles().text,
                    (extra.swatch.IsNone() ? kTextCentre : kTextLeft) | kTextVCentre | kTextSingleLine);
}

void RibbonGridPopup::Draw(RibbonCanvas& canvas, const RibbonRect& client)
{
    RibbonVisualManager& vm = RibbonVisualManager::Default();
    if (!m_top.label.empty()) DrawExtra(canvas, m_top, TopRect(), m_hot == kAutomatic);
    for (int i = 0; i < static_cast<int>(m_cells.size()); ++i) {
        const RibbonRect r = CellRect(i);
        const Cell& cell = m_cells[static_cast<size_t>(i)];
        if (cell.image) canvas.DrawImage(*cell.image, r, false);
        else canvas.FillRect(r, cell.colour);
        canvas.FrameRect(r, vm.Globals().darkBorder);
        // Negative deflation grows the frame by 2 pixels, which fits in the 3-pixel gap without
        // covering the neighbouring cells.
        if (i == m_selected || i == m_hot) canvas.FrameRect(r.Deflated(-2, -2), vm.GetAccentColour());
    }
    if (!m_bottom.label.empty()) DrawExtra(canvas, m_bottom, BottomRect(), m_hot == kOther);
}

bool RibbonGridPopup::OnChoose(RibbonPoint point)
{
    const int choice = ChoiceAt(point);
    if (choice == kNothing) return false;
    // The handler is copied and the choice worked out before closing, so nothing after
    // CloseAfterChoice reads a member.
    auto choose = m_choose;
    CloseAfterChoice();
    if (choose) choose(choice);
    return false;
}

}  // namespace vx::ribbon
