// The account popup when nobody is signed in: sign up, log in, learn more.
#pragma once

#include "CVxAccountPopup.h"

class CVxUnregisteredDlg : public CVxAccountPopup {
public:
    static constexpr int kSignUpId = 1114;
    static constexpr int kLogInId = 1115;
    static constexpr int kLearnMoreId = 1118;

    CVxUnregisteredDlg(wxWindow* owner, CVeloxCloudService& service, CloudPlugInUi& ui);
};
