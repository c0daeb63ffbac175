/*
 * Edits one integer of the Word conversion options through three radio buttons. ReadValues loads
 * it into m_mode, a click changes m_mode and enables Apply, and WriteValues stores m_mode rather
 * than asking the buttons.
 */
#include "COptionsHeadersFrame.h"

#include "PrefWordOptions.h"

namespace {

constexpr const char* kHeaders = "kPrefConvertPDFToWordHeaders";

// A row's position is the stored value: 0 converts, 1 keeps as content, 2 removes. Reordering rows
// would change the meaning of saved settings; the control ids play no part in it.
constexpr PrefPage::RadioItem kModes[] = {
    {COptionsHeadersFrame::kConvertId, "Detect and convert back into headers and footers"},
    {COptionsHeadersFrame::kKeepAsContentId, "Do not detect (convert as normal page content)"},
    {COptionsHeadersFrame::kRemoveId, "Detect and remove"},
};

}  // namespace

void COptionsHeadersFrame::CreateControls()
{
    auto* column = new wxBoxSizer(wxVERTICAL);
    AddRadios(AddGroup(column, "Headers and footers"), kModes);
    SetSizer(column);
    for (const RadioItem& item : kModes)
        FindWindow(item.id)->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) {
            const int chosen = CheckedRadio(kModes);
            if (chosen < 0 || chosen == m_mode) return;
            m_mode = chosen;
            EnableParentApply();
        });
}

void COptionsHeadersFrame::ReadValues(PrefCabinet&)
{
    m_mode = PrefWordOptions::Cabinet().GetInt(kHeaders, 0);
    CheckRadio(kModes, m_mode);
}

void COptionsHeadersFrame::WriteValues(PrefCabinet&)
{
    PrefWordOptions::Cabinet().PutInt(kHeaders, m_mode, 0);
}
