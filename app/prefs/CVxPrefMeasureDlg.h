// The Measure page: what the measuring tools snap to, and whether their hint about choosing
// two points is shown.
#pragma once

#include "PrefPage.h"

class CVxPrefMeasureDlg : public PrefPage {
public:
    static constexpr int kEndpointsId = 1381;
    static constexpr int kMidpointsId = 1439;
    static constexpr int kPathsId = 1423;
    static constexpr int kIntersectionsId = 1440;
    static constexpr int kNoTwoPointsHintId = 1441;

    explicit CVxPrefMeasureDlg(wxWindow* parent) : PrefPage(parent, "CVxPrefMeasureDlg", "Measure") {}

protected:
    void CreateControls() override;
    void ReadValues(PrefCabinet& prefs) override;
    void WriteValues(PrefCabinet& prefs) override;
};
