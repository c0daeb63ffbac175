/*
 * Shows languages as rows of a single-column report list and keeps two vectors beside it, so that
 * row i, m_codes[i] and m_bold[i] describe the same language. Rows must be added through
 * AddLanguage: RowCount and the range checks count the codes, not the list's own items.
 */
#include "CVxLangGridCtrl.h"

CVxLangGridCtrl::CVxLangGridCtrl(wxWindow* parent, wxWindowID id)
    : wxListCtrl(parent, id, wxDefaultPosition, wxDefaultSize, wxLC_REPORT | wxLC_NO_HEADER | wxLC_SINGLE_SEL | wxBORDER_SUNKEN)
{
    AppendColumn("Text", wxLIST_FORMAT_LEFT, FromDIP(400));
}

int CVxLangGridCtrl::AddLanguage(const std::wstring& code, const std::wstring& displayName)
{
    // Inserting at the current item count puts the row last, which keeps its index equal to that
    // of the entries pushed next.
    const long row = InsertItem(GetItemCount(), displayName);
    m_codes.push_back(code);
    m_bold.push_back(false);
    return static_cast<int>(row);
}

void CVxLangGridCtrl::SetRowBold(int row, bool bold)
{
    if (row < 0 || row >= RowCount()) return;
    m_bold[static_cast<size_t>(row)] = bold;
    // Starts from the control's own font each time, so switching bold off restores the ordinary
    // look.
    wxFont font = GetFont();
    font.SetWeight(bold ? wxFONTWEIGHT_BOLD : wxFONTWEIGHT_NORMAL);
    SetItemFont(row, font);
    RefreshItem(row);
}

bool CVxLangGridCtrl::IsRowBold(int row) const
{
    return row >= 0 && row < RowCount() && m_bold[static_cast<size_t>(row)];
}

int CVxLangGridCtrl::GetSelectedRow() const
{
    // Gives -1 when no row is selected; Code would throw for that value, so callers test it first.
    return static_cast<int>(GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED));
}
