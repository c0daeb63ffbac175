#include "CVxUnregisteredDlg.h"

#include "CloudPlugInUi.h"

CVxUnregisteredDlg::CVxUnregisteredDlg(wxWindow* owner, CVeloxCloudService& service, CloudPlugInUi& ui)
    : CVxAccountPopup(owner, service, ui)
{
    wxFont title = GetFont().Larger().Larger();
    title.SetWeight(wxFONTWEIGHT_LIGHT);
    AddText(1146, L"Join Velox Cloud", title);
    AddText(1150, L"Share, sign and review your documents online.", GetFont());
    AddLink(kSignUpId, L"Sign up", "ZenitAvatarSignUp", [this] {
        Hide();
        Ui().LogIn(kCloudStartWithSignUp, L"", false);
    });
    AddLink(kLogInId, L"Log in", "ZenitAvatarLogin", [this] {
        Hide();
        Ui().LogIn(kCloudStartWithLogin, L"", false);
    });
    AddLink(kLearnMoreId, L"Learn more", "ZenitAvatarLearnMore", [this] { OpenPage(kCloudLearnMorePage); });
    Finish();
}
