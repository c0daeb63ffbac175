/*
 * Builds the page from a table of four distances and moves values between the preferences, the
 * page's own lengths and the values shared with other pages. ReadValues loads the lengths and
 * ShowDistances puts them in the fields; text goes the other way only through TakeFields, which
 * both the field check and a change of unit call. WriteValues stores the lengths, not the field
 * text, so a number that TakeFields has not taken is not saved. m_typed marks the fields whose
 * text is newer than their length.
 */
#include "CVxPrefUnitsAndGridDlg.h"

#include <wx/clrpicker.h>

#include "ProgramStringIds.h"
#include "Converters/CCT2ASText.h"
#include "Utilities/QzGuard.h"
#include "VxTableCells.h"
#include "model/ModuleState.h"
#include "tables/ZevaDoriEntries.h"

namespace {

constexpr const char* kSource = "CVxPrefUnitsAndGridDlg";
constexpr const char* kUnits = "kPrefGeneralDefaultUnits";
constexpr const char* kLineColor = "kPrefGridLineColor";
constexpr const char* kSubdivision = "kPrefGridSubdivision";
constexpr const char* kShowGrid = "kPrefGridShow";
constexpr const char* kSnap = "kPrefGridSnapTo";
constexpr const char* kAlignmentTool = "kPrefGeneralUseTypeTextAlignmentTool";
constexpr double kLargest = 1000;

struct DistanceKey {
    const char* key;
    const char* label;
    // In points, as stored: the 72 of height and width is one inch.
    double defaultPoints;
    int fieldId;
    int spinId;
    int unitLabelId;
    int spinMaximum;
};

// The row number also indexes m_fields, m_unitLabels, m_lengths and m_typed. Raising
// kDistanceCount needs a row for each added distance, or the table ends in rows with a null key
// and label.
constexpr DistanceKey kDistances[CVxPrefUnitsAndGridDlg::kDistanceCount] = {
    {"kPrefGridHeight", "Height between lines:", 72, 1042, 1259, 1264, 1000},
    {"kPrefGridWidth", "Width between lines:", 72, 1012, 1260, 1265, 1000},
    {"kPrefGridLeftOffset", "Offset from the left edge:", 0, 1256, 1261, 1266, 10000},
    {"kPrefGridTopOffset", "Offset from the top edge:", 0, 1257, 1262, 1267, 10000},
};

}  // namespace

// The shared values are held by reference, so they must outlive the page.
CVxPrefUnitsAndGridDlg::CVxPrefUnitsAndGridDlg(wxWindow* parent, PrefSharedValues& shared)
    : PrefPage(parent, kSource, "Units and Grid"), m_shared(shared)
{
}

void CVxPrefUnitsAndGridDlg::CreateControls()
{
    LogShowing();
    auto* column = new wxBoxSizer(wxVERTICAL);
    wxStaticBoxSizer* units = AddGroup(column, "Units");
    m_units = new wxChoice(units->GetStaticBox(), kUnitsId);
    // The position in this list is itself the unit number kept in m_shared and in the preferences,
    // so reordering the items would change what stored numbers mean.
    AddItems(m_units, {"Millimetres", "Centimetres", "Points", "Inches"});
    AddRow(units, "Page and ruler units:", m_units);

    wxStaticBoxSizer* grid = AddGroup(column, "Layout grid");
    wxWindow* box = grid->GetStaticBox();
    ApplyOnClick(AddCheck(grid, kShowGridId, "Show the grid"));
    AddCheck(grid, kSnapId, "Snap to the grid")->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { OnSnapClicked(); });
    m_lineColor = new CQzDlgColorPicker(box, kLineColorId);
    m_lineColor->Init(CQzDlgColorPicker::kPlain);
    AddRow(grid, "Grid line colour:", m_lineColor);
    for (int i = 0; i < kDistanceCount; ++i) {
        const DistanceKey& d = kDistances[i];
        m_fields[i] = std::make_unique<PrefNumberField>(box, d.fieldId, d.spinId, 0, kLargest, 3);
        m_fields[i]->SetSpinRange(0, d.spinMaximum);
        m_unitLabels[i] = new wxStaticText(box, d.unitLabelId, wxEmptyString);
        m_fields[i]->Sizer()->Add(m_unitLabels[i], 0, wxALIGN_CENTER_VERTICAL | wxLEFT, FromDIP(4));
        AddRow(grid, d.label, m_fields[i]->Sizer());
        // The index is captured by value because the handler outlives the loop. Skipping the event
        // lets the field's other text handlers run as well.
        m_fields[i]->Field()->Bind(wxEVT_TEXT, [this, i](wxCommandEvent& event) {
            event.Skip();
            m_typed[i] = true;
        });
        ApplyOnEdit(m_fields[i]->Field());
        // A spin step marks the field just as typing does, so that TakeFields reads the new
        // number.
        m_fields[i]->OnSpin([this, i] {
            m_typed[i] = true;
            EnableParentApply();
        });
    }
    m_subdivision = new CQzDecimalNumberValidationCtrl(box, kSubdivisionId);
    m_subdivision->SetInterval(0, kLargest);
    m_subdivision->SetDecimals(0);
    m_subdivision->SetWholeNumbersOnly(true);
    AddRow(grid, "Subdivisions:", m_subdivision);
    ApplyOnEdit(m_subdivision);
    SetSizer(column);

    m_units->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { OnUnitsChange(); });
    m_lineColor->Bind(wxEVT_COLOURPICKER_CHANGED, [this](wxColourPickerEvent& event) {
        event.Skip();
        EnableParentApply();
    });
    // The General page may have changed snapping while this page was hidden.
    Bind(wxEVT_SHOW, [this](wxShowEvent& event) {
        event.Skip();
        if (event.IsShown()) Check(kSnapId)->SetValue(m_shared.snapToGrid);
    });
}

