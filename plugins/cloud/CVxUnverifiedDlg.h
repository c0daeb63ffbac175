// The account popup of an account whose e-mail address is not confirmed: the name and address,
// resend the confirmation, enter the password, log out (cookies kept), learn more.
#pragma once

#include "CVxAccountPopup.h"

class CVxUnverifiedDlg : public CVxAccountPopup {
public:
    static constexpr int kResendId = 1055;
    static constexpr int kEnterPasswordId = 1059;
    static constexpr int kLogOutId = 1108;
    static constexpr int kLearnMoreId = 1110;
    static constexpr int kNameId = 1112;
    static constexpr int kEmailId = 1113;

    CVxUnverifiedDlg(wxWindow* owner, CVeloxCloudService& service, CloudPlugInUi& ui);
};
