/*
 * Builds five check boxes and moves their values to and from the preferences. Reading and writing
 * share kKeys, which pairs a box with its stored key by id and not by position.
 */
#include "CVxPrefMeasureDlg.h"

namespace {

using Page = CVxPrefMeasureDlg;

// The rows need not follow the order on the page. The last field is the default: with nothing
// stored, snapping is on and the hint is shown.
constexpr PrefPage::CheckKey kKeys[] = {
    {Page::kEndpointsId, "kPrefMeasureEndpoints", true},
    {Page::kMidpointsId, "kPrefMeasureMidpoints", true},
    {Page::kPathsId, "kPrefMeasurePaths", true},
    {Page::kIntersectionsId, "kPrefMeasureIntersections", true},
    {Page::kNoTwoPointsHintId, "kPrefMeasureDoNotShowSTPMessage", false},
};

}  // namespace

void CVxPrefMeasureDlg::CreateControls()
{
    auto* column = new wxBoxSizer(wxVERTICAL);
    wxStaticBoxSizer* calibration = AddGroup(column, "Calibration options");
    ApplyOnClick(AddCheck(calibration, kNoTwoPointsHintId, "Do not show the message about selecting two points"));
    wxStaticBoxSizer* snap = AddGroup(column, "Snap");
    ApplyOnClick(AddCheck(snap, kEndpointsId, "Snap to end points"));
    ApplyOnClick(AddCheck(snap, kPathsId, "Snap to paths"));
    ApplyOnClick(AddCheck(snap, kMidpointsId, "Snap to midpoints"));
    ApplyOnClick(AddCheck(snap, kIntersectionsId, "Snap to intersections"));
    SetSizer(column);
}

void CVxPrefMeasureDlg::ReadValues(PrefCabinet& prefs)
{
    ReadChecks(prefs, kKeys);
}

void CVxPrefMeasureDlg::WriteValues(PrefCabinet& prefs)
{
    WriteChecks(prefs, kKeys);
}
