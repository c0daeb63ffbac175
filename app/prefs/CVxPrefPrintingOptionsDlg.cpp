/*
 * Fills the page's controls from the preferences and writes them back, driven by tables that tie
 * control ids to keys. The two sizes take a longer path: m_lengths holds the lengths, the fields
 * show them, and m_typed marks a field whose number has yet to be taken over. CheckFields must run
 * before WriteValues, since it moves typed numbers into m_lengths, where WriteValues reads them.
 */
#include "CVxPrefPrintingOptionsDlg.h"

#include <set>

#include "ProgramStringIds.h"
#include "Utf8.h"
#include "Utilities/QzGuard.h"
#include "Utilities/QzUnit.h"
#include "VxTableCells.h"
#include "model/ModuleState.h"
#include "tables/CoreTable.h"
#include "tables/PDSysFontTable.h"

namespace {

constexpr const char* kSource = "CVxPrefPrintingOptionsDlg";
constexpr const char* kFontName = "kPrefCommentPrintFontName";
constexpr double kLargestInches = 10;
// The stored size is compared with this, as the summary's printer reads it.
constexpr double kCompareDefault = 72;

struct ListKey {
    int id;
    const char* key;
    ASInt32 defaultValue;
};

// The stored value is a position in the list that CreateControls fills, and so is the default.
// Margins default to 2, the third item, kMediumSize; the line style defaults to 1, kDashedLine.
// Reordering the items there would change what stored settings mean.
constexpr ListKey kLists[] = {
    {CVxPrefPrintingOptionsDlg::kHeaderSizeId, "kPrefCommentPrintHeaderFontSize", 1},
    {CVxPrefPrintingOptionsDlg::kTextSizeId, "kPrefCommentPrintTextFontSize", 1},
    {CVxPrefPrintingOptionsDlg::kSortingId, "kPrefCommentPrintSorting", 0},
    {CVxPrefPrintingOptionsDlg::kLineStyleId, "kPrefCommentPrintLineStyle", 1},
    {CVxPrefPrintingOptionsDlg::kMarginsId, "kPrefCommentPrintMargins", 2},
};

constexpr PrefPage::CheckKey kChecks[] = {
    {CVxPrefPrintingOptionsDlg::kDetailsId, "kPrefCommentPrintDetails", true},
    {CVxPrefPrintingOptionsDlg::kExcludePagesId, "kPrefCommentPrintExcludePages", false},
    {CVxPrefPrintingOptionsDlg::kBorderId, "kPrefCommentPrintPageBorder", true},
};

struct SizeKey {
    const char* key;
    const char* label;
    int fieldId;
    int spinId;
    int unitLabelId;
    double smallestInches;
};

// The row number also indexes m_sizes, m_unitLabels, m_lengths and m_typed, so they must all keep
// this order.
constexpr SizeKey kSizeKeys[CVxPrefPrintingOptionsDlg::kSizeCount] = {
    {"kPrefCommentPrintWidth", "Width:", CVxPrefPrintingOptionsDlg::kWidthId, 1278, 1273, 3},
    {"kPrefCommentPrintHeight", "Height:", CVxPrefPrintingOptionsDlg::kHeightId, 1277, 1274, 2},
};

struct FontNames {
    std::set<wxString> seen;
    wxArrayString names;
};

// Receives the FontNames of FillFonts as client. The set holds lower-cased names, so Arial and
// ARIAL give one entry in the spelling met first, while names keeps the order of enumeration. goOn
// is set last: if the body fails part way, 0 is returned.
ASBool FontComboEnumProc(PDSysFont font, void* client)
{
    ASBool goOn = 0;
    QZ_LOG_AND_GO_ON(kSource, "FontComboEnumProc", [&] {
        auto& names = *static_cast<FontNames*>(client);
        const Atom atom = VX_ENTRY(gPDSysFontHFT, PDSysFont_GetName)(font);
        const wxString name = vx::Utf8::ToWide(VX_ENTRY(gCoreHFT, Core_AtomToString)(atom), vx::Utf8Policy::Replace);
        if (!name.empty() && names.seen.insert(name.Lower()).second) names.names.Add(name);
        goOn = 1;
    });
    return goOn;
}

}  // namespace

CVxPrefPrintingOptionsDlg::CVxPrefPrintingOptionsDlg(wxWindow* parent, PrefSharedValues& shared)
    : PrefPage(parent, kSource, "Printing Options"), m_shared(shared)
{
}

