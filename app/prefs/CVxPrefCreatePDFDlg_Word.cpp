/*
 * Offers link and bookmark conversion as two check boxes that are loaded and stored through one
 * key table. The ids in the table must match the boxes made in CreateControls; both options count
 * as on while their keys are absent.
 */
#include "CVxPrefCreatePDFDlg_Word.h"

namespace {

constexpr PrefPage::CheckKey kKeys[] = {
    {CVxPrefCreatePDFDlg_Word::kConvertLinksId, "kPrefCreatePDFWordConvertLinks", true},
    {CVxPrefCreatePDFDlg_Word::kBookmarksId, "kPrefCreatePDFWordBookmarks", true},
};

}  // namespace

void CVxPrefCreatePDFDlg_Word::CreateControls()
{
    auto* column = new wxBoxSizer(wxVERTICAL);
    wxStaticBoxSizer* group = AddGroup(column, "Microsoft Word");
    ApplyOnClick(AddCheck(group, kConvertLinksId, "Convert links"));
    ApplyOnClick(AddCheck(group, kBookmarksId, "Convert headings to bookmarks"));
    SetSizer(column);
}

void CVxPrefCreatePDFDlg_Word::ReadValues(PrefCabinet& prefs)
{
    ReadChecks(prefs, kKeys);
}

void CVxPrefCreatePDFDlg_Word::WriteValues(PrefCabinet& prefs)
{
    StoreChecks(prefs, kKeys);
}
