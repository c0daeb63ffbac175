/*
 * Offers three check boxes, handled through a key table, and a layout list whose selected position
 * is itself the stored value. Loading and storing each treat the boxes first and the list after
 * them, with the same defaults in both directions.
 */
#include "CVxPrefCreatePDFDlg_PowerPoint.h"

namespace {

constexpr const char* kLayout = "kPrefCreatePDFPowerPointLayout";

constexpr PrefPage::CheckKey kKeys[] = {
    {CVxPrefCreatePDFDlg_PowerPoint::kConvertLinksId, "kPrefCreatePDFPowerPointConvertLinks", true},
    {CVxPrefCreatePDFDlg_PowerPoint::kBookmarksId, "kPrefCreatePDFPowerPointBookmarks", true},
    {CVxPrefCreatePDFDlg_PowerPoint::kFrameSlidesId, "kPrefCreatePDFPowerPointFrameSlides", true},
};

}  // namespace

void CVxPrefCreatePDFDlg_PowerPoint::CreateControls()
{
    auto* column = new wxBoxSizer(wxVERTICAL);
    wxStaticBoxSizer* group = AddGroup(column, "Microsoft PowerPoint");
    ApplyOnClick(AddCheck(group, kConvertLinksId, "Convert links"));
    ApplyOnClick(AddCheck(group, kBookmarksId, "Create a bookmark for each slide"));
    ApplyOnClick(AddCheck(group, kFrameSlidesId, "Frame slides"));
    m_layout = new wxChoice(group->GetStaticBox(), kLayoutId);
    // The stored number is the item's position: 0 for a single slide, 1 for two, 2 for six and 3
    // for notes. Reordering the items would give saved settings another meaning.
    AddItems(m_layout, {"Single slide", "Two slides", "Six slides", "Notes"});
    AddRow(group, "Layout:", m_layout);
    ApplyOnChoice(m_layout);
    SetSizer(column);
}

void CVxPrefCreatePDFDlg_PowerPoint::ReadValues(PrefCabinet& prefs)
{
    ReadChecks(prefs, kKeys);
    // The fallback 0, a single slide, must match the default passed to PutChoice in WriteValues.
    Select(m_layout, prefs.GetInt(kLayout, 0));
}

void CVxPrefCreatePDFDlg_PowerPoint::WriteValues(PrefCabinet& prefs)
{
    WriteChecks(prefs, kKeys);
    PutChoice(prefs, kLayout, m_layout, 0);
}
