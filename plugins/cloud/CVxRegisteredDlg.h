// The account popup of a confirmed account: picture, name, address, account type and workflows
// left, log out (cookies cleared), manage, upgrade and learn more.
#pragma once

#include <string>

#include "CVxAccountPopup.h"

class CVxRegisteredDlg : public CVxAccountPopup {
public:
    static constexpr int kNameId = 1120;
    static constexpr int kTypeId = 1121;
    static constexpr int kManageId = 1122;
    static constexpr int kUpgradeId = 1123;
    static constexpr int kLearnMoreId = 1124;
    static constexpr int kLogOutId = 1126;
    static constexpr int kWorkflowsId = 1127;
    static constexpr int kEmailId = 1128;

    CVxRegisteredDlg(wxWindow* owner, CVeloxCloudService& service, CloudPlugInUi& ui);

    // "%s account" with the display word of the type (exact, case-sensitive names).
    static std::wstring TypeLine(const std::wstring& type);
};
