/*
 * Shows and edits how the document asks to be opened: page mode, layout, open action and viewer
 * preferences, which live in its catalog. The constructor fills the controls, loads the catalog's
 * values into them and only then clears m_loading, so that Watch counts just the user's changes.
 * Leaving the page or zoom field checks its text and puts back the last good one if it is refused.
 * Validate, run on OK, passes to Write, whose steps are guarded one by one, so a failure in one
 * leaves the others to be written.
 */
#include "CVxDocPropTabInitialViewDlg.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <iterator>
#include <cwchar>
#include <vector>

#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>

#include "Cos/CQzCosObj.h"
#include "DocPropDocument.h"
#include "GUI/QzHostServices.h"
#include "ProgramStringIds.h"
#include "Utilities/QzGuard.h"
#include "model/StringFormat.h"
#include "ui/ImageResources.h"
#include "tables/COSTable.h"
#include "tables/PDModelTable.h"

namespace {

constexpr const char* kSource = "CVxDocPropTabInitialViewDlg";
constexpr double kMinZoom = 25;
constexpr double kMaxZoom = 6400;
// In the order of the navigation list: the index here is the selection there, for loading and for
// saving.
constexpr const char* kPageModes[] = {"UseNone", "UseOutlines", "UseThumbs"};
constexpr int kFacingLayout = 3;
constexpr int kContinuousFacingLayout = 4;
// Layout index and facing index for each name "PageLayout" holds.
struct LayoutName {
    const char* name;
    int layout;
    int facing;
};
// A facing index of -1 means the layout has no left or right start. Layout 0, Default, has no row,
// which is how SetPageLayout knows to remove the entry.
constexpr LayoutName kLayouts[] = {{"SinglePage", 1, -1},   {"OneColumn", 2, -1},     {"TwoPageLeft", 3, 0},
                                   {"TwoPageRight", 3, 1}, {"TwoColumnLeft", 4, 0}, {"TwoColumnRight", 4, 1}};
// The boxes arrays in Load and Write follow this order; a flag added here needs its box at the
// same place in both.
constexpr const char* kFlags[] = {"FitWindow", "CenterWindow", "HideMenubar", "HideToolbar", "HideWindowUI"};

CosObj Get(CosObj dict, const char* key)
{
    return VX_ENTRY(gCOSHFT, COS_DictGet)(dict, QzAtom(key));
}

bool Known(CosObj dict, const char* key)
{
    return VX_ENTRY(gCOSHFT, COS_DictKnown)(dict, QzAtom(key));
}

void Put(CosObj dict, const char* key, CosObj value)
{
    VX_ENTRY(gCOSHFT, COS_DictPut)(dict, QzAtom(key), value);
}

CosObj Name(CosDoc cosDoc, const char* name)
{
    return VX_ENTRY(gCOSHFT, COS_NewName)(cosDoc, 0, QzAtom(name));
}

// An absent entry, or a name outside the list, gives the caller's fallback.
int IndexOfName(CosObj value, const char* const* names, int count, int otherwise)
{
    for (int i = 0; i < count; ++i)
        if (docprop::IsName(value, names[i])) return i;
    return otherwise;
}

// The page's guard around one load or set step: a failed step is logged and the next still runs.
template <class Body>
void Step(const char* function, Body&& body)
{
    // The line number logged is this one for every step, so it is the function name that tells the
    // steps apart.
    QzLogAndGoOn(kSource, function, __LINE__, body);
}

}  // namespace