void CVxPrefPrintingOptionsDlg::CreateControls()
{
    LogShowing();
    auto* column = new wxBoxSizer(wxVERTICAL);
    wxStaticBoxSizer* general = AddGroup(column, "General");
    AddList(general, kSortingId, "Sort comments by:",
        {ProgramStringIds::kSortByPageOrder, ProgramStringIds::kSortByAuthor, ProgramStringIds::kSortNewestFirst,
         ProgramStringIds::kSortOldestFirst, ProgramStringIds::kSortModifiedNewestFirst,
         ProgramStringIds::kSortModifiedOldestFirst, ProgramStringIds::kSortByType});
    auto* fonts = new wxChoice(general->GetStaticBox(), kFontId);
    AddRow(general, "Font:", fonts);
    ApplyOnChoice(fonts);
    AddList(general, kHeaderSizeId, "Header text size:",
        {ProgramStringIds::kSmallSize, ProgramStringIds::kMediumSize, ProgramStringIds::kLargeSize});
    AddList(general, kTextSizeId, "Body text size:",
        {ProgramStringIds::kSmallSize, ProgramStringIds::kMediumSize, ProgramStringIds::kLargeSize});
    AddList(general, kLineStyleId, "Line style:",
        {ProgramStringIds::kNoneChoice, ProgramStringIds::kDashedLine, ProgramStringIds::kSolidLine});
    AddList(general, kMarginsId, "Page margins:",
        {ProgramStringIds::kNoneChoice, ProgramStringIds::kSmallSize, ProgramStringIds::kMediumSize,
         ProgramStringIds::kLargeSize});
    ApplyOnClick(AddCheck(general, kDetailsId, "Print comment details (author, creation date and time)"));
    ApplyOnClick(AddCheck(general, kExcludePagesId, "Exclude pages without comments"));
    ApplyOnClick(AddCheck(general, kBorderId, "Add a border around the document page"));

    wxStaticBoxSizer* size = AddGroup(column, "Comment size");
    wxWindow* box = size->GetStaticBox();
    auto* sizes = new wxBoxSizer(wxHORIZONTAL);
    size->Add(sizes, 0, wxALL, FromDIP(4));
    for (int i = 0; i < kSizeCount; ++i) {
        const SizeKey& s = kSizeKeys[i];
        m_sizes[i] = std::make_unique<PrefNumberField>(box, s.fieldId, s.spinId, 0, kLargestInches * 72, 2);
        m_unitLabels[i] = new wxStaticText(box, s.unitLabelId, wxEmptyString);
        m_sizes[i]->Sizer()->Add(m_unitLabels[i], 0, wxALIGN_CENTER_VERTICAL | wxLEFT, FromDIP(4));
        sizes->Add(new wxStaticText(box, wxID_ANY, s.label), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, FromDIP(6));
        sizes->Add(m_sizes[i]->Sizer(), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, FromDIP(10));
        // The mark tells TakeTypedSizes to read this field; an unmarked field leaves its length
        // alone, however its display is rounded.
        m_sizes[i]->Field()->Bind(wxEVT_TEXT, [this, i](wxCommandEvent& event) {
            event.Skip();
            m_typed[i] = true;
        });
        ApplyOnEdit(m_sizes[i]->Field());
        m_sizes[i]->OnSpin([this, i] {
            m_typed[i] = true;
            EnableParentApply();
        });
    }
    SetSizer(column);

    // The unit may have changed on the Units and grid page while this page was hidden.
    Bind(wxEVT_SHOW, [this](wxShowEvent& event) {
        // The event comes on hiding as well as on showing, and both lead to UpdateUnits.
        event.Skip();
        if (IsInitialised()) UpdateUnits();
    });
}

void CVxPrefPrintingOptionsDlg::AddList(wxStaticBoxSizer* group, int id, const wxString& label,
                                        std::initializer_list<int> items)
{
    // The list is kept in no field; List finds it again by its id, which must be unique on the
    // page.
    auto* list = new wxChoice(group->GetStaticBox(), id);
    for (int item : items) list->Append(vx::fw::ModuleState::String(item));
    AddRow(group, label, list);
    ApplyOnChoice(list);
}

