// The warning the URL access policy shows when a document wants to reach a site that is not
// trusted: the user allows it once, always allows it (the site becomes trusted) or blocks it.
// For an address of a PDF or FDF file it asks to open the file instead, without "always".
#pragma once

#include <string>

#include <wx/button.h>
#include <wx/stattext.h>

#include "GUI/CQzDialog.h"

class CVxInternetAccessWarningDlg : public CQzDialog {
public:
    static constexpr int kIconId = 1046;
    static constexpr int kMessageId = 1045;
    static constexpr int kAlwaysAllowId = 1395;
    static constexpr int kAllowId = 1396;
    static constexpr int kBlockId = 1397;

    // The address as UTF-8 text.
    CVxInternetAccessWarningDlg(const std::string& address, wxWindow* parent);

    // After OK: whether the user chose "always allow".
    bool IsAlwaysAllowed() const { return m_alwaysAllow; }

protected:
    void OnInitDialog() override;

private:
    bool IsFileAddress() const;

    std::wstring m_address;
    bool m_alwaysAllow = false;
    wxStaticText* m_message;
    wxButton* m_alwaysAllowButton;
    wxButton* m_allowButton;
    wxButton* m_blockButton;
};