CVxDocPropTabInitialViewDlg::CVxDocPropTabInitialViewDlg(wxWindow* parent)
    : CQzTabPanel(parent),
      m_navigation(new wxChoice(this, kNavigationId)),
      m_layout(new wxChoice(this, kLayoutId)),
      m_facing(new wxChoice(this, kFacingId)),
      m_facingLabel(new wxStaticText(this, kFacingLabelId, "Start with:")),
      m_zoom(new wxComboBox(this, kZoomId)),
      m_page(new wxTextCtrl(this, kPageId, "1")),
      m_fitWindow(new wxCheckBox(this, kFitWindowId, "Resize window to initial page")),
      m_centerWindow(new wxCheckBox(this, kCenterWindowId, "Center window on screen")),
      m_fullScreen(new wxCheckBox(this, kFullScreenId, "Open in Full Screen mode")),
      m_windowTitle(new wxChoice(this, kWindowTitleId)),
      m_hideMenubar(new wxCheckBox(this, kHideMenubarId, "Hide menu bar *")),
      m_hideToolbar(new wxCheckBox(this, kHideToolbarId, "Hide tool bars *")),
      m_hideWindowUI(new wxCheckBox(this, kHideWindowUIId, "Hide window controls *")),
      m_checkedRadio(new wxRadioButton(this, kCheckedRadioId, wxEmptyString, wxDefaultPosition, wxDefaultSize, wxRB_GROUP)),
      m_disabledRadio(new wxRadioButton(this, kDisabledRadioId, wxEmptyString))
{
    m_checkedRadio->Hide();
    m_disabledRadio->Hide();
    for (const char* item : {"Page Only", "Bookmarks Panel and Page", "Pages Panel and Page"}) m_navigation->Append(item);
    for (const char* item :
         {"Default", "Single Page", "Single Page Continuous", "Two-Up (Facing)", "Two-Up Continuous (Facing)"})
        m_layout->Append(item);
    for (const char* item : {"Left", "Right"}) m_facing->Append(item);
    // The named choices have to stay first and in the order of the zoom indices, because the first
    // kNamedZoomCount items are copied into m_namedZoom below.
    for (const wchar_t* zoom : {L"Automatic", L"Actual Size", L"Fit Page", L"Fit Width", L"25%", L"50%", L"75%",
                                L"100%", L"125%", L"150%", L"200%", L"400%", L"800%", L"1600%", L"2400%", L"3200%",
                                L"6400%"})
        m_zoom->Append(zoom);
    for (const char* item : {"Document Title", "File Name"}) m_windowTitle->Append(item);
    m_navigation->SetSelection(0);
    m_layout->SetSelection(0);
    // Right is the start used when a facing layout is chosen and the document named none.
    m_facing->SetSelection(1);
    m_windowTitle->SetSelection(1);

    auto* layout = new wxStaticBoxSizer(wxVERTICAL, this, "Layout and Magnification");
    auto* grid = new wxFlexGridSizer(2, 4, 8);
    grid->AddGrowableCol(1);
    // The facing row passes its own label window, because ShowFacing has to hide the label
    // together with the list.
    const auto row = [&](const wxString& label, wxWindow* control, wxWindow* labelWindow = nullptr) {
        grid->Add(labelWindow ? labelWindow : new wxStaticText(this, wxID_ANY, label), 0, wxALIGN_CENTER_VERTICAL);
        grid->Add(control, 1, wxEXPAND);
    };
    row("Navigation tab:", m_navigation);
    row("Page layout:", m_layout);
    row(wxEmptyString, m_facing, m_facingLabel);
    row("Magnification:", m_zoom);
    row("Open to page:", m_page);
    layout->Add(grid, 0, wxEXPAND | wxALL, 4);
    auto* window = new wxStaticBoxSizer(wxVERTICAL, this, "Window Options");
    window->Add(m_fitWindow, 0, wxALL, 2);
    window->Add(m_centerWindow, 0, wxALL, 2);
    window->Add(m_fullScreen, 0, wxALL, 2);
    auto* title = new wxBoxSizer(wxHORIZONTAL);
    title->Add(new wxStaticText(this, wxID_ANY, "Show:"), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    title->Add(m_windowTitle, 1);
    window->Add(title, 0, wxEXPAND | wxALL, 2);
    auto* ui = new wxStaticBoxSizer(wxVERTICAL, this, "User Interface Options");
    for (wxWindow* box : {m_hideMenubar, m_hideToolbar, m_hideWindowUI}) ui->Add(box, 0, wxALL, 2);
    ui->Add(new wxStaticText(this, wxID_ANY, "* These options take effect in other PDF viewers."), 0, wxALL, 2);
    auto* column = new wxBoxSizer(wxVERTICAL);
    wxSizer* groups[] = {layout, window, ui};
    for (size_t i = 0; i < std::size(groups); ++i) {
        auto* row = new wxBoxSizer(wxHORIZONTAL);
        row->Add(new wxStaticBitmap(this, wxID_ANY, vx::fw::ImageResources::Bitmap(kPictures[i])), 0,
                 wxALIGN_TOP | wxTOP | wxRIGHT, 8);
        row->Add(groups[i], 1, wxEXPAND);
        column->Add(row, 0, wxEXPAND | wxALL, 6);
    }
    SetSizer(column);

    // The names are read back from the list, so the checks in CheckZoomText and SetDestAttr
    // compare against exactly the text the user can pick.
    for (int i = 0; i < kNamedZoomCount; ++i) m_namedZoom[i] = m_zoom->GetString(i).ToStdWstring();
    m_zoom->SetValue(m_namedZoom[kAutomaticZoom]);
    // Page mode and open action have flags of their own besides m_modified, since Write leaves
    // these two alone unless their own controls were changed.
    Watch(m_navigation, wxEVT_CHOICE, &m_pageModeModified);
    Watch(m_fullScreen, wxEVT_CHECKBOX, &m_pageModeModified);
    Watch(m_layout, wxEVT_CHOICE);
    Watch(m_facing, wxEVT_CHOICE);
    Watch(m_windowTitle, wxEVT_CHOICE);
    Watch(m_zoom, wxEVT_COMBOBOX, &m_destModified);
    Watch(m_zoom, wxEVT_TEXT, &m_destModified);
    Watch(m_page, wxEVT_TEXT, &m_destModified);
    for (wxWindow* box : {m_fitWindow, m_centerWindow, m_hideMenubar, m_hideToolbar, m_hideWindowUI})
        Watch(box, wxEVT_CHECKBOX);
    for (wxWindow* radio : {m_checkedRadio, m_disabledRadio}) Watch(radio, wxEVT_RADIOBUTTON);
    // This is a second handler for the same event as the one from Watch; both call Skip, so each
    // lets the other run.
    m_layout->Bind(wxEVT_CHOICE, [this](wxCommandEvent& event) {
        event.Skip();
        ShowFacing();
    });
    m_page->Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& event) {
        event.Skip();
        CheckPageText();
    });
    m_zoom->Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& event) {
        event.Skip();
        CheckZoomText();
    });

    const PDDoc pdDoc = docprop::ActivePDDoc();
    if (pdDoc) {
        Load(pdDoc);
        m_checkedRadio->SetValue(true);
        m_disabledRadio->Disable();
    }
    // Without a document, or with the permission bit clear, the values can be seen but not
    // changed.
    EnableControls(pdDoc && !IsPermission(pdDoc));
    ShowFacing();
    // Taken after loading, so a refused entry goes back to what the document held.
    m_lastPageText = m_page->GetValue().ToStdWstring();
    m_lastZoomText = m_zoom->GetValue().ToStdWstring();
    // Has to stay last: filling the zoom field with SetValue sends a text event, which would
    // otherwise count as a change by the user.
    m_loading = false;
}

