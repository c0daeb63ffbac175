/*
 * Fills the popup with the name and address of the unconfirmed account and the ways to go on. The
 * links that resend the e-mail or ask for the password hide the popup and then hand over to the
 * service or the plug-in's login.
 */
#include "CVxUnverifiedDlg.h"

#include "cloud/Common/CVeloxCloudService.h"
#include "CloudFont.h"
#include "CloudImages.h"
#include "CloudPlugInUi.h"

CVxUnverifiedDlg::CVxUnverifiedDlg(wxWindow* owner, CVeloxCloudService& service, CloudPlugInUi& ui)
    : CVxAccountPopup(owner, service, ui)
{
    SetPicture(1111, CloudPicture(1102, kPictureSize));
    AddText(kNameId, service.GetName(), CloudFontOfHeight(GetFont(), kNameHeight, true));
    AddText(kEmailId, service.GetEmail(), GetFont());
    AddText(1147, L"Unverified account", GetFont().Bold());
    AddText(1148, L"Please confirm your account and set a password.", GetFont().Italic());
    AddLink(kResendId, L"Send the confirmation e-mail again", "ZenitAvatarResendVerification",
            LinkKind::Action, [this] {
        // Hidden first, so the popup is out of the way when the activation dialog comes up.
        Hide();
        Service().ShowActivateAccountDialog(false);
    });
    AddLink(kEnterPasswordId, L"Enter your password", "ZenitAvatarEnterPwd", LinkKind::Action, [this] {
        Hide();
        Ui().LogIn(kCloudStartWithLogin, L"", false);
    });
    // No Hide() is needed here, because the base's LogOut hides the popup itself.
    AddLink(kLogOutId, L"Log out", "ZenitAvatarLogout", LinkKind::Action, [this] { LogOut(false); });
    AddLink(kLearnMoreId, L"Learn more", "ZenitAvatarLearnMore",
            LinkKind::WebPage, [this] { OpenPage(kCloudLearnMorePage); });
    Finish(kLearnMoreId, 1109);
}
