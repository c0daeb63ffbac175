/*
 * Shows one check box and carries its value to and from the preferences: the id links the box made
 * in CreateControls to its row in kKeys, which reading and writing share.
 */
#include "CVxPrefJavaScriptDlg.h"

namespace {

constexpr PrefPage::CheckKey kKeys[] = {{CVxPrefJavaScriptDlg::kDisableId, "kPrefDisableJavaScript", false}};

}  // namespace

void CVxPrefJavaScriptDlg::CreateControls()
{
    auto* column = new wxBoxSizer(wxVERTICAL);
    wxStaticBoxSizer* group = AddGroup(column, "JavaScript");
    ApplyOnClick(AddCheck(group, kDisableId, "Disable JavaScript"));
    SetSizer(column);
}

void CVxPrefJavaScriptDlg::ReadValues(PrefCabinet& prefs)
{
    ReadChecks(prefs, kKeys);
}

void CVxPrefJavaScriptDlg::WriteValues(PrefCabinet& prefs)
{
    WriteChecks(prefs, kKeys);
}
