// The Visual Compare page: whether the pixel comparison of page images includes annotations and
// pairs pages. Its keys live in the cabinet "kComparePDFSettings"; a key not stored yet is written.
#pragma once

#include "PrefPage.h"

class CVxPrefCompareVisualDlg : public PrefPage {
public:
    static constexpr int kAnnotsId = 1423;
    static constexpr int kPairPagesId = 1508;

    explicit CVxPrefCompareVisualDlg(wxWindow* parent) : PrefPage(parent, "CVxPrefCompareVisualDlg", "Visual Compare")
    {
    }

protected:
    void CreateControls() override;
    void ReadValues(PrefCabinet& prefs) override;
    void WriteValues(PrefCabinet& prefs) override;
};
