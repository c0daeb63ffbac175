// The plug-in manager's list: one row per plug-in with a check box (switched on), its picture,
// and its text: the title in bold, the whole description wrapped, and the web link, which opens
// on a click (PluginLink). The plug-in's name stays with its row.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <wx/bitmap.h>
#include <wx/checkbox.h>
#include <wx/scrolwin.h>
#include <wx/stattext.h>

class CVxPIMGridCtrl : public wxScrolledWindow {
public:
    CVxPIMGridCtrl(wxWindow* parent, wxWindowID id);

    // Runs when the user switches a row on or off.
    void OnChanged(std::function<void()> handler) { m_onChanged = std::move(handler); }
    void AddPlugin(const std::wstring& name, bool enabled, const wxBitmap& picture, const std::wstring& title,
                   const std::wstring& description, const std::wstring& link);

    int RowCount() const { return static_cast<int>(m_rows.size()); }
    const std::wstring& Name(int row) const { return m_rows.at(static_cast<size_t>(row)).name; }
    wxCheckBox* CheckBox(int row) const { return m_rows.at(static_cast<size_t>(row)).check; }
    wxStaticText* Title(int row) const { return m_rows.at(static_cast<size_t>(row)).title; }
    wxStaticText* Description(int row) const { return m_rows.at(static_cast<size_t>(row)).description; }
    // Null for a row without a link.
    wxStaticText* Link(int row) const { return m_rows.at(static_cast<size_t>(row)).link; }

private:
    struct Row {
        std::wstring name;
        wxCheckBox* check;
        wxStaticText* title;
        wxStaticText* description;
        wxStaticText* link;
    };

    wxStaticText* AddLink(wxSizer* lines, const std::wstring& link);

    std::vector<Row> m_rows;
    std::function<void()> m_onChanged;
};
