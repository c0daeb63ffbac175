// The Notifications page: extended tooltips, the explanatory header of dialogs and the
// messages of the info bar.
#pragma once

#include "PrefPage.h"

class CVxPrefInterface2Dlg : public PrefPage {
public:
    static constexpr int kExtendedTooltipsId = 1047;
    static constexpr int kDialogHeadersId = 1024;
    static constexpr int kSecuredId = 1126;
    static constexpr int kCertifiedId = 1127;
    static constexpr int kScannedId = 15171;
    static constexpr int kFormFieldsId = 1014;
    static constexpr int kJavaScriptId = 1213;
    static constexpr int kWebDavId = 1383;
    static constexpr int kFontEmbedId = 15170;

    explicit CVxPrefInterface2Dlg(wxWindow* parent) : PrefPage(parent, "CVxPrefInterface2Dlg", "Interface") {}

protected:
    void CreateControls() override;
    void ReadValues(PrefCabinet& prefs) override;
    void WriteValues(PrefCabinet& prefs) override;
};
