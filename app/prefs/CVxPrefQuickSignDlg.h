// The Quick sign page: whether a quick signature is turned into black and white.
#pragma once

#include "PrefPage.h"

class CVxPrefQuickSignDlg : public PrefPage {
public:
    static constexpr int kConvertBWId = 1421;

    explicit CVxPrefQuickSignDlg(wxWindow* parent) : PrefPage(parent, "CVxPrefQuickSignDlg", "QuickSign") {}

protected:
    void CreateControls() override;
    void ReadValues(PrefCabinet& prefs) override;
    void WriteValues(PrefCabinet& prefs) override;
};
