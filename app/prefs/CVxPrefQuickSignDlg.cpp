/*
 * Builds a page with one check box and moves its value to and from the preferences through a
 * single table row, so that reading and writing share the same id and key.
 */
#include "CVxPrefQuickSignDlg.h"

namespace {

constexpr PrefPage::CheckKey kKeys[] = {{CVxPrefQuickSignDlg::kConvertBWId, "kPrefQuickSignConvertBW", true}};

}  // namespace

void CVxPrefQuickSignDlg::CreateControls()
{
    auto* column = new wxBoxSizer(wxVERTICAL);
    wxStaticBoxSizer* group = AddGroup(column, "Quick sign");
    ApplyOnClick(AddCheck(group, kConvertBWId, "Convert quick signatures to black-and-white signatures"));
    SetSizer(column);
}

void CVxPrefQuickSignDlg::ReadValues(PrefCabinet& prefs)
{
    ReadChecks(prefs, kKeys);
}

void CVxPrefQuickSignDlg::WriteValues(PrefCabinet& prefs)
{
    WriteChecks(prefs, kKeys);
}
