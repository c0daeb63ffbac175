/*
 * Builds the page's check boxes and colour pickers and moves their values to and from the
 * comparison cabinet by way of three constant tables. Each table row ties a control id to a key
 * and its default, and reading and writing walk the same tables, so the two directions stay in
 * step. CreateControls has to run first, because the values are reached through the controls' ids.
 * Clicks on the boxes and colour changes only enable Apply; storing happens in WriteValues.
 */
#include "CVxPrefCompareContentDlg.h"
#include "ProgramStringIds.h"

#include <wx/clrpicker.h>
#include <wx/stattext.h>

namespace {

constexpr const char* kSource = "CVxPrefCompareContentDlg";

// The colour counterpart of PrefPage::CheckKey: a picker's id, the key that stores its colour and
// the colour used while the key is absent.
struct ColourKey {
    int id;
    const char* key;
    ASInt32 defaultValue;
};

// Holds the pairing option as well as the three marking switches. An id listed here needs a check
// box made in CreateControls.
constexpr PrefPage::CheckKey kMarks[] = {
    {CVxPrefCompareContentDlg::kPairPagesId, "kPrefCompareContentPairPages", true},
    {CVxPrefCompareContentDlg::kMarkDeletedId, "kPrefCompareMarkDeleted", true},
    {CVxPrefCompareContentDlg::kMarkInsertedId, "kPrefCompareMarkInserted", true},
    {CVxPrefCompareContentDlg::kMarkReplacedId, "kPrefCompareMarkReplaced", true},
};

// The names differ from the labels on the page: missing goes with deleted objects, added with
// inserted ones and diff with replaced ones, as the AddMarking calls pair them.
constexpr ColourKey kColours[] = {
    {CVxPrefCompareContentDlg::kMissingColorId, "kPrefCompareMissingColor", 0x00C800C8},
    {CVxPrefCompareContentDlg::kAddedColorId, "kPrefCompareAddedColor", 0x0000C800},
    {CVxPrefCompareContentDlg::kDiffColorId, "kPrefCompareDiffColor", 0x00C80000},
};

constexpr PrefPage::CheckKey kIncludes[] = {
    {CVxPrefCompareContentDlg::kTextId, "kPrefCompareContCompInclText", true},
    {CVxPrefCompareContentDlg::kImagesId, "kPrefCompareContCompInclImage", true},
    {CVxPrefCompareContentDlg::kAnnotsId, "kPrefCompareContCompInclAnnots", true},
};

}  // namespace

CVxPrefCompareContentDlg::CVxPrefCompareContentDlg(wxWindow* parent) : PrefPage(parent, kSource, "Content Compare") {}

void CVxPrefCompareContentDlg::CreateControls()
{
    auto* column = new wxBoxSizer(wxVERTICAL);
    wxStaticBoxSizer* group = AddGroup(column, "Text documents");
    wxWindow* box = group->GetStaticBox();
    auto* description = new wxStaticText(box, 1504,
                                         "Compares the text, image and annotation content of two documents in a "
                                         "separate file and highlights the changes.");
    // Wrapping is fixed at 400 device-independent pixels, so the text does not widen the page to
    // one long line.
    description->Wrap(FromDIP(400));
    group->Add(description, 0, wxALL, FromDIP(4));
    group->Add(new wxStaticText(box, 1507, "Include:"), 0, wxLEFT | wxTOP, FromDIP(4));
    ApplyOnClick(AddCheckWithHelp(group, kTextId, "Text", 1457, ProgramStringIds::kCompareTextTitle,
                                  ProgramStringIds::kCompareTextHelp));
    ApplyOnClick(AddCheckWithHelp(group, kImagesId, "Images", 1458, ProgramStringIds::kCompareImagesTitle,
                                  ProgramStringIds::kCompareImagesHelp));
    ApplyOnClick(AddCheckWithHelp(group, kAnnotsId, "Annotations", 1459, ProgramStringIds::kCompareAnnotationsTitle,
                                  ProgramStringIds::kCompareAnnotationsHelp));
    group->Add(new wxStaticText(box, 1505, "Markup colours:"), 0, wxLEFT | wxTOP, FromDIP(4));
    AddMarking(group, kMarkDeletedId, "Deleted objects:", kMissingColorId);
    AddMarking(group, kMarkInsertedId, "Inserted objects:", kAddedColorId);
    AddMarking(group, kMarkReplacedId, "Replaced objects:", kDiffColorId);
    ApplyOnClick(AddCheckWithHelp(group, kPairPagesId, "Auto-pair pages", 1460, ProgramStringIds::kAutoMatchPagesTitle,
                                  ProgramStringIds::kAutoMatchPagesHelp));
    SetSizer(column);
}

// Puts one marking switch and its colour picker on a shared row. The two are independent: clearing
// the box leaves the picker enabled and its colour is still stored.
void CVxPrefCompareContentDlg::AddMarking(wxStaticBoxSizer* group, int checkId, const wxString& label, int pickerId)
{
    wxWindow* box = group->GetStaticBox();
    auto* check = new wxCheckBox(box, checkId, label);
    auto* picker = new CQzDlgColorPicker(box, pickerId);
    picker->Init(CQzDlgColorPicker::kPlain);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(check, 1, wxALIGN_CENTER_VERTICAL | wxRIGHT, FromDIP(8));
    row->Add(picker, 0, wxALIGN_CENTER_VERTICAL);
    group->Add(row, 0, wxEXPAND | wxALL, FromDIP(4));
    ApplyOnClick(check);
    picker->Bind(wxEVT_COLOURPICKER_CHANGED, [this](wxColourPickerEvent& event) {
        // Skipping lets further handlers of the colour event run as well, as this one only needs
        // to notice the change.
        event.Skip();
        EnableParentApply();
    });
}

// The cabinet passed in is left unused, because these keys live in a cabinet of their own, opened
// here by name.
void CVxPrefCompareContentDlg::ReadValues(PrefCabinet&)
{
    const PrefCabinet compare(kCabinet);
    ReadChecks(compare, kMarks);
    for (const ColourKey& c : kColours) Picker(c.id)->SetColorValue(compare.GetInt(c.key, c.defaultValue));
    ReadChecks(compare, kIncludes);
}

void CVxPrefCompareContentDlg::WriteValues(PrefCabinet&)
{
    PrefCabinet compare(kCabinet);
    WriteChecksEvenWhenAbsent(compare, kMarks);
    // The default handed over must be the one ReadValues uses, hence the shared table. The last
    // argument asks for the key to be written even when it is not stored yet.
    for (const ColourKey& c : kColours) compare.PutInt(c.key, Picker(c.id)->GetColorValue(), c.defaultValue, true);
    WriteChecksEvenWhenAbsent(compare, kIncludes);
}