// Binds a handler that marks the page as changed, and also sets the given flag if there is one.
// The pointer is kept for as long as the control lives, so it must point to a member of this page.
void CVxDocPropTabInitialViewDlg::Watch(wxWindow* control, const wxEventTypeTag<wxCommandEvent>& type,
                                        bool* alsoModified)
{
    control->Bind(type, [this, alsoModified](wxCommandEvent& event) {
        event.Skip();
        if (m_loading) return;
        m_modified = true;
        if (alsoModified) *alsoModified = true;
    });
}

void CVxDocPropTabInitialViewDlg::Load(PDDoc pdDoc)
{
    CosObj catalog;
    // Every later step needs the catalog. If it cannot be had, the controls keep the defaults the
    // constructor gave them.
    if (!QzGuarded(kSource, "CVxDocPropTabInitialViewDlg::OnInitDialog", __LINE__,
                   [&] { catalog = docprop::CatalogOf(pdDoc); }))
        return;
    Step("CVxDocPropTabInitialViewDlg::LoadPageLayout", [&] { LoadPageLayout(catalog); });
    Step("CVxDocPropTabInitialViewDlg::LoadPageMode", [&] { LoadPageMode(catalog); });
    Step("CVxDocPropTabInitialViewDlg::LoadDisplayDocTitle",
         [&] { if (GetUIElementState(catalog, "DisplayDocTitle")) m_windowTitle->SetSelection(0); });
    // Needs no Step around it, since it guards its own calls to the core.
    LoadDestAttr(pdDoc);
    wxCheckBox* boxes[] = {m_fitWindow, m_centerWindow, m_hideMenubar, m_hideToolbar, m_hideWindowUI};
    for (size_t i = 0; i < std::size(kFlags); ++i)
        Step("CVxDocPropTabInitialViewDlg::GetUIElementState", [&] { boxes[i]->SetValue(GetUIElementState(catalog, kFlags[i])); });
}

