/*
 * Shows a single check box, link conversion, and loads and stores it through a key table with one
 * row. The table form lets further options be added without touching ReadValues or WriteValues.
 */
#include "CVxPrefCreatePDFDlg_Publisher.h"

namespace {

constexpr PrefPage::CheckKey kKeys[] = {
    {CVxPrefCreatePDFDlg_Publisher::kConvertLinksId, "kPrefCreatePDFPublisherConvertLinks", true},
};

}  // namespace

void CVxPrefCreatePDFDlg_Publisher::CreateControls()
{
    auto* column = new wxBoxSizer(wxVERTICAL);
    wxStaticBoxSizer* group = AddGroup(column, "Microsoft Publisher");
    ApplyOnClick(AddCheck(group, kConvertLinksId, "Convert links"));
    SetSizer(column);
}

void CVxPrefCreatePDFDlg_Publisher::ReadValues(PrefCabinet& prefs)
{
    ReadChecks(prefs, kKeys);
}

void CVxPrefCreatePDFDlg_Publisher::WriteValues(PrefCabinet& prefs)
{
    StoreChecks(prefs, kKeys);
}
