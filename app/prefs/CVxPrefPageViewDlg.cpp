/*
 * Edits the default page layout, zoom and drawing choices. Reading fills the controls, then
 * AfterRead shows or hides the facing-pages row to suit the layout, as a later layout choice does
 * again. The zoom is free text, so ValidateZoomField checks it when the field is left and when
 * Enter is pressed in it, before WriteValues stores it. The line-weight choice also goes to the
 * core's rendering preferences.
 */
#include "CVxPrefPageViewDlg.h"

#include <string>
#include <vector>

#include "GUI/QzHostServices.h"
#include "PrefZoomText.h"
#include "ProgramStringIds.h"
#include "VxTableCells.h"
#include "model/ModuleState.h"
#include "tables/PDModelTable.h"

namespace {

constexpr const char* kPageLayout = "kPrefGeneralDefaultPageView";
constexpr const char* kZoom = "kPrefGeneralDefaultZoom";
constexpr const char* kFacingPages = "kPrefPageViewFacingPagesDefault";
// These are positions in the page layout list, so they must follow the order of the entries added
// in CreateControls.
constexpr int kContinuousFacing = 4;
constexpr int kFacing = 3;

constexpr PrefPage::CheckKey kChecks[] = {
    {CVxPrefPageViewDlg::kIgnoreRotationsId, "kPrefGeneralIgnorePageRotations", true},
    {CVxPrefPageViewDlg::kIgnoreLineWeightsId, "kPrefPageViewIgnoreLineWeights", false},
};

// The core draws every line at its thinnest from now on.
void SetCoreIgnoresLineWeights(bool ignore)
{
    // The current settings are fetched first and one field is changed, so the core's other
    // rendering preferences survive the write.
    PDRenderingPrefs prefs;
    VX_ENTRY(gPDModelHFT, PDModel_GetRenderingPrefs)(&prefs);
    prefs.ignoreLineWeights = ignore ? 1 : 0;
    VX_ENTRY(gPDModelHFT, PDModel_SetRenderingPrefs)(&prefs);
}

}  // namespace

void CVxPrefPageViewDlg::CreateControls()
{
    auto* column = new wxBoxSizer(wxVERTICAL);
    wxStaticBoxSizer* view = AddGroup(column, "Default view");
    wxWindow* box = view->GetStaticBox();
    m_pageLayout = new wxChoice(box, kPageLayoutId);
    AddItems(m_pageLayout, {"Automatic", "Single page", "Continuous", "Facing", "Continuous facing"});
    AddRow(view, "Page layout:", m_pageLayout);
    m_zoom = new wxComboBox(box, kZoomId);
    AddItems(m_zoom, {"Automatic", "Actual size", "Fit page", "Fit width", "25%", "50%", "75%", "100%", "125%", "150%",
                      "200%", "400%", "800%", "1600%", "2400%", "3200%", "6400%"});
    AddRow(view, "Zoom:", m_zoom);
    m_facingPages = new wxChoice(box, kFacingPagesId);
    AddItems(m_facingPages, {"Left", "Right"});
    auto* facingRow = new wxBoxSizer(wxHORIZONTAL);
    m_facingPagesLabel = new wxStaticText(box, kFacingPagesLabelId, "Facing pages start on the:");
    facingRow->Add(m_facingPagesLabel, 1, wxALIGN_CENTER_VERTICAL | wxRIGHT, FromDIP(8));
    facingRow->Add(m_facingPages, 0, wxALIGN_CENTER_VERTICAL);
    view->Add(facingRow, 0, wxEXPAND | wxALL, FromDIP(4));

    wxStaticBoxSizer* drawing = AddGroup(column, "Drawing");
    ApplyOnClick(AddCheck(drawing, kIgnoreRotationsId, "Ignore page rotations, headers, footers and watermarks"));
    ApplyOnClick(AddCheck(drawing, kIgnoreLineWeightsId, "Draw all lines with the thinnest width"));
    SetSizer(column);

    m_pageLayout->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) {
        ShowFacingPages();
        EnableParentApply();
    });
    ApplyOnChoice(m_facingPages);
    // Choosing an item and typing are separate events, so the field needs this handler as well as
    // ApplyOnEdit. Skip lets other handlers see the choice too.
    m_zoom->Bind(wxEVT_COMBOBOX, [this](wxCommandEvent& event) {
        event.Skip();
        EnableParentApply();
    });
    ApplyOnEdit(m_zoom);
    CheckWhenLeft(m_zoom, [this] { return ValidateZoomField(); });
}

