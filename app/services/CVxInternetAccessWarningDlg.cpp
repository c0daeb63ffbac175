/*
 * Asks the user whether an address may be reached and returns the answer as the dialog's result.
 * The constructor builds the controls for the general question; OnInitDialog then rewords them
 * when IsFileAddress recognises a document address. Both allowing buttons end with IdOk, so the
 * caller must also read IsAlwaysAllowed to tell them apart.
 */
#include "CVxInternetAccessWarningDlg.h"
#include "Utf8.h"

#include <algorithm>
#include <cwctype>
#include <vector>

#include <wx/artprov.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>

#include "ProgramStringIds.h"
#include "Converters/QzText.h"
#include "model/ModuleState.h"
#include "ui/AccessKeys.h"
#include "ui/WrappedLabel.h"

namespace {

constexpr int kMessageWidth = 380;

}  // namespace

// The buttons are created in the order they are shown, which wxWidgets also uses as the tab order.
// Bytes that are not valid UTF-8 are replaced in the address shown.
CVxInternetAccessWarningDlg::CVxInternetAccessWarningDlg(const std::string& address, wxWindow* parent)
    : CQzDialog(parent, "Internet Access", true), m_address(vx::Utf8::ToWide(address, vx::Utf8Policy::Replace)),
      m_message(new wxStaticText(ClientArea(), kMessageId, wxEmptyString)),
      m_alwaysAllowButton(new wxButton(ClientArea(), kAlwaysAllowId, "Always Allow")),
      m_allowButton(new wxButton(ClientArea(), kAllowId, "Allow")),
      m_blockButton(new wxButton(ClientArea(), kBlockId, "Block"))
{
    auto* icon = new wxStaticBitmap(ClientArea(), kIconId, wxArtProvider::GetBitmap(wxART_WARNING, wxART_MESSAGE_BOX));
    auto* top = new wxBoxSizer(wxHORIZONTAL);
    top->Add(icon, 0, wxRIGHT, 12);
    top->Add(m_message, 1, wxEXPAND);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(m_alwaysAllowButton);
    buttons->AddStretchSpacer();
    buttons->Add(m_allowButton, 0, wxRIGHT, 6);
    buttons->Add(m_blockButton);
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(top, 1, wxEXPAND | wxALL, 12);
    column->Add(buttons, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 12);
    ClientArea()->SetSizer(column);
    m_alwaysAllowButton->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        // Set before the dialog ends, so the caller finds it as soon as IdOk is returned.
        m_alwaysAllow = true;
        EndDialog(IdOk);
    });
    m_allowButton->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { EndDialog(IdOk); });
    m_blockButton->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { EndDialog(IdCancel); });
}

bool CVxInternetAccessWarningDlg::IsFileAddress() const
{
    // Without this check size() - 4 would wrap around for a short address and substr would throw.
    if (m_address.size() < 4) return false;
    std::wstring ending = m_address.substr(m_address.size() - 4);
    std::transform(ending.begin(), ending.end(), ending.begin(), [](wchar_t c) { return std::towlower(c); });
    return ending == L".pdf" || ending == L".fdf";
}

void CVxInternetAccessWarningDlg::OnInitDialog()
{
    using vx::fw::ModuleState;
    if (IsFileAddress()) {
        m_allowButton->SetLabel(ModuleState::String(ProgramStringIds::kInternetOpenCaption));
        m_blockButton->SetLabel(ModuleState::String(ProgramStringIds::kInternetCancelCaption));
        m_alwaysAllowButton->Hide();
    }
    const int message = IsFileAddress() ? ProgramStringIds::kInternetOpenFileMessage : ProgramStringIds::kInternetConnectMessage;
    vx::fw::WrappedLabel::ShowSelectable(*m_message, ModuleState::FormatString(message, m_address.c_str()), FromDIP(kMessageWidth));
    std::vector<wxControl*> buttons;
    // Access keys are given after the labels are final and the hidden button is known, so they fit
    // the captions on screen and none goes to a button the user cannot see.
    for (wxButton* button : {m_alwaysAllowButton, m_allowButton, m_blockButton})
        if (button->IsShown()) buttons.push_back(button);
    vx::fw::AccessKeys::Give(buttons);
    // The refusing button has the focus, so a stray key press does not allow the access.
    m_blockButton->SetFocus();
}
