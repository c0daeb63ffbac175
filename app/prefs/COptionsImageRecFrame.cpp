/*
 * Edits the image anchoring value of the Word conversion options. The value travels from the
 * options cabinet into m_anchoring, changes there on a click, and goes back when the page is
 * written. The cabinet passed to the page is not used.
 */
#include "COptionsImageRecFrame.h"

#include <wx/stattext.h>

#include "PrefWordOptions.h"

namespace {

constexpr const char* kImageRec = "kPrefConvertPDFToWordImageRec";

// Positions are the stored values, from 0 for automatic to 3 for inline only, so a new choice
// belongs at the end.
constexpr PrefPage::RadioItem kModes[] = {
    {COptionsImageRecFrame::kAutomaticId, "Anchor automatically", 1362, 164, 165},
    {COptionsImageRecFrame::kParagraphId, "Anchor to the paragraph", 1363, 166, 167},
    {COptionsImageRecFrame::kPageId, "Anchor to the page", 1364, 168, 170},
    {COptionsImageRecFrame::kInlineId, "Convert inline images only", 1365, 694, 695},
};

}  // namespace

void COptionsImageRecFrame::CreateControls()
{
    auto* column = new wxBoxSizer(wxVERTICAL);
    wxStaticBoxSizer* group = AddGroup(column, "Images");
    AddRadios(group, kModes);
    auto* note = new wxStaticText(group->GetStaticBox(), wxID_ANY,
                                  "The single-column mode converts inline images and removes the others.");
    // A static text does not break lines by itself. FromDIP scales the width: at 150% on Windows,
    // 400 becomes 600 pixels.
    note->Wrap(FromDIP(400));
    group->Add(note, 0, wxALL, FromDIP(4));
    SetSizer(column);
    // AddRadios must have run before this loop, because FindWindow finds only existing controls.
    for (const RadioItem& item : kModes)
        FindWindow(item.id)->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) {
            const int chosen = CheckedRadio(kModes);
            if (chosen < 0 || chosen == m_anchoring) return;
            m_anchoring = chosen;
            EnableParentApply();
        });
}

void COptionsImageRecFrame::ReadValues(PrefCabinet&)
{
    m_anchoring = PrefWordOptions::Cabinet().GetInt(kImageRec, 0);
    CheckRadio(kModes, m_anchoring);
}

void COptionsImageRecFrame::WriteValues(PrefCabinet&)
{
    PrefWordOptions::Cabinet().PutInt(kImageRec, m_anchoring, 0);
}
