/*
 * Edits the layout mode, two check boxes and the Word file format. The mode is held in m_layout
 * and changed by clicks, while the boxes and the format list hold their own values until
 * WriteValues collects them. A click on a mode also updates the value shared with the tables page,
 * before anything is stored.
 */
#include "COptionsLayoutFrame.h"

#include "PrefWordOptions.h"

namespace {

constexpr const char* kFormat = "kPrefConvertPDFToWordFormat";

// The row position is what gets stored and shared: 0 for layout, 1 for single column, 2 for exact.
// The tables page compares the shared number with PrefWordOptions::kExactLayout, so the order must
// agree with that constant.
constexpr PrefPage::RadioItem kLayouts[] = {
    {COptionsLayoutFrame::kLayoutId, "Efficiently editable (layout)", 1361, 142, 159},
    {COptionsLayoutFrame::kSingleColumnId, "Efficiently editable (single column)", 1362, 161, 160},
    {COptionsLayoutFrame::kExactId, "Exact layout", 1363, 162, 163},
};

// ReadChecks and WriteChecks both go through this table, so a box added here is loaded and saved
// alike.
constexpr PrefPage::CheckKey kChecks[] = {
    {COptionsLayoutFrame::kCustomSpacingId, "kPrefConvertPDFToWordLayoutCustom", true},
    {COptionsLayoutFrame::kRotateId, "kPrefConvertPDFToWordLayoutRotate", true},
};

}  // namespace

COptionsLayoutFrame::COptionsLayoutFrame(wxWindow* parent, PrefSharedValues& shared)
    : PrefPage(parent, "COptionsLayoutFrame", {"Error during initializing Layout panel",
                                               "Error during validation Layout panel"}),
      m_shared(shared)
{
}

void COptionsLayoutFrame::CreateControls()
{
    auto* column = new wxBoxSizer(wxVERTICAL);
    wxStaticBoxSizer* layout = AddGroup(column, "Page layout");
    AddRadios(layout, kLayouts);
    ApplyOnClick(AddCheck(layout, kCustomSpacingId, "Use custom character spacing to keep the source layout"));
    ApplyOnClick(AddCheck(layout, kRotateId, "Rotate pages automatically according to the text direction"));
    wxStaticBoxSizer* word = AddGroup(column, "Word");
    m_format = new wxChoice(word->GetStaticBox(), kFormatId);
    // The selected position is the stored format, 0 for .docx and 1 for .doc.
    AddItems(m_format, {"Word 2007 (.docx)", "Word 2003 (.doc)"});
    AddRow(word, "File format:", m_format);
    ApplyOnChoice(m_format);
    SetSizer(column);
    for (const RadioItem& item : kLayouts)
        FindWindow(item.id)->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { OnLayoutClicked(); });
}

void COptionsLayoutFrame::ReadValues(PrefCabinet& prefs)
{
    // Two cabinets are in play: the mode and the boxes live in the Word options, the file format
    // in the cabinet passed to the page. WriteValues must keep the same split, or values would not
    // be found again.
    const PrefCabinet options = PrefWordOptions::Cabinet();
    m_layout = options.GetInt(PrefWordOptions::kLayoutKey, 0);
    CheckRadio(kLayouts, m_layout);
    ReadChecks(options, kChecks);
    Select(m_format, prefs.GetInt(kFormat, 0));
}

void COptionsLayoutFrame::OnLayoutClicked()
{
    const int chosen = CheckedRadio(kLayouts);
    // Negative means that no button is checked. Choosing the current mode again does not enable
    // Apply.
    if (chosen < 0 || chosen == m_layout) return;
    m_layout = chosen;
    m_shared.wordLayout = chosen;
    EnableParentApply();
}

void COptionsLayoutFrame::WriteValues(PrefCabinet& prefs)
{
    PrefCabinet options = PrefWordOptions::Cabinet();
    options.PutInt(PrefWordOptions::kLayoutKey, m_layout, 0);
    WriteChecks(options, kChecks);
    PutChoice(prefs, kFormat, m_format, 0);
}