// TwoColumnLeft, for example, selects layout 4 and facing 0, while SinglePage selects layout 1 and
// leaves the facing list as it was. A missing or unlisted name leaves Default selected.
void CVxDocPropTabInitialViewDlg::LoadPageLayout(CosObj catalog)
{
    const CosObj name = Get(catalog, "PageLayout");
    for (const LayoutName& layout : kLayouts) {
        if (!docprop::IsName(name, layout.name)) continue;
        m_layout->SetSelection(layout.layout);
        if (layout.facing >= 0) m_facing->SetSelection(layout.facing);
    }
}

void CVxDocPropTabInitialViewDlg::LoadPageMode(CosObj catalog)
{
    const CosObj mode = Get(catalog, "PageMode");
    // UseThumbs gives 2, the Pages panel; a mode the list does not offer shows as 0, Page Only.
    m_navigation->SetSelection(IndexOfName(mode, kPageModes, 3, 0));
    if (!docprop::IsName(mode, "FullScreen")) return;
    const CosObj preferences = Get(catalog, "ViewerPreferences");
    if (docprop::TypeOf(preferences) != kQzCosDict || !Known(preferences, "NonFullScreenPageMode")) return;
    m_fullScreen->SetValue(true);
    // In full screen the navigation list stands for the mode used after full screen is left, which
    // the viewer preferences hold.
    m_navigation->SetSelection(IndexOfName(Get(preferences, "NonFullScreenPageMode"), kPageModes, 3, 0));
}

// Without a valid open action the page stays at 1 and the zoom at Automatic. The same zoom is
// shown for a fit type other than the three handled here.
void CVxDocPropTabInitialViewDlg::LoadDestAttr(PDDoc pdDoc)
{
    m_page->ChangeValue("1");
    Step("CVxDocPropTabInitialViewDlg::LoadDestAttr", [&] {
        const PDAction action = VX_ENTRY(gPDModelHFT, PDModel_DocGetOpenAction)(pdDoc);
        if (!VX_ENTRY(gPDModelHFT, PDModel_ActionIsValid)(action)) return;
        const PDViewDestination dest = VX_ENTRY(gPDModelHFT, PDModel_ActionGetDest)(action);
        ASInt32 page = 0;
        Atom fitType = kNoAtom;
        ASDoubleRect rect{};
        double zoom = 0;
        VX_ENTRY(gPDModelHFT, PDModel_ViewDestGetAttrs)(dest, &page, &fitType, &rect, &zoom);
        if (fitType == QzAtom("XYZ"))
            m_zoom->SetValue(ZoomText(zoom));
        else if (fitType == QzAtom("FitH"))
            m_zoom->SetValue(m_namedZoom[kFitWidth]);
        else if (fitType == QzAtom("Fit"))
            m_zoom->SetValue(m_namedZoom[kFitPage]);
        // The core counts pages from 0 and the field from 1. ChangeValue sends no text event.
        m_page->ChangeValue(std::to_wstring(page + 1));
    });
}

// Cuts the zoom to two decimals of a percent and shows no more digits than it needs: 1.25 gives
// "125%", 0.125 gives "12.5%" and 0.0625 gives "6.25%". A zoom of 0 means that the reader keeps
// its own, hence Automatic.
std::wstring CVxDocPropTabInitialViewDlg::ZoomText(double zoom) const
{
    const double percent = std::trunc(zoom * 100 * 100) / 100;
    if (percent == 0) return m_namedZoom[kAutomaticZoom];
    if (percent == std::trunc(percent)) return vx::fw::StringFormat::Format(L"%.0f%%", percent);
    if (percent * 10 == std::trunc(percent * 10)) return vx::fw::StringFormat::Format(L"%.1f%%", percent);
    return vx::fw::StringFormat::Format(L"%.2f%%", percent);
}

