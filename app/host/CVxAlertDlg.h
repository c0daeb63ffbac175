// The program's alert: an icon, a message that wraps, up to three buttons kept to the right
// and an optional check box, each with an access key of its own. The result is the button pressed (1 to 3, counted in their
// places before they moved), 0 when the dialog was closed otherwise.
#pragma once

#include <array>
#include <string>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

#include "CVxAlertButtons.h"
#include "GUI/CQzDialog.h"

class CVxAlertDlg : public CQzDialog {
public:
    static constexpr int kIconId = 1040;
    static constexpr int kButton1Id = 1042;
    static constexpr int kButton2Id = 1043;
    static constexpr int kButton3Id = 1044;
    static constexpr int kMessageId = 1045;
    static constexpr int kCheckBoxId = 1223;

    // An empty title gives the product name.
    CVxAlertDlg(ASInt32 iconType, const std::wstring& message, const CVxAlertButtons::Texts& buttons,
                const std::wstring& title, wxWindow* parent);

    void SetCheckBox(const std::wstring& text, bool checked);

    int PressedButton() const { return m_pressed; }
    bool CheckBoxState() const { return m_checkBoxState; }

    // Enter presses the default button, the first one.
    void OnOK() override;

protected:
    void OnInitDialog() override;

private:
    void AddIcon(wxSizer* row, ASInt32 iconType);
    void GiveAccessKeys();
    wxSizer* ButtonRow();
    void Press(int button);

    std::array<wxButton*, CVxAlertButtons::kCount> m_buttons;
    wxStaticText* m_message;
    wxCheckBox* m_checkBox;
    int m_pressed = 0;
    bool m_checkBoxState = false;
};
