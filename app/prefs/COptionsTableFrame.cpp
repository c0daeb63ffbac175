/*
 * Edits the table detection setting, whose box is usable only when the shared layout is not the
 * exact one. That state is refreshed after the values are read and each time the page is shown,
 * since the shared layout can change in between. Values are read from and written to the Word
 * options cabinet.
 */
#include "COptionsTableFrame.h"

#include <wx/stattext.h>

#include "PrefWordOptions.h"

namespace {

constexpr PrefPage::CheckKey kKeys[] = {{COptionsTableFrame::kDetectId, "kPrefConvertPDFToWordTableDetection", true}};

}  // namespace

void COptionsTableFrame::CreateControls()
{
    auto* column = new wxBoxSizer(wxVERTICAL);
    wxStaticBoxSizer* group = AddGroup(column, "Tables");
    ApplyOnClick(AddCheck(group, kDetectId, "Detect tables and convert them"));
    auto* note = new wxStaticText(group->GetStaticBox(), wxID_ANY,
                                  "This option cannot be used with the exact layout mode, which lays all text out in "
                                  "text boxes.");
    note->Wrap(FromDIP(400));
    group->Add(note, 0, wxALL, FromDIP(4));
    SetSizer(column);
    // The layout may have changed on the page layout page while this page was hidden.
    Bind(wxEVT_SHOW, [this](wxShowEvent& event) {
        // Skipping lets other handlers see the show event too.
        event.Skip();
        if (event.IsShown()) UpdateEnabledState();
    });
}

void COptionsTableFrame::UpdateEnabledState()
{
    // Only the enabled state changes. The tick stays as it was, so WriteValues still stores the
    // user's choice while the box is disabled.
    Check(kDetectId)->Enable(m_shared.wordLayout != PrefWordOptions::kExactLayout);
}

void COptionsTableFrame::ReadValues(PrefCabinet&)
{
    ReadChecks(PrefWordOptions::Cabinet(), kKeys);
}

void COptionsTableFrame::WriteValues(PrefCabinet&)
{
    PrefCabinet options = PrefWordOptions::Cabinet();
    WriteChecks(options, kKeys);
}