// A missing dictionary, a missing key and a value that is not a boolean all count as false. The
// type is checked before the value is read as a boolean.
bool CVxDocPropTabInitialViewDlg::GetUIElementState(CosObj catalog, const char* key)
{
    const CosObj preferences = Get(catalog, "ViewerPreferences");
    if (docprop::TypeOf(preferences) != kQzCosDict) return false;
    const CosObj value = Get(preferences, key);
    return docprop::TypeOf(value) == kQzCosBoolean && VX_ENTRY(gCOSHFT, COS_BooleanValue)(value);
}

// Returns the catalog's dictionary and creates it if the entry is missing or of another type, so
// it is for writing only; loading uses GetUIElementState, which changes nothing.
CosObj CVxDocPropTabInitialViewDlg::ViewerPreferences(CosDoc cosDoc, CosObj catalog)
{
    CosObj preferences = Get(catalog, "ViewerPreferences");
    if (docprop::TypeOf(preferences) == kQzCosDict) return preferences;
    preferences = VX_ENTRY(gCOSHFT, COS_NewDict)(cosDoc, 0, 1);
    Put(catalog, "ViewerPreferences", preferences);
    // Fetched again so that the caller writes into the dictionary as the catalog holds it.
    return Get(catalog, "ViewerPreferences");
}

// An unticked box is written as an explicit false, not removed.
void CVxDocPropTabInitialViewDlg::SetUIElementState(PDDoc pdDoc, CosObj catalog, const char* key, bool value)
{
    const CosDoc cosDoc = docprop::CosDocOf(pdDoc);
    Put(ViewerPreferences(cosDoc, catalog), key, VX_ENTRY(gCOSHFT, COS_NewBoolean)(cosDoc, 0, value ? 1 : 0));
}

// True means the bit is clear: the constructor then disables the controls and Validate writes
// nothing.
bool CVxDocPropTabInitialViewDlg::IsPermission(PDDoc pdDoc)
{
    return docprop::PermissionBitClear(pdDoc, 0x20, kSource, "CVxDocPropTabInitialViewDlg::IsPermission");
}

void CVxDocPropTabInitialViewDlg::EnableControls(bool enable)
{
    for (wxWindow* control : std::initializer_list<wxWindow*>{
             m_navigation, m_layout, m_facing, m_zoom, m_checkedRadio, m_disabledRadio, m_page, m_fitWindow,
             m_centerWindow, m_fullScreen, m_windowTitle, m_hideMenubar, m_hideToolbar, m_hideWindowUI})
        control->Enable(enable);
}

// Only the two facing layouts, 3 and 4, have a left or right start. Hidden controls take no room
// in the sizer, so the page is laid out again.
void CVxDocPropTabInitialViewDlg::ShowFacing()
{
    const int layout = m_layout->GetSelection();
    const bool facing = layout == kFacingLayout || layout == kContinuousFacingLayout;
    m_facing->Show(facing);
    m_facingLabel->Show(facing);
    Layout();
}

// Accepts 1 up to the page count: in a document of 12 pages "12" passes, while "0", "13" and
// "abc", which reads as 0, bring the note and the last good text. Without a document, or if the
// count fails, the count stays 0 and no page passes.
bool CVxDocPropTabInitialViewDlg::CheckPageText()
{
    const std::wstring text = m_page->GetValue().ToStdWstring();
    ASInt32 pages = 0;
    QZ_LOG_AND_GO_ON(kSource, "CVxDocPropTabInitialViewDlg::OnKillFocusPage", [&] {
        if (const PDDoc pdDoc = docprop::ActivePDDoc()) pages = VX_ENTRY(gPDModelHFT, PDModel_DocGetNumPages)(pdDoc);
    });
    const long page = std::wcstol(text.c_str(), nullptr, 10);
    if (page > 0 && page <= pages) {
        m_lastPageText = text;
        return true;
    }
    QzAlertNote(docprop::String(ProgramStringIds::kBadOpenPage));
    m_page->ChangeValue(m_lastPageText);
    return false;
}

