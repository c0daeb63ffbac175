/*
 * Holds the rows in a vector whose index is also the toolkit's item number. Measuring and drawing
 * read the same row and have to agree on its layout. The mouse and key handlers pass every
 * candidate through IsChoosable before they select it or call a derived list's hook, which runs
 * inside EventGuard.
 */
#include "ui/CaptionListBox.h"

#include <wx/dc.h>
#include <wx/settings.h>

#include "model/EventGuard.h"
#include "ui/VisualTheme.h"

namespace vx::fw {

namespace {

constexpr int Margin = 4;
constexpr int SeparatorHeight = 7;

}  // namespace

CaptionListBox::CaptionListBox(wxWindow* parent, wxWindowID id, bool noSelection)
    : wxVListBox(parent, id, wxDefaultPosition, wxDefaultSize, wxWANTS_CHARS), m_noSelection(noSelection)
{
    Bind(wxEVT_LEFT_DOWN, &CaptionListBox::OnLeftDown, this);
    Bind(wxEVT_KEY_DOWN, &CaptionListBox::OnKeyDown, this);
}

int CaptionListBox::Append(Row row)
{
    m_rows.push_back(std::move(row));
    // Follows the push, because the toolkit may ask to measure or draw any row below this count.
    SetItemCount(m_rows.size());
    Refresh();
    return static_cast<int>(m_rows.size()) - 1;
}

int CaptionListBox::AddItem(const std::wstring& text, const std::wstring& description, int image)
{
    return Append({Kind::Item, text, description, image});
}

int CaptionListBox::AddCaption(const std::wstring& text) { return Append({Kind::Caption, text, L"", -1}); }
int CaptionListBox::AddSeparator() { return Append({Kind::Separator, L"", L"", -1}); }

bool CaptionListBox::IsChoosable(int index) const
{
    // The range check also turns away -1, which stands for no selection or a click below the last
    // row.
    return index >= 0 && index < static_cast<int>(m_rows.size()) && m_rows[index].kind == Kind::Item;
}

wxCoord CaptionListBox::OnMeasureItem(size_t n) const
{
    const Row& row = m_rows[n];
    if (row.kind == Kind::Separator) return SeparatorHeight;
    int lines = row.description.empty() ? 1 : 2;
    int imageHeight = row.image >= 0 ? m_images.CellSize().y : 0;
    // With a character height of 16, a description and a 24-pixel image, this is max(32, 24) + 8 =
    // 40. OnDrawItem relies on the same margin and line height.
    return std::max(lines * GetCharHeight(), imageHeight) + 2 * Margin;
}

// Empty, so the base class does not fill the selected row; OnDrawItem leaves that to the theme.
void CaptionListBox::OnDrawBackground(wxDC&, const wxRect&, size_t) const {}

void CaptionListBox::OnDrawItem(wxDC& dc, const wxRect& rect, size_t n) const
{
    const Row& row = m_rows[n];
    if (row.kind == Kind::Separator) {
        dc.SetPen(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW));
        dc.DrawLine(rect.x + Margin, rect.y + rect.height / 2, rect.GetRight() - Margin, rect.y + rect.height / 2);
        return;
    }
    wxFont font = GetFont();
    if (row.kind == Kind::Caption) font.MakeBold();
    dc.SetFont(font);
    const bool selected = IsSelected(n) && row.kind == Kind::Item;
    // The theme may name a text colour to suit its fill; without one the normal window text colour
    // is used.
    const std::optional<wxColour> text = VisualTheme::Current().FillListItem(dc, rect, selected && HasFocus(), selected);
    dc.SetTextForeground(text.value_or(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT)));
    int x = rect.x + Margin;
    if (wxBitmap image = m_images.Cell(row.image); image.IsOk()) {
        dc.DrawBitmap(image, x, rect.y + (rect.height - image.GetHeight()) / 2, true);
        x += image.GetWidth() + Margin;
    }
    dc.DrawText(row.text, x, rect.y + Margin);
    if (!row.description.empty()) {
        dc.SetFont(GetFont());
        dc.SetTextForeground(wxSystemSettings::GetColour(wxSYS_COLOUR_GRAYTEXT));
        dc.DrawText(row.description, x, rect.y + Margin + GetCharHeight());
    }
}

void CaptionListBox::OnLeftDown(wxMouseEvent& event)
{
    // The event is not skipped, so the toolkit's own click handling does not run, and focus and
    // selection are set here.
    SetFocus();
    int index = VirtualHitTest(event.GetPosition().y);
    if (!IsChoosable(index)) return;
    if (!m_noSelection) SetSelection(index);
    EventGuard::Run("framework\\CaptionListBox", [&] { OnClickItem(index); });
}

void CaptionListBox::OnKeyDown(wxKeyEvent& event)
{
    const int key = event.GetKeyCode();
    if ((key == WXK_RETURN || key == WXK_NUMPAD_ENTER) && IsChoosable(GetSelection())) {
        EventGuard::Run("framework\\CaptionListBox", [&] { OnReturnKey(GetSelection()); });
        return;
    }
    if (key == WXK_UP || key == WXK_DOWN) {
        const int step = key == WXK_UP ? -1 : 1;
        // Steps over rows that cannot be chosen: from item 2, with a separator at 3 and a caption
        // at 4, Down lands on 5. With no selection (-1) Down starts at row 0. If nothing choosable
        // follows, the selection stays.
        for (int i = GetSelection() + step; i >= 0 && i < static_cast<int>(m_rows.size()); i += step)
            if (IsChoosable(i)) {
                SetSelection(i);
                break;
            }
        return;
    }
    event.Skip();
}

}  // namespace vx::fw
