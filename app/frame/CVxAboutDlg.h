// The About box: the product picture, the product name with the full program version, the rights notice, the maker
// with links to its home and support pages, and buttons for the legal notices and the licence.
#pragma once

#include "GUI/CQzDialog.h"

class CVxAboutDlg : public CQzDialog {
public:
    enum ControlId {
        kVersionId = 15030, kMakerId = 1044, kHomeLinkId = 1055, kSupportLinkId = 1056, kLegalId = 15127,
        kLicenceId = 15126, kPictureId = 15160, kFrameId = 1374,
    };
    static constexpr int kLegalNotices = 760;
    static constexpr int kLicence = 761;

    explicit CVxAboutDlg(wxWindow* parent);

    static std::wstring VersionLabel();

protected:
    void OnInitDialog() override;

private:
    void AddLink(wxWindow& parent, wxSizer& column, int id, const wchar_t* text, const wchar_t* linkId);
    void ShowDocument(int resource, const std::wstring& caption);
};
