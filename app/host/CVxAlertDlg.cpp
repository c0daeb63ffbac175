/*
 * Builds the alert dialog and keeps its result. The constructor makes the controls, hides the
 * buttons without a text, lays the rest out through ButtonRow and gives the access keys;
 * SetCheckBox makes the optional check box visible. Each button ends the dialog through Press,
 * which stores the button's number and the check box's state, so PressedButton and CheckBoxState
 * are to be read after the dialog has closed.
 */
#include "CVxAlertDlg.h"

#include <vector>

#include <wx/artprov.h>
#include <wx/sizer.h>

#include "ProgramStringIds.h"
#include "model/ModuleState.h"
#include "ui/AccessKeys.h"
#include "ui/WrappedLabel.h"

namespace {

constexpr int kMessageWidth = 360;
constexpr int kIconSize = 32;
constexpr int kGap = 12;

wxString TitleOf(const std::wstring& title)
{
    return title.empty() ? vx::fw::ModuleState::String(ProgramStringIds::kProductName) : title;
}

const char* ArtOf(ASInt32 iconType)
{
    switch (iconType) {
    case kAVAlertIconError: return wxART_ERROR;
    case kAVAlertIconWarning: return wxART_WARNING;
    case kAVAlertIconInformation: return wxART_INFORMATION;
    case kAVAlertIconQuestion: return wxART_QUESTION;
    default: return nullptr;
    }
}

}  // namespace

CVxAlertDlg::CVxAlertDlg(ASInt32 iconType, const std::wstring& message, const CVxAlertButtons::Texts& buttons,
                         const std::wstring& title, wxWindow* parent)
    : CQzDialog(parent, TitleOf(title), true),
      m_message(new wxStaticText(ClientArea(), kMessageId, wxEmptyString)),
      m_checkBox(new wxCheckBox(ClientArea(), kCheckBoxId, wxEmptyString))
{
    const int ids[CVxAlertButtons::kCount] = {kButton1Id, kButton2Id, kButton3Id};
    for (int i = 0; i < CVxAlertButtons::kCount; ++i) {
        m_buttons[i] = new wxButton(ClientArea(), ids[i], buttons[i]);
        // A button without a text is made too, so m_buttons holds no null. ButtonRow and
        // GiveAccessKeys go by IsShown, so this has to come before them.
        m_buttons[i]->Show(!buttons[i].empty());
        m_buttons[i]->Bind(wxEVT_BUTTON, [this, i](wxCommandEvent&) { Press(i + 1); });
    }
    m_checkBox->Hide();
    auto* top = new wxBoxSizer(wxHORIZONTAL);
    AddIcon(top, iconType);
    top->Add(m_message, 1, wxEXPAND);
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(top, 1, wxEXPAND | wxALL, kGap);
    column->Add(m_checkBox, 0, wxLEFT | wxRIGHT | wxBOTTOM, kGap);
    column->Add(ButtonRow(), 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, kGap);
    ClientArea()->SetSizer(column);
    vx::fw::WrappedLabel::ShowSelectable(*m_message, message, FromDIP(kMessageWidth));
    GiveAccessKeys();
}

void CVxAlertDlg::GiveAccessKeys()
{
    // Whoever wrote the texts (a string table, a plug-in, a caller), each button and the check box
    // answers a key of its own.
    std::vector<wxControl*> controls;
    for (wxButton* button : m_buttons)
        if (button->IsShown()) controls.push_back(button);
    if (m_checkBox->IsShown()) controls.push_back(m_checkBox);
    vx::fw::AccessKeys::Give(controls);
}

void CVxAlertDlg::AddIcon(wxSizer* row, ASInt32 iconType)
{
    const char* art = ArtOf(iconType);
    // An icon type without art leaves the message the full width of the row.
    if (!art) return;
    const wxBitmap icon = wxArtProvider::GetBitmap(art, wxART_MESSAGE_BOX, FromDIP(wxSize(kIconSize, kIconSize)));
    row->Add(new wxStaticBitmap(ClientArea(), kIconId, icon), 0, wxRIGHT, kGap);
}

wxSizer* CVxAlertDlg::ButtonRow()
{
    // With two buttons the places are {1, 2, -1}: place 0 gets a spacer and the buttons follow it.
    // With one button two spacers come first.
    std::array<bool, CVxAlertButtons::kCount> shown{};
    for (int i = 0; i < CVxAlertButtons::kCount; ++i) shown[i] = m_buttons[i]->IsShown();
    const std::array<int, CVxAlertButtons::kCount> places = CVxAlertButtons::Places(shown);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->AddStretchSpacer();
    for (int place = 0; place < CVxAlertButtons::kCount; ++place) {
        wxButton* standing = nullptr;
        for (int i = 0; i < CVxAlertButtons::kCount; ++i)
            if (places[i] == place) standing = m_buttons[i];
        // An empty place keeps its width, so the buttons stand where their places are.
        if (standing)
            row->Add(standing, 0, wxLEFT, kGap / 2);
        else
            row->AddSpacer(wxButton::GetDefaultSize(this).x + kGap / 2);
    }
    return row;
}

void CVxAlertDlg::SetCheckBox(const std::wstring& text, bool checked)
{
    m_checkBox->SetLabel(text);
    m_checkBox->SetValue(checked);
    m_checkBox->Show();
    // This state stays the result when the dialog is closed without a button, even if the user
    // changed the box.
    m_checkBoxState = checked;
    // The check box is shown only now and its text is new, so the keys of all shown controls are
    // given again.
    GiveAccessKeys();
}

void CVxAlertDlg::OnInitDialog()
{
    if (m_buttons[0]->IsShown()) {
        m_buttons[0]->SetDefault();
        m_buttons[0]->SetFocus();
    }
}

void CVxAlertDlg::OnOK()
{
    // With the first button hidden, Enter does nothing, as Press would report a button that is not
    // there.
    if (m_buttons[0]->IsShown()) Press(1);
}

void CVxAlertDlg::Press(int button)
{
    m_pressed = button;
    if (m_checkBox->IsShown()) m_checkBoxState = m_checkBox->GetValue();
    // Each button ends the dialog with IdOk; m_pressed alone tells which one it was.
    EndDialog(IdOk);
}
