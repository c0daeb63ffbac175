/*
 * Offers two check boxes for the visual comparison and copies them to and from the comparison
 * cabinet through one key table. The cabinet's name is taken from the content comparison page, so
 * both pages keep their settings in the same place under different keys. The cabinet handed in by
 * the base page is not used.
 */
#include "CVxPrefCompareVisualDlg.h"

#include <wx/stattext.h>

#include "CVxPrefCompareContentDlg.h"
#include "ProgramStringIds.h"

namespace {

// Pairing here has its own key, apart from the content page's kPrefCompareContentPairPages, so the
// two comparisons can be set differently.
constexpr PrefPage::CheckKey kKeys[] = {
    {CVxPrefCompareVisualDlg::kPairPagesId, "kPrefCompareVisualPairPages", true},
    {CVxPrefCompareVisualDlg::kAnnotsId, "kPrefCompareVisCompInclAnnots", true},
};

}  // namespace

void CVxPrefCompareVisualDlg::CreateControls()
{
    auto* column = new wxBoxSizer(wxVERTICAL);
    wxStaticBoxSizer* group = AddGroup(column, "Image files");
    auto* description = new wxStaticText(group->GetStaticBox(), 1506,
                                         "Each document is captured as an image and compared pixel by pixel; visible "
                                         "differences are shown in a separate file.");
    description->Wrap(FromDIP(400));
    group->Add(description, 0, wxALL, FromDIP(4));
    ApplyOnClick(AddCheckWithHelp(group, kAnnotsId, "Include annotations", 1456, ProgramStringIds::kIncludeAnnotationsTitle,
                                  ProgramStringIds::kIncludeAnnotationsHelp));
    ApplyOnClick(AddCheckWithHelp(group, kPairPagesId, "Auto-pair pages", 1460, ProgramStringIds::kAutoMatchPagesTitle,
                                  ProgramStringIds::kAutoMatchPagesHelp));
    SetSizer(column);
}

void CVxPrefCompareVisualDlg::ReadValues(PrefCabinet&)
{
    // A temporary cabinet is enough, since it is needed only while the boxes are filled.
    ReadChecks(PrefCabinet(CVxPrefCompareContentDlg::kCabinet), kKeys);
}

void CVxPrefCompareVisualDlg::WriteValues(PrefCabinet&)
{
    // Must name the same cabinet as ReadValues, or the page would not show again what it stored.
    PrefCabinet compare(CVxPrefCompareContentDlg::kCabinet);
    WriteChecksEvenWhenAbsent(compare, kKeys);
}