void CVxPrefPrintingOptionsDlg::ReadValues(PrefCabinet& prefs)
{
    for (const ListKey& l : kLists) Select(List(l.id), prefs.GetInt(l.key, l.defaultValue));
    FillFonts();
    const int stored = List(kFontId)->FindString(prefs.GetText(kFontName));
    // A stored font that is not in the list leaves the choice of FillFonts in place, and the next
    // Apply stores that choice.
    if (stored != wxNOT_FOUND) List(kFontId)->SetSelection(stored);
    ReadChecks(prefs, kChecks);
    m_unit = m_shared.defaultUnits;
    for (int i = 0; i < kSizeCount; ++i) {
        // A missing size reads as -1, and a negative one becomes kDefaultPoints, 216 points or 3
        // inches.
        const double points = prefs.GetDouble(kSizeKeys[i].key, -1);
        m_lengths[i].Load(points < 0 ? kDefaultPoints : points, m_unit);
    }
    ShowSizes();
}

// Expects an empty list, since the names are appended. Arial is preferred, then ArialMT, then the
// first font; with no fonts, chosen stays wxNOT_FOUND and nothing is selected.
void CVxPrefPrintingOptionsDlg::FillFonts()
{
    FontNames names;
    VX_ENTRY(gPDSysFontHFT, PDSysFont_Enum)(&FontComboEnumProc, &names);
    wxChoice* fonts = List(kFontId);
    fonts->Append(names.names);
    int chosen = fonts->FindString("Arial");
    if (chosen == wxNOT_FOUND) chosen = fonts->FindString("ArialMT");
    if (chosen == wxNOT_FOUND && !fonts->IsEmpty()) chosen = 0;
    fonts->SetSelection(chosen);
}

void CVxPrefPrintingOptionsDlg::ShowSizes()
{
    for (int i = 0; i < kSizeCount; ++i) {
        // With points as the unit, the width runs from 3 x 72 = 216 to 720 and the height from 144
        // to 720. The spin range takes whole numbers, so the casts drop any fraction.
        const double smallest = ConvertUnit(kQzUnitInch, kSizeKeys[i].smallestInches, m_unit);
        const double largest = ConvertUnit(kQzUnitInch, kLargestInches, m_unit);
        m_sizes[i]->Field()->SetInterval(smallest, largest);
        m_sizes[i]->SetSpinRange(static_cast<int>(smallest), static_cast<int>(largest));
        m_sizes[i]->SetValue(m_lengths[i].Shown());
        m_unitLabels[i]->SetLabel(GetUnitLabel(m_unit));
        // Cleared after SetValue, so that a text event raised by filling the field does not count
        // as typing.
        m_typed[i] = false;
    }
}

// An invalid number stays marked and leaves the length as it was, so a later call can take it once
// it is corrected.
void CVxPrefPrintingOptionsDlg::TakeTypedSizes()
{
    for (int i = 0; i < kSizeCount; ++i)
        if (m_typed[i] && m_sizes[i]->Field()->IsNumberValid()) {
            m_lengths[i].Edit(m_sizes[i]->GetValue());
            m_typed[i] = false;
        }
}

// Typed numbers are in the old unit, so they must be taken before m_unit changes. If the unit does
// change, ShowSizes refills both fields, and an invalid entry gives way to the last length taken.
void CVxPrefPrintingOptionsDlg::UpdateUnits()
{
    TakeTypedSizes();
    if (m_unit == m_shared.defaultUnits) return;
    m_unit = m_shared.defaultUnits;
    for (PrefGridLength& length : m_lengths) length.ChangeUnit(m_unit);
    ShowSizes();
    Layout();
}

bool CVxPrefPrintingOptionsDlg::CheckFields()
{
    // Height is checked before width, and the first failure ends the check. Once both pass,
    // UpdateUnits takes the typed numbers even if the unit is the same.
    for (int i = kSizeCount - 1; i >= 0; --i)
        if (!m_sizes[i]->Validate()) return false;
    UpdateUnits();
    return true;
}

void CVxPrefPrintingOptionsDlg::WriteValues(PrefCabinet& prefs)
{
    // A list with no selection leaves its stored value alone, and so does an empty font choice
    // below.
    for (const ListKey& l : kLists)
        if (List(l.id)->GetSelection() != wxNOT_FOUND) prefs.StoreInt(l.key, List(l.id)->GetSelection());
    if (!List(kFontId)->GetStringSelection().empty())
        prefs.StoreText(kFontName, List(kFontId)->GetStringSelection().ToStdWstring());
    StoreChecks(prefs, kChecks);
    for (int i = kSizeCount - 1; i >= 0; --i)
        prefs.PutDouble(kSizeKeys[i].key, m_lengths[i].Points(), kCompareDefault);
}