// The unit and snapping come from the shared values, which may already differ from the stored
// ones; the rest is read from the preferences.
void CVxPrefUnitsAndGridDlg::ReadValues(PrefCabinet& prefs)
{
    Select(m_units, m_shared.defaultUnits);
    m_lineColor->SetColorValue(prefs.GetInt(kLineColor, kDefaultLineColor));
    for (int i = 0; i < kDistanceCount; ++i)
        m_lengths[i].Load(prefs.GetDouble(kDistances[i].key, kDistances[i].defaultPoints), m_shared.defaultUnits);
    ShowDistances();
    m_subdivision->SetNumber(prefs.GetInt(kSubdivision, 0));
    // A stored number the control does not accept goes in as plain text, so the box still shows
    // what is stored.
    if (!m_subdivision->IsNumberValid()) m_subdivision->SetValue(std::to_wstring(prefs.GetInt(kSubdivision, 0)));
    Check(kShowGridId)->SetValue(prefs.GetBool(kShowGrid, false));
    Check(kSnapId)->SetValue(m_shared.snapToGrid);
}

void CVxPrefUnitsAndGridDlg::ShowDistances()
{
    for (int i = 0; i < kDistanceCount; ++i) {
        m_fields[i]->SetValue(m_lengths[i].Shown());
        m_unitLabels[i]->SetLabel(GetUnitLabel(m_shared.defaultUnits));
        // Cleared after SetValue, so that a text event raised by filling the field does not leave
        // it marked as typed.
        m_typed[i] = false;
    }
}

bool CVxPrefUnitsAndGridDlg::TakeFields()
{
    // An unmarked field keeps its length as it is instead of having it reread from the number on
    // show. It is still checked, and the first failure leaves the later fields untaken.
    for (int i = 0; i < kDistanceCount; ++i) {
        CQzDecimalNumberValidationCtrl& field = *m_fields[i]->Field();
        // A number is taken as typed, also one out of range: the range check then says so.
        if (m_typed[i] && field.IsNumberValid()) {
            // With a limit of 1000, a typed 1500 is stored here first and CheckText below then
            // returns false.
            m_lengths[i].Edit(field.GetNumber());
            m_typed[i] = false;
        }
        if (!field.CheckText()) return false;
    }
    return m_subdivision->CheckText();
}

// The typed numbers are in the old unit, so they are taken before the lengths change theirs.
// ShowDistances comes last because it needs both the new shared unit and the converted lengths.
void CVxPrefUnitsAndGridDlg::OnUnitsChange()
{
    // What was not taken is shown again from the page's values in the new unit.
    TakeFields();
    const int unit = m_units->GetSelection();
    if (unit == wxNOT_FOUND) return;
    m_shared.defaultUnits = unit;
    for (PrefGridLength& length : m_lengths) length.ChangeUnit(unit);
    ShowDistances();
    // The new unit labels may differ in width from the old ones.
    GetParent()->Layout();
    EnableParentApply();
}

// Turning snapping on while the type-text alignment tool is on asks first: yes turns the tool off,
// no unticks the box again. The shared value is read from the box only after that, so it holds the
// outcome of the question.
void CVxPrefUnitsAndGridDlg::OnSnapClicked()
{
    wxCheckBox* snap = Check(kSnapId);
    if (snap->GetValue() && m_shared.typeTextAlignmentTool)
        QZ_LOG_AND_GO_ON(kSource, "CVxPrefUnitsAndGridDlg::OnBnClickedPrefSnapToGridCheck", [&] {
            CCT2ASText question(vx::fw::ModuleState::String(ProgramStringIds::kSnapToGridQuestion).c_str());
            if (VX_ENTRY(gZevaDoriHFT, AVAlertConfirmW_Internal)(question.Get()))
                m_shared.typeTextAlignmentTool = false;
            else
                snap->SetValue(false);
        });
    m_shared.snapToGrid = snap->GetValue();
    EnableParentApply();
}

// The check also moves typed numbers into m_lengths, so it has to come before WriteValues for them
// to be saved.
bool CVxPrefUnitsAndGridDlg::CheckFields() { return TakeFields(); }

// The defaults given here for the colour, distances, subdivisions and grid display match those in
// ReadValues; change both together. The alignment tool is written too because the snapping
// question can turn it off.
void CVxPrefUnitsAndGridDlg::WriteValues(PrefCabinet& prefs)
{
    prefs.PutInt(kUnits, m_shared.defaultUnits, kQzUnitInch);
    prefs.PutInt(kLineColor, m_lineColor->GetColorValue(), kDefaultLineColor, true);
    for (int i = 0; i < kDistanceCount; ++i)
        prefs.PutDouble(kDistances[i].key, m_lengths[i].Points(), kDistances[i].defaultPoints);
    prefs.PutInt(kSubdivision, static_cast<ASInt32>(m_subdivision->GetNumber()), 0, true);
    prefs.PutBool(kShowGrid, Check(kShowGridId)->GetValue(), false);
    prefs.PutBool(kSnap, m_shared.snapToGrid, false);
    prefs.PutBool(kAlignmentTool, m_shared.typeTextAlignmentTool, true);
}