// A named zoom passes as it is. Otherwise the number may come with or without its sign: "150" and
// "150%" both end as "150%". "10" lies below the lowest zoom of 25, and an empty text reads as 0,
// so both are refused and the last good text returns.
bool CVxDocPropTabInitialViewDlg::CheckZoomText()
{
    std::wstring text = m_zoom->GetValue().ToStdWstring();
    for (const std::wstring& named : m_namedZoom)
        if (text == named) {
            m_lastZoomText = text;
            return true;
        }
    if (!text.empty() && text.back() == L'%') text.pop_back();
    const double zoom = std::wcstod(text.c_str(), nullptr);
    if (zoom < kMinZoom || zoom > kMaxZoom) {
        QzAlertNote(docprop::String(ProgramStringIds::kBadMagnification));
        m_zoom->ChangeValue(m_lastZoomText);
        return false;
    }
    m_lastZoomText = text + L"%";
    m_zoom->ChangeValue(m_lastZoomText);
    return true;
}

// Does the saving as well as the checking. False, which keeps the dialog open, comes only without
// a document; an untouched page or a clear permission bit passes with nothing written.
bool CVxDocPropTabInitialViewDlg::Validate()
{
    const PDDoc pdDoc = docprop::ActivePDDoc();
    if (!pdDoc) return false;
    if (IsPermission(pdDoc) || !m_modified) return true;
    Write(pdDoc);
    return true;
}

// Runs only after a change on the page. The layout, the title choice and the five flags are then
// written whether or not each was touched; page mode and open action depend on their own flags.
void CVxDocPropTabInitialViewDlg::Write(PDDoc pdDoc)
{
    CosObj catalog;
    if (!QzGuarded(kSource, "CVxDocPropTabInitialViewDlg::Validate", __LINE__,
                   [&] { catalog = docprop::CatalogOf(pdDoc); }))
        return;
    Step("CVxDocPropTabInitialViewDlg::SetPageLayout", [&] { SetPageLayout(catalog); });
    // Page modes the list does not offer (attachments, layers) stay unless the user chose one.
    if (m_pageModeModified) Step("CVxDocPropTabInitialViewDlg::SetPageMode", [&] { SetPageMode(pdDoc, catalog); });
    Step("CVxDocPropTabInitialViewDlg::SetDisplayDocTitle",
         [&] { SetUIElementState(pdDoc, catalog, "DisplayDocTitle", m_windowTitle->GetSelection() == 0); });
    // Any other open action (a script, a link) stays unless its page or magnification was changed.
    if (m_destModified) Step("CVxDocPropTabInitialViewDlg::SetDestAttr", [&] { SetDestAttr(pdDoc, catalog); });
    const wxCheckBox* boxes[] = {m_fitWindow, m_centerWindow, m_hideMenubar, m_hideToolbar, m_hideWindowUI};
    for (size_t i = 0; i < std::size(kFlags); ++i)
        Step("CVxDocPropTabInitialViewDlg::SetUIElementState",
             [&] { SetUIElementState(pdDoc, catalog, kFlags[i], boxes[i]->GetValue()); });
}

// Takes the first row that fits both lists: layout 3 with facing 1 gives TwoPageRight. Rows with a
// facing of -1 ignore the facing list, which keeps a selection even while it is hidden.
void CVxDocPropTabInitialViewDlg::SetPageLayout(CosObj catalog)
{
    const int layout = m_layout->GetSelection();
    const int facing = m_facing->GetSelection();
    for (const LayoutName& name : kLayouts) {
        if (name.layout != layout || (name.facing >= 0 && name.facing != facing)) continue;
        Put(catalog, "PageLayout", Name(VX_ENTRY(gCOSHFT, COS_ObjGetDoc)(catalog), name.name));
        return;
    }
    // Default is told by the absence of the entry, so an earlier one is taken out.
    if (Known(catalog, "PageLayout")) VX_ENTRY(gCOSHFT, COS_DictRemove)(catalog, QzAtom("PageLayout"));
}

void CVxDocPropTabInitialViewDlg::SetPageMode(PDDoc pdDoc, CosObj catalog)
{
    const CosDoc cosDoc = docprop::CosDocOf(pdDoc);
    // A list without a selection answers -1, which must not be used as an index; it counts as the
    // first mode.
    const char* mode = kPageModes[std::max(0, m_navigation->GetSelection())];
    if (m_fullScreen->GetValue()) {
        Put(catalog, "PageMode", Name(cosDoc, "FullScreen"));
        Put(ViewerPreferences(cosDoc, catalog), "NonFullScreenPageMode", Name(cosDoc, mode));
        return;
    }
    Put(catalog, "PageMode", Name(cosDoc, mode));
    // NonFullScreenPageMode has a meaning only beside the mode FullScreen, so it goes when full
    // screen is turned off. The dictionary is looked up directly here, because ViewerPreferences
    // would create one just to remove a key from it.
    const CosObj preferences = Get(catalog, "ViewerPreferences");
    if (docprop::TypeOf(preferences) == kQzCosDict && Known(preferences, "NonFullScreenPageMode"))
        VX_ENTRY(gCOSHFT, COS_DictRemove)(preferences, QzAtom("NonFullScreenPageMode"));
}

