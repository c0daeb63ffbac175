/*
 * Draws and drives a list whose rows share one height. For each visible row the base class asks
 * for the background and then the content; both take their area from ContentRect and the pin's
 * strip from PinRect, which the click test uses too, so what is drawn and what is hit agree.
 * Choices by mouse or key end in ChooseRow, which sets the selection before it calls the handler.
 * The hot row and the selection are indexes into m_items, so SetItems drops both.
 */
#include "BackstageListBox.h"

#include <algorithm>

#include <wx/control.h>
#include <wx/dc.h>
#include <wx/settings.h>

#include "NativePath.h"
#include "ui/PixelHeightFont.h"
#include "ui/TextContrast.h"
#include "ribbon/model/RibbonVisualManager.h"
#include "ribbon/view/WxRibbonCanvas.h"

namespace vx::backstage {

namespace {

const wxColour kTextColour(38, 38, 38);
constexpr int kMargin = 10;
constexpr int kRowInset = 2;
// The lists' fonts by cell height in pixels: a page's title is the ordinary height in the
// semi-light face, a document's name 21 and its path 15.
constexpr float kNameHeight = 21.0f;
constexpr float kPathHeight = 15.0f;
constexpr int kSemiLightWeight = 350;

// A drawing pin: upright when pinned, lying on its side when not.
void DrawPin(wxDC& dc, const wxRect& area, bool pinned)
{
    const wxPoint centre(area.x + area.width / 2, area.y + area.height / 2);
    const wxColour colour = pinned ? kTextColour : wxColour(140, 140, 140);
    dc.SetPen(wxPen(colour, 2));
    dc.SetBrush(pinned ? wxBrush(colour) : *wxTRANSPARENT_BRUSH);
    if (pinned) {
        dc.DrawLine(centre.x, centre.y, centre.x, centre.y + 7);
        dc.DrawRectangle(centre.x - 3, centre.y - 7, 7, 7);
        // wxDC leaves out a line's end point, so +6 balances the -5 on the other side.
        dc.DrawLine(centre.x - 5, centre.y, centre.x + 6, centre.y);
    } else {
        dc.DrawLine(centre.x - 7, centre.y, centre.x, centre.y);
        dc.DrawRectangle(centre.x, centre.y - 3, 7, 7);
        dc.DrawLine(centre.x, centre.y - 5, centre.x, centre.y + 6);
    }
}

}  // namespace

BackstageListBox::BackstageListBox(wxWindow* parent, wxWindowID id, int rowHeight)
    : wxVListBox(parent, id, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE), m_rowHeight(rowHeight)
{
    fw::TextContrast::SetBackground(*this, *wxWHITE);
    Bind(wxEVT_LEFT_UP, &BackstageListBox::OnLeftUp, this);
    Bind(wxEVT_KEY_DOWN, &BackstageListBox::OnKeyDown, this);
    Bind(wxEVT_MOTION, [this](wxMouseEvent& event) {
        event.Skip();
        SetHotRow(VirtualHitTest(event.GetPosition().y));
    });
    Bind(wxEVT_LEAVE_WINDOW, [this](wxMouseEvent& event) {
        event.Skip();
        SetHotRow(wxNOT_FOUND);
    });
    // The fill of a row depends on HasFocus, so gaining or losing the focus must draw the list
    // again.
    const auto repaint = [this](wxFocusEvent& event) {
        event.Skip();
        Refresh();
    };
    Bind(wxEVT_SET_FOCUS, repaint);
    Bind(wxEVT_KILL_FOCUS, repaint);
}

void BackstageListBox::SetHotRow(int row)
{
    // Mouse moves within one row stop here; otherwise both the row left and the row entered are
    // drawn again.
    if (row == m_hot) return;
    if (m_hot >= 0 && static_cast<size_t>(m_hot) < m_items.size()) RefreshRow(m_hot);
    m_hot = row;
    if (m_hot >= 0) RefreshRow(m_hot);
}

void BackstageListBox::SetItems(std::vector<BackstageListItem> items)
{
    m_items = std::move(items);
    m_hot = -1;
    SetItemCount(m_items.size());
    SetSelection(wxNOT_FOUND);
    Refresh();
}

std::wstring BackstageListBox::ShownPath(const std::wstring& kept)
{
    // A byte of a name that is not UTF-8 shows as the desktop shows it.
    const std::wstring path = vx::NativePath::Shown(kept);
    // A web address keeps its scheme and server together as its first part.
    const size_t scheme = path.find(L"://");
    const bool web = scheme != std::wstring::npos && path.find_first_of(L"/\\") == scheme + 1;
    const size_t server = web ? std::min(path.find_first_of(L"/\\", scheme + 3), path.size()) : 0;
    std::wstring shown = path.substr(0, server);
    for (size_t i = server; i < path.size(); ++i)
        shown += path[i] == L'/' || path[i] == L'\\' ? std::wstring(L" \u00BB ") : std::wstring(1, path[i]);
    return shown;
}

wxCoord BackstageListBox::OnMeasureItem(size_t) const
{
    return m_rowHeight;
}

wxRect BackstageListBox::PinRect(const wxRect& rect) const
{
    const wxRect row = rect.Deflate(kRowInset, 0);
    // GetRight is the last pixel inside, hence the +1. A row 200 wide at x 0 narrows to 2..197, so
    // the pin starts at 172 and the content covers 2..171.
    return {row.GetRight() + 1 - kPinWidth, row.y, kPinWidth, row.height};
}

wxRect BackstageListBox::ContentRect(const wxRect& rect, size_t row) const
{
    wxRect area = rect.Deflate(kRowInset, 0);
    // Captions keep the full width, as no pin is drawn on them.
    if (m_pins && !m_items[row].caption) area.width -= kPinWidth;
    return area;
}

void BackstageListBox::OnDrawBackground(wxDC& dc, const wxRect& rect, size_t row) const
{
    if (m_items[row].caption) return;
    bool selected = IsSelected(row);
    // A selected row in a list without the focus is filled as selected but not highlighted, unless
    // the mouse is on it.
    bool highlighted = static_cast<int>(row) == m_hot || (selected && HasFocus());
    // A focused list with nothing chosen shows where the keys start.
    if (HasFocus() && GetSelection() == wxNOT_FOUND && static_cast<int>(row) == ChoosableFrom(0, 1)) {
        highlighted = true;
        selected = selected || m_navigationLook;
    }
    if (!highlighted && !selected) return;
    wxRect fill = ContentRect(rect, row);
    if (m_navigationLook) fill.width += 2;
    ribbon::WxRibbonCanvas canvas(dc);
    ribbon::RibbonVisualManager& vm = ribbon::RibbonVisualManager::Default();
    vm.OnFillListBoxItem(canvas, ribbon::RibbonRect::FromSize(fill.x, fill.y, fill.width, fill.height), highlighted,
                         selected);
    // The pin has a fill of its own, only under the mouse; on other filled rows the fill leaves
    // the pin's strip bare.
    if (m_pins && static_cast<int>(row) == m_hot) {
        const wxRect pin = PinRect(rect);
        vm.OnFillListBoxItem(canvas, ribbon::RibbonRect::FromSize(pin.x, pin.y, pin.width, pin.height), highlighted,
                             selected);
    }
}

void BackstageListBox::DrawIcon(wxDC& dc, const BackstageListItem& item, wxRect& area) const
{
    // On return the area is what remains for the text. An icon taller than the row starts at the
    // row's top instead of above it.
    const int width = item.icon.GetWidth();
    const int top = area.y + std::max(0, (area.height - item.icon.GetHeight()) / 2);
    if (m_navigationLook) {
        dc.DrawBitmap(item.icon, area.x + 4, top, true);
        // The gap grows with the icon: 32 wide gives 32 + 10 = 42, and 48 wide gives 48 + 16 = 64.
        const int indent = width + std::max(kMargin, width / 3);
        area.x += indent;
        area.width -= indent + kMargin;
        return;
    }
    dc.DrawBitmap(item.icon, area.x + 3, top, true);
    area.x += width + 1;
    area.width -= width + 1;
    area.Deflate(kMargin, 0);
}

void BackstageListBox::OnDrawItem(wxDC& dc, const wxRect& rect, size_t row) const
{
    const BackstageListItem& item = m_items[row];
    wxRect area = ContentRect(rect, row);
    dc.SetTextForeground(kTextColour);
    if (item.caption) {
        // The text's bottom meets the middle of the row and the rule runs just below it.
        const int middle = area.y + area.height / 2;
        dc.DrawText(item.text, area.x + 2, middle - dc.GetCharHeight());
        dc.SetPen(wxPen(wxSystemSettings::GetColour(wxSYS_COLOUR_3DSHADOW)));
        dc.DrawLine(area.x, middle + 1, area.GetRight() - 5, middle + 1);
        return;
    }
    if (m_pins) DrawPin(dc, PinRect(rect), item.pinned);
    if (item.icon.IsOk()) DrawIcon(dc, item, area);
    else area.Deflate(kMargin, 0);
    // The base class draws the visible rows with one dc, so a font left changed here would carry
    // over into the next row.
    const wxFont normal = dc.GetFont();
    if (item.path.empty()) {
        if (m_navigationLook) {
            wxFont title = normal;
            title.SetNumericWeight(kSemiLightWeight);
            dc.SetFont(title);
            area.Deflate(0, dc.GetCharHeight() / 3);
        }
        dc.DrawLabel(wxControl::Ellipsize(item.text, dc, wxELLIPSIZE_END, area.width), area,
                     wxALIGN_LEFT | wxALIGN_CENTER_VERTICAL);
        dc.SetFont(normal);
        return;
    }
    // Ellipsize measures with the font set in the dc, so each font is set before its text is
    // shortened. The name's height is likewise read while its font is set, as the path starts
    // right below it.
    dc.SetFont(vx::fw::PixelHeightFont::Of(normal, kNameHeight));
    const int nameHeight = dc.GetCharHeight();
    dc.DrawText(wxControl::Ellipsize(item.text, dc, wxELLIPSIZE_END, area.width), area.x, area.y + 2);
    dc.SetFont(vx::fw::PixelHeightFont::Of(normal, kPathHeight));
    dc.DrawText(wxControl::Ellipsize(ShownPath(item.path), dc, wxELLIPSIZE_END, area.width), area.x,
                area.y + 2 + nameHeight);
    dc.SetFont(normal);
}

void BackstageListBox::ChooseRow(int row)
{
    // Enter with nothing selected arrives here as -1 and ends at this check. The handler is called
    // even when the row was selected already.
    if (row < 0 || static_cast<size_t>(row) >= m_items.size() || m_items[row].caption) return;
    if (GetSelection() != row) SetSelection(row);
    if (m_choose) m_choose(row);
}

void BackstageListBox::OnLeftUp(wxMouseEvent& event)
{
    event.Skip();
    const int row = VirtualHitTest(event.GetPosition().y);
    if (row == wxNOT_FOUND) return;
    // Only the x is compared, as the row is already known from the y. With pins on but no pin
    // handler, a click there chooses the row.
    if (m_pins && m_pin && event.GetPosition().x >= PinRect(wxRect(GetClientSize())).x) {
        m_pin(row);
        return;
    }
    ChooseRow(row);
}

int BackstageListBox::ChoosableFrom(int row, int step) const
{
    // The step must be 1 or -1: with 0 a caption would hold the loop forever. A start outside the
    // list gives -1 at once.
    for (int i = row; i >= 0 && static_cast<size_t>(i) < m_items.size(); i += step)
        if (!m_items[i].caption) return i;
    return -1;
}

int BackstageListBox::PageRows() const
{
    const int height = GetClientSize().y;
    int rows = 0;
    int used = 0;
    // Counting starts at the first visible row: with rows of 45 in a height of 200, four use 180
    // and the fifth would need 225, so the result is 4.
    for (size_t row = GetVisibleRowsBegin(); row < m_items.size(); ++row) {
        used += OnMeasureItem(row);
        if (used > height) break;
        ++rows;
    }
    return std::max(rows, 1);
}

void BackstageListBox::OnKeyDown(wxKeyEvent& event)
{
    const int before = GetSelection();
    const int key = event.GetKeyCode();
    if (key == WXK_RETURN || key == WXK_NUMPAD_ENTER) {
        ChooseRow(before);
        return;
    }
    int step = 0;
    // The step is also the direction in which captions are skipped, so Home searches downwards
    // from the first row and End upwards from the last.
    if (key == WXK_DOWN || key == WXK_PAGEDOWN || key == WXK_HOME) step = 1;
    else if (key == WXK_UP || key == WXK_PAGEUP || key == WXK_END) step = -1;
    // Keys not used here go on to the base class. Used ones do not, or its own key handling would
    // act on them too.
    if (!step || m_items.empty()) {
        event.Skip();
        return;
    }
    const int last = static_cast<int>(m_items.size()) - 1;
    // A page moves one row less than fits, so a row of the old page stays in sight: with 4 rows
    // fitting, Page Down goes from row 2 to 5. Where a single row fits, the max below still moves
    // by one.
    const int distance = key == WXK_PAGEDOWN || key == WXK_PAGEUP ? PageRows() - 1 : 1;
    int target = key == WXK_HOME  ? 0
                 : key == WXK_END ? last
                                  : std::clamp(before + step * std::max(distance, 1), 0, last);
    // With no selection, before is -1 and the sum above would be off: Up would land on the first
    // row, and Page Down some rows into the list.
    if (before == wxNOT_FOUND && key != WXK_HOME && key != WXK_END) target = step > 0 ? 0 : last;
    target = ChoosableFrom(target, step);
    // Only captions lie that way, as with Up from row 1 below a caption in row 0, so the selection
    // stays. If there was none either, nothing happens.
    if (target < 0) target = before;
    if (target < 0) return;
    SetSelection(target);
    if (m_follow) ChooseRow(target);
}

}  // namespace vx::backstage
