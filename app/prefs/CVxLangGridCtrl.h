// The Spell check page's list of dictionary languages: one row per language showing its display
// name, the default language's row in bold, the language code kept with each row.
#pragma once

#include <string>
#include <vector>

#include <wx/listctrl.h>

class CVxLangGridCtrl : public wxListCtrl {
public:
    CVxLangGridCtrl(wxWindow* parent, wxWindowID id);

    // The new row's index.
    int AddLanguage(const std::wstring& code, const std::wstring& displayName);
    // Rows outside the list are ignored.
    void SetRowBold(int row, bool bold);
    bool IsRowBold(int row) const;
    const std::wstring& Code(int row) const { return m_codes.at(static_cast<size_t>(row)); }
    int GetSelectedRow() const;
    int RowCount() const { return static_cast<int>(m_codes.size()); }

private:
    std::vector<std::wstring> m_codes;
    std::vector<bool> m_bold;
};
