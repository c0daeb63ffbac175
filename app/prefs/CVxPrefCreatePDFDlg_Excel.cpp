/*
 * Shows four check boxes for converting workbooks and lets one table drive both loading and
 * storing them. An option takes two steps to add: a row in the table and a box with the same id in
 * CreateControls.
 */
#include "CVxPrefCreatePDFDlg_Excel.h"

namespace {

// Each row gives the box, its key and the value assumed while nothing is stored. Fitting the page
// size is the one option that starts switched off.
constexpr PrefPage::CheckKey kKeys[] = {
    {CVxPrefCreatePDFDlg_Excel::kConvertLinksId, "kPrefCreatePDFExcelConvertLinks", true},
    {CVxPrefCreatePDFDlg_Excel::kBookmarksId, "kPrefCreatePDFExcelBookmarks", true},
    {CVxPrefCreatePDFDlg_Excel::kFitPageId, "kPrefCreatePDFExcelOptimizePageLayout", false},
    {CVxPrefCreatePDFDlg_Excel::kAllSheetsId, "kPrefCreatePDFExcelIncludeAllSheets", true},
};

}  // namespace

void CVxPrefCreatePDFDlg_Excel::CreateControls()
{
    auto* column = new wxBoxSizer(wxVERTICAL);
    wxStaticBoxSizer* group = AddGroup(column, "Microsoft Excel");
    ApplyOnClick(AddCheck(group, kConvertLinksId, "Convert links"));
    ApplyOnClick(AddCheck(group, kBookmarksId, "Create a bookmark for each sheet"));
    ApplyOnClick(AddCheck(group, kFitPageId, "Fit the page size to the content"));
    ApplyOnClick(AddCheck(group, kAllSheetsId, "Include all sheets"));
    SetSizer(column);
}

void CVxPrefCreatePDFDlg_Excel::ReadValues(PrefCabinet& prefs)
{
    ReadChecks(prefs, kKeys);
}

void CVxPrefCreatePDFDlg_Excel::WriteValues(PrefCabinet& prefs)
{
    StoreChecks(prefs, kKeys);
}