// Replaces the open action as a whole: the old one goes first, then a GoTo action is built from
// the page and zoom fields.
void CVxDocPropTabInitialViewDlg::SetDestAttr(PDDoc pdDoc, CosObj catalog)
{
    if (Known(catalog, "OpenAction")) VX_ENTRY(gCOSHFT, COS_DictRemove)(catalog, QzAtom("OpenAction"));
    const std::wstring pageText = m_page->GetValue().ToStdWstring();
    std::wstring zoom = m_zoom->GetValue().ToStdWstring();
    // The first page at the reader's own zoom is what a document without an open action gives, so
    // none is written.
    if (zoom == m_namedZoom[kAutomaticZoom] && pageText == L"1") return;
    const CosDoc cosDoc = docprop::CosDocOf(pdDoc);
    // The field counts from 1 and the core from 0, so "5" acquires page 4. An acquired page has to
    // be released again.
    const PDPage page = VX_ENTRY(gPDModelHFT, PDModel_DocAcquirePage)(
        pdDoc, static_cast<ASInt32>(std::wcstol(pageText.c_str(), nullptr, 10)) - 1);
    CosObj pageDict;
    // Guarded separately so that a failure here still reaches the release below instead of leaving
    // through it.
    const bool read = QzGuarded(kSource, "CVxDocPropTabInitialViewDlg::SetDestAttr", __LINE__,
                                [&] { pageDict = VX_ENTRY(gPDModelHFT, PDModel_PageGetCosObj)(page); });
    VX_ENTRY(gPDModelHFT, PDModel_PageRelease)(page);
    if (!read) return;
    // A null coordinate in a destination tells a reader to keep the one it shows.
    const CosObj unchanged = VX_ENTRY(gCOSHFT, COS_NewNull)();
    // The page comes first, then the fit type and its numbers. Fit Page gives page and Fit, Fit
    // Width gives page, FitH and null, and "150%" gives page, XYZ, null, null and 1.5.
    std::vector<CosObj> elements{pageDict};
    if (zoom == m_namedZoom[kFitPage]) {
        elements.push_back(Name(cosDoc, "Fit"));
    } else if (zoom == m_namedZoom[kFitWidth]) {
        elements.insert(elements.end(), {Name(cosDoc, "FitH"), unchanged});
    } else {
        // Actual Size becomes "100%" and so a scale of 1. Automatic, which gets here with a page
        // other than 1, loses its last letter and reads as 0; a zoom of 0 in an XYZ destination
        // means unchanged, and ZoomText shows it as Automatic again.
        if (zoom == m_namedZoom[kActualSize]) zoom = L"100%";
        if (!zoom.empty()) zoom.pop_back();
        const double scale = std::wcstod(zoom.c_str(), nullptr) / 100;
        elements.insert(elements.end(),
                        {Name(cosDoc, "XYZ"), unchanged, unchanged, VX_ENTRY(gCOSHFT, COS_NewReal)(cosDoc, 0, scale)});
    }
    // Made for 2, 3 or 5 elements, depending on the fit type, and filled slot by slot.
    const CosObj dest = VX_ENTRY(gCOSHFT, COS_NewArray)(cosDoc, 0, static_cast<ASInt32>(elements.size()));
    for (size_t i = 0; i < elements.size(); ++i) VX_ENTRY(gCOSHFT, COS_ArrayPut)(dest, static_cast<ASInt32>(i), elements[i]);
    const CosObj action = VX_ENTRY(gCOSHFT, COS_NewDict)(cosDoc, 0, 1);
    Put(action, "D", dest);
    Put(action, "S", Name(cosDoc, "GoTo"));
    // Put in last, so the catalog gets the action only once it is complete.
    Put(catalog, "OpenAction", action);
}
