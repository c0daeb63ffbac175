// Edits the custom entries of the active document's information dictionary as a list of name and
// value rows; OK makes the document's custom entries exactly the rows and the array the caller
// gave (records of DocCustomProperty, which the caller owns) holds them afterwards.
#pragma once

#include <wx/button.h>
#include <wx/listctrl.h>
#include <wx/textctrl.h>

#include "GUI/CQzDialog.h"

class CQzArray;

class CVxDocPropCustomValueDlg : public CQzDialog {
public:
    enum ControlId { kValueId = 1067, kNameId = 1073, kAddId = 1074, kDeleteId = 1075, kListId = 1071 };

    CVxDocPropCustomValueDlg(CQzArray* properties, wxWindow* parent);

    // The first row whose name is exactly this, else -1.
    int FindItem(const std::wstring& name) const;
    void UpdateButtons();
    void AddItem();
    void DeleteItem();
    // The row's name and value into the edits; -1 empties them.
    void TakeRow(int row);

    void OnOK() override;

protected:
    void OnInitDialog() override;

private:
    void AttachHeader();
    // False when the user stays to finish a row typed in half.
    bool TakeTypedRow();
    void WriteRows();
    void OnListClick(wxMouseEvent& event);
    void OnCharHook(wxKeyEvent& event);
    std::wstring Cell(int row, int column) const;

    CQzArray* m_properties;
    wxTextCtrl* m_name;
    wxTextCtrl* m_value;
    wxButton* m_add;
    wxButton* m_delete;
    wxListCtrl* m_list;
};
