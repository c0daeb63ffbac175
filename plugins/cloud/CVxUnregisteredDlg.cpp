/*
 * Fills the popup with fixed texts, as there is no account to read from. Sign up and log in both
 * lead to LogIn and differ only in the page it starts with.
 */
#include "CVxUnregisteredDlg.h"

#include "CloudFont.h"
#include "CloudImages.h"
#include "CloudPlugInUi.h"

CVxUnregisteredDlg::CVxUnregisteredDlg(wxWindow* owner, CVeloxCloudService& service, CloudPlugInUi& ui)
    : CVxAccountPopup(owner, service, ui)
{
    SetPicture(1117, CloudPicture(1103, kPictureSize));
    constexpr int kOfferHeight = 14;
    AddText(1146, L"Join Velox Cloud", CloudFontOfHeight(GetFont(), kTitleHeight, true));
    AddText(1150, L"Share, sign and review your documents online.", CloudFontOfHeight(GetFont(), kOfferHeight));
    AddLink(kSignUpId, L"Sign up", "ZenitAvatarSignUp", LinkKind::Action, [this] {
        // The popup hides itself before the login starts, so it does not stay open beside it.
        Hide();
        Ui().LogIn(kCloudStartWithSignUp, L"", false);
    });
    AddLink(kLogInId, L"Log in", "ZenitAvatarLogin", LinkKind::Action, [this] {
        Hide();
        Ui().LogIn(kCloudStartWithLogin, L"", false);
    });
    AddLink(kLearnMoreId, L"Learn more", "ZenitAvatarLearnMore",
            LinkKind::WebPage, [this] { OpenPage(kCloudLearnMorePage); });
    Finish(kLearnMoreId, 1116);
}
