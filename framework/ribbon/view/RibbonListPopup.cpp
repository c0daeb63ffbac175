/*
 * Draws texts in rows of fixed height and converts between list indexes and client points. The
 * first shown index is the scroll state that drawing, hit testing and the wheel share. A mouse
 * release either ends a drag of the grip or closes the popup and reports the chosen row.
 */
#include "RibbonListPopup.h"

#include <algorithm>

#include "ribbon/model/RibbonTextFormat.h"
#include "ribbon/model/RibbonVisualManager.h"

namespace vx::ribbon {

namespace {

constexpr int kGrip = 10;

}  // namespace

// The extra 2 is a one pixel border above and below the rows. With 50 items and a maxHeight of 200
// the list is min(1000, 200) + 2 = 202 high, which VisibleRows turns back into 10 rows. An empty
// list still gets the height of one row.
RibbonListPopup::RibbonListPopup(wxWindow* parent, std::vector<std::wstring> items, int width, int maxHeight)
    : RibbonPopup(parent), m_items(std::move(items)), m_listWidth(width)
{
    const int rows = std::max(1, static_cast<int>(m_items.size()));
    m_listHeight = std::min(rows * kRowHeight, std::max(maxHeight, kRowHeight)) + 2;
    Bind(wxEVT_MOUSEWHEEL, &RibbonListPopup::OnWheel, this);
}

void RibbonListPopup::SetSelection(int index)
{
    m_selected = index;
    // Puts the entry on the last visible row: with 10 rows, index 14 makes 5 the first shown,
    // while index 3 clamps to 0.
    m_firstShown = std::max(0, index - VisibleRows() + 1);
}

wxSize RibbonListPopup::ContentSize() { return {m_listWidth, m_listHeight + FooterHeight()}; }

int RibbonListPopup::VisibleRows() const { return std::max(1, (m_listHeight - 2) / kRowHeight); }

RibbonRect RibbonListPopup::RowRect(int index) const
{
    const int row = index - m_firstShown;
    if (row < 0 || row >= VisibleRows()) return {};
    return RibbonRect::FromSize(1, 1 + row * kRowHeight, m_listWidth - 2, kRowHeight);
}

int RibbonListPopup::RowAt(RibbonPoint point) const
{
    if (point.x < 0 || point.x >= m_listWidth || point.y < 1 || point.y >= m_listHeight - 1) return -1;
    // The inverse of RowRect. With 5 as the first shown, y = 45 gives 5 + 44 / 20 = 7; the check
    // below rejects blank space under the last entry.
    const int index = m_firstShown + (point.y - 1) / kRowHeight;
    return index < static_cast<int>(m_items.size()) ? index : -1;
}

RibbonRect RibbonListPopup::GripRect() const
{
    if (!m_resized) return {};
    const int bottom = m_listHeight + FooterHeight();
    return {m_listWidth - kGrip, bottom - kGrip, m_listWidth, bottom};
}

void RibbonListPopup::Draw(RibbonCanvas& canvas, const RibbonRect& client)
{
    RibbonVisualManager& vm = RibbonVisualManager::Default();
    const int last = std::min(static_cast<int>(m_items.size()), m_firstShown + VisibleRows());
    for (int i = m_firstShown; i < last; ++i) {
        const RibbonRect row = RowRect(i);
        // In range mode a hot row of 2 marks rows 0 to 2.
        const bool hot = m_footer ? i <= m_hot : i == m_hot;
        RibbonColour text = vm.OnFillListBoxItem(canvas, row, hot, i == m_selected);
        if (text.IsNone()) text = vm.Roles().text;
        canvas.DrawText(m_items[static_cast<size_t>(i)], row.Deflated(6, 0), text,
                        kTextVCentre | kTextSingleLine | kTextEllipsis);
    }
    if (m_footer) {
        const RibbonRect footer{1, m_listHeight, m_listWidth - 1, m_listHeight + kRowHeight};
        canvas.DrawLine({footer.left, footer.top}, {footer.right, footer.top}, vm.Globals().darkBorder);
        canvas.DrawText(m_footer(std::max(m_hot + 1, 1)), footer, vm.Roles().text,
                        kTextCentre | kTextVCentre | kTextSingleLine);
    }
    if (m_resized) vm.OnDrawStatusBarSizeBox(canvas, GripRect());
}

void RibbonListPopup::OnHover(RibbonPoint point)
{
    const int row = RowAt(point);
    // Range mode keeps the last hot row when the cursor leaves the rows, so the marked range and
    // the footer's count stay.
    if (row >= 0 || !m_footer) m_hot = row;
}

bool RibbonListPopup::OnChoose(RibbonPoint point)
{
    if (m_resizing) {
        m_resizing = false;
        if (m_resized) m_resized(GetClientSize());
        return false;
    }
    const int row = RowAt(point);
    if (row < 0) return false;
    // The handler may close windows; the popup is closed first so it never outlives them.
    auto choose = m_choose;
    CloseAfterChoice();
    // Range mode reports a count and the plain list an index: row 2 gives 3 or 2.
    if (choose) choose(m_footer ? row + 1 : row);
    // The popup is already closed; answering true would make OnLeftUp close it again and run the
    // dismiss handler twice.
    return false;
}

void RibbonListPopup::OnDrag(RibbonPoint point)
{
    if (!m_resizing) return;
    // Taking off the footer keeps the popup's bottom edge at the cursor, and the minimum leaves
    // one full row.
    m_listHeight = std::max(point.y - FooterHeight(), kRowHeight + 2);
    SetClientSize(ContentSize());
}

void RibbonListPopup::OnWheel(wxMouseEvent& event)
{
    const int maxFirst = std::max(0, static_cast<int>(m_items.size()) - VisibleRows());
    m_firstShown = std::clamp(m_firstShown + (event.GetWheelRotation() < 0 ? 3 : -3), 0, maxFirst);
    Refresh();
}

}  // namespace vx::ribbon
