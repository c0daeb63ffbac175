/*
 * Builds the dialog's four pages on one panel and lets a tab control decide which of them shows.
 * The constructor makes only the frame, the buttons and the key handler; the pages come in
 * OnInitDialog, which selects the start tab before it installs ShowPage as the handler for later
 * changes. OK runs the tab control's check over the pages, and a refusal keeps the dialog open.
 */
#include "CVxDocPropDlg.h"

#include <wx/button.h>
#include <wx/sizer.h>

#include "CVxDocPropTabFontsDlg.h"
#include "CVxDocPropTabInitialViewDlg.h"
#include "CVxDocPropTabSecurityDlg.h"
#include "CVxDocPropTabSummaryDlg.h"
#include "DocPropDocument.h"
#include "ProgramStringIds.h"
#include "Utilities/QzGuard.h"
#include "tables/ZevaDoriEntries.h"

namespace {

constexpr const char* kSource = "CVxDocPropDlg";
// Indexed by Tab, like the pages array in OnInitDialog; a new tab needs its place in all three.
constexpr int kCaptions[CVxDocPropDlg::kTabCount] = {ProgramStringIds::kSummaryTab, ProgramStringIds::kSecurityPropertiesTab,
                                                      ProgramStringIds::kFontsTab, ProgramStringIds::kInitialViewTab};

// A window counts as inside itself. With no focused window, or an ancestor not yet created, the
// loop ends at null and the answer is false, so OnCharHook can ask before the pages exist.
bool IsInside(wxWindow* window, wxWindow* ancestor)
{
    for (; window; window = window->GetParent())
        if (window == ancestor) return true;
    return false;
}

}  // namespace

CVxDocPropDlg::CVxDocPropDlg(int startTab, wxWindow* parent)
    : CQzDialog(parent, "Document Properties", true),
      m_tabs(new CQzTabCtrl(ClientArea(), kTabControlId)),
      m_pageArea(new wxPanel(ClientArea())),
      m_startTab(startTab >= 0 && startTab < kTabCount ? startTab : kSummaryTab)
{
    m_pageArea->SetSizer(new wxBoxSizer(wxVERTICAL));
    auto* buttons = new wxStdDialogButtonSizer;
    auto* ok = new wxButton(ClientArea(), wxID_OK);
    ok->SetDefault();
    buttons->AddButton(ok);
    buttons->AddButton(new wxButton(ClientArea(), wxID_CANCEL));
    buttons->Realize();
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(m_tabs, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 8);
    column->Add(m_pageArea, 1, wxEXPAND | wxLEFT | wxRIGHT, 8);
    column->Add(buttons, 0, wxEXPAND | wxALL, 8);
    ClientArea()->SetSizer(column);
    Bind(wxEVT_CHAR_HOOK, &CVxDocPropDlg::OnCharHook, this);
}

int CVxDocPropDlg::RunForActiveDocument(int startTab)
{
    bool active = false;
    // If the question itself fails, the failure is logged, active stays false and the caller gets
    // IdCancel without a dialog.
    QZ_LOG_AND_GO_ON(kSource, "CVxDocPropDlg::DoModal", [&] { active = docprop::ActiveDoc() != nullptr; });
    if (!active) return IdCancel;
    CVxDocPropDlg dialog(startTab, nullptr);
    return dialog.DoModal();
}

void CVxDocPropDlg::OnInitDialog()
{
    m_summary = new CVxDocPropTabSummaryDlg(m_pageArea);
    m_security = new CVxDocPropTabSecurityDlg(m_pageArea);
    m_fonts = new CVxDocPropTabFontsDlg(m_pageArea);
    m_initialView = new CVxDocPropTabInitialViewDlg(m_pageArea);
    CQzTabPanel* const pages[kTabCount] = {m_summary, m_security, m_fonts, m_initialView};
    wxSize largest;
    // Each page is given the largest best size in both directions, so the dialog need not change
    // its size from tab to tab.
    for (const CQzTabPanel* page : pages) largest.IncTo(page->GetBestSize());
    for (int i = 0; i < kTabCount; ++i) {
        CQzTabPanel* page = pages[i];
        page->SetMinSize(largest);
        m_pageArea->GetSizer()->Add(page, 1, wxEXPAND);
        m_tabs->AddPanel(page, docprop::String(kCaptions[i]));
        page->Bind(wxEVT_SHOW, [this](wxShowEvent& event) {
            event.Skip();
            // A sizer passes over hidden windows, so a page has to be laid out again once it is
            // shown.
            if (event.IsShown()) m_pageArea->Layout();
        });
    }
    // The start tab is chosen quietly; showing its page is the one record the usage log drops.
    m_tabs->SetSelectionHandler([](int) {});
    m_tabs->SetSelection(m_startTab);
    m_tabs->SetSelectionHandler([this](int index) { ShowPage(index); });
    QZ_LOG_AND_GO_ON(kSource, "CVxDocPropDlg::OnInitDialog",
               [] { VX_ENTRY(gZevaDoriHFT, AVAppSkipUsageActions_Internal)(1); });
    m_tabs->ShowSelectedPanel();
    ShowPage(m_startTab);
}

void CVxDocPropDlg::ShowPage(int index)
{
    m_tabs->SelectPanel(index);
    m_pageArea->Layout();
}

void CVxDocPropDlg::OnOK()
{
    // The Initial View page writes its changes inside its own Validate, so this is more than a
    // check and has to come before the dialog ends.
    if (!m_tabs->ValidatePanels()) return;
    TransferDataFromWindow();
    bool active = false;
    QZ_LOG_AND_GO_ON(kSource, "CVxDocPropDlg::OnOK", [&] { active = docprop::ActiveDoc() != nullptr; });
    // Without an active document the dialog stays open.
    if (active) EndDialog(IdOk);
}

void CVxDocPropDlg::OnCharHook(wxKeyEvent& event)
{
    const int key = event.GetKeyCode();
    wxWindow* focus = FindFocus();
    // Elsewhere Enter presses the focused button, else OK, and Escape cancels; the read-only
    // Fonts page takes neither, the Initial View page no Enter.
    const bool enter = key == WXK_RETURN || key == WXK_NUMPAD_ENTER;
    if (IsInside(focus, m_fonts) && (enter || key == WXK_ESCAPE)) return;
    if (IsInside(focus, m_initialView) && enter) return;
    event.Skip();
}