void CVxPrefPageViewDlg::ReadValues(PrefCabinet& prefs)
{
    Select(m_pageLayout, prefs.GetInt(kPageLayout, 0));
    // A stored empty text shows as it stands, so an Apply with nothing changed writes nothing.
    if (prefs.HasText(kZoom))
        m_zoom->ChangeValue(prefs.GetText(kZoom));
    else
        m_zoom->SetSelection(0);
    // The default 1 is the second entry, "Right".
    Select(m_facingPages, prefs.GetInt(kFacingPages, 1));
    ReadChecks(prefs, kChecks);
}

void CVxPrefPageViewDlg::AfterRead()
{
    // Selecting a list entry from code sends no choice event, so the row has to be brought into
    // line here.
    ShowFacingPages();
}

void CVxPrefPageViewDlg::ShowFacingPages()
{
    const int layout = m_pageLayout->GetSelection();
    const bool facing = layout == kFacing || layout == kContinuousFacing;
    m_facingPages->Show(facing);
    m_facingPagesLabel->Show(facing);
    // Showing or hiding a control does not move its neighbours; Layout closes or opens the gap. A
    // hidden choice keeps its value and is still written.
    Layout();
}

bool CVxPrefPageViewDlg::ZoomHasFocus() const
{
    wxWindow* focus = FindFocus();
    // The focus may lie in a text control inside the combo box and not on the combo box itself, so
    // descendants count too.
    return focus && (focus == m_zoom || m_zoom->IsDescendant(focus));
}

bool CVxPrefPageViewDlg::ValidateZoomField()
{
    std::vector<std::wstring> items;
    for (unsigned i = 0; i < m_zoom->GetCount(); ++i) items.push_back(m_zoom->GetString(i).ToStdWstring());
    // The check is given the current entries, so it can answer with an entry's position (0 or
    // above) or, for an accepted text that is no entry, with the text to show.
    const PrefZoomText::Result result = PrefZoomText::Check(items, m_zoom->GetValue().ToStdWstring());
    if (result.accepted) {
        if (result.item >= 0)
            m_zoom->SetSelection(result.item);
        else if (m_zoom->GetValue() != result.text)
            m_zoom->ChangeValue(result.text);
        return true;
    }
    QzAlertNote(vx::fw::ModuleState::String(ProgramStringIds::kBadDefaultZoom));
    // The refused text is gone after this: the field shows "Automatic", and the focus returns to
    // it so the user can try again.
    m_zoom->SetSelection(0);
    m_zoom->SetFocus();
    return false;
}

void CVxPrefPageViewDlg::WriteValues(PrefCabinet& prefs)
{
    PutChoice(prefs, kPageLayout, m_pageLayout, 0);
    // The zoom is stored as its text, not as a position, so choosing "125%" stores "125%".
    // Rewording an entry therefore changes what is stored.
    prefs.PutText(kZoom, m_zoom->GetValue().ToStdWstring());
    PutChoice(prefs, kFacingPages, m_facingPages, 1);
    // The boxes are written one by one because the second needs an extra step that passes the
    // value to the core. The indexes rely on the order of the rows in kChecks.
    prefs.PutBool(kChecks[0].key, Check(kIgnoreRotationsId)->GetValue(), kChecks[0].defaultValue);
    const bool ignoreWeights = Check(kIgnoreLineWeightsId)->GetValue();
    prefs.PutBool(kChecks[1].key, ignoreWeights, kChecks[1].defaultValue,
                  [ignoreWeights] { SetCoreIgnoresLineWeights(ignoreWeights); });
}
