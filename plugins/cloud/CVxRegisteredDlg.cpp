/*
 * Fills the popup with the account's details, which are read from the service once, in the
 * constructor; later changes do not reach the labels by themselves. The order of the calls is the
 * order on the screen, and Finish comes last because it looks for the learn-more link.
 */
#include "CVxRegisteredDlg.h"

#include "CloudFont.h"
#include "cloud/Common/CVeloxCloudService.h"

std::wstring CVxRegisteredDlg::TypeLine(const std::wstring& type)
{
    static const std::pair<const wchar_t*, const wchar_t*> kWords[] = {
        {L"BASIC", L"Basic"}, {L"BASICPLUS", L"Basic Plus"}, {L"PREMIUM", L"Premium"}, {L"TEAM", L"Team"},
        {L"ENTERPRISE", L"Enterprise"}};
    // A type not in the list is shown as it came: "TEAM" gives "Team account", while "team" stays
    // "team account".
    std::wstring word = type;
    for (const auto& [name, shown] : kWords)
        if (type == name) word = shown;
    return word + L" account";
}

CVxRegisteredDlg::CVxRegisteredDlg(wxWindow* owner, CVeloxCloudService& service, CloudPlugInUi& ui)
    : CVxAccountPopup(owner, service, ui)
{
    const wxImage& avatar = service.GetAvatarIcon(true);
    if (avatar.IsOk()) SetPicture(1119, wxBitmap(avatar));
    AddText(kNameId, service.GetName(), CloudFontOfHeight(GetFont(), kNameHeight, true));
    AddText(kEmailId, service.GetEmail(), GetFont());
    AddText(kTypeId, TypeLine(service.GetAccountType()), GetFont().Bold());
    wxStaticText* workflows = AddText(kWorkflowsId, wxString(), GetFont().Italic());
    const int count = service.GetWorkflowCount();
    workflows->SetLabel(wxString::Format(L"(%d %s)", count, L"workflows remaining this month"));
    // A count of 12 reads "(12 workflows remaining this month)"; a negative one is no number to
    // show, so the line is hidden.
    workflows->Show(count >= 0);
    AddLink(kLogOutId, L"Log out", "ZenitAvatarLogout", LinkKind::Action, [this] { LogOut(true); });
    AddLink(kManageId, L"Manage account", "ZenitAvatarManageAccount",
            LinkKind::WebPage, [this] { OpenPage(kCloudAccountPage); });
    AddLink(kUpgradeId, L"Upgrade account", "ZenitAvatarUpgrade",
            LinkKind::WebPage, [this] { OpenPage(kCloudUpgradePage); });
    const std::wstring& type = service.GetAccountType();
    // Hidden before Finish works out the size, so the link leaves no gap in the column.
    if (type == L"ENTERPRISE" || type == L"TEAM") FindWindow(kUpgradeId)->Hide();
    AddLink(kLearnMoreId, L"Learn more", "ZenitAvatarLearnMore",
            LinkKind::WebPage, [this] { OpenPage(kCloudLearnMorePage); });
    Finish(kLearnMoreId, 1125);
}
