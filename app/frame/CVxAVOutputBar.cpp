/*
 * Keeps a read-only text log in a docking pane, with a tool bar button that empties it. Text
 * arrives through AddRow, which creates the text field on first use and brings the pane's tab
 * button into view; Clear empties the field and hides tab and pane again. HasText and GetText
 * accept that the field may not exist yet. FitToPane must run when the pane's size changes, since
 * it places both tool bar and field.
 */
#include "CVxAVOutputBar.h"

#include <algorithm>

#include <wx/textctrl.h>

#include "CVxAVDockingControlBar.h"
#include "CVxAVFrameBars.h"
#include "CVxAVRibbonImages.h"
#include "panes/view/PanelToolBar.h"
#include "panes/view/PanelToolBarButton.h"
#include "MainWindowFontHeights.h"
#include "ui/PixelHeightFont.h"
#include "ProgramStringIds.h"
#include "Utf8.h"
#include "VxTableCells.h"
#include "ribbon/view/WxRibbonCanvas.h"
#include "model/ModuleState.h"
#include "tables/ZevaDoriEntries.h"

namespace {

constexpr int kClearUsageCode = 23;
constexpr int kClearImages = 726;

}  // namespace

CVxAVOutputBar::CVxAVOutputBar(CVxAVDockingControlBar& pane)
    : wxPanel(pane.GetWindow(), wxID_ANY), m_pane(pane)
{
    vx::panes::DockingPane& window = *pane.GetWindow();
    CVxAVFrameBars::CreatePanelToolBar(window, this);
    const vx::ribbon::RibbonImageList images =
        CVxAVRibbonImages::LoadList(kClearImages, CVxAVRibbonImages::kSmall, CVxAVRibbonImages::kSmall);
    wxBitmap icon;
    if (const vx::ribbon::RibbonImage* image = images.Get(0))
        icon = wxBitmap(vx::ribbon::WxRibbonCanvas::ToWxImage(*image));
    auto clear = std::make_unique<vx::panes::PanelToolBarButton>(
        CVxAVFrameBars::NextPanelButtonId(), vx::fw::ModuleState::String(ProgramStringIds::kClearOutput), icon);
    // Both callbacks hold a bare pointer to this bar, so the button must not be pressed or updated
    // once the bar is gone.
    clear->SetExecute([this] { Clear(); });
    clear->SetComputeEnabled([this] { return HasText(); });
    window.AddToolBarButton(std::move(clear));
}

wxTextCtrl& CVxAVOutputBar::List()
{
    // The field is a child window that this panel destroys; m_list does not own it.
    if (!m_list) {
        m_list = new wxTextCtrl(this, 1, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                                wxTE_MULTILINE | wxTE_READONLY | wxHSCROLL | wxVSCROLL | wxTE_DONTWRAP);
        // A fixed-pitch face, as "Courier New" is, at the output's height.
        const double size = vx::fw::PixelHeightFont::Of(GetFont(), MainWindowFontHeights::kOutput).GetFractionalPointSize();
        m_list->SetFont(wxFont(wxFontInfo(size).Family(wxFONTFAMILY_TELETYPE)));
    }
    return *m_list;
}

CVxAVOutputBar* CVxAVOutputBar::FromHandle(void* handle)
{
    return handle ? *static_cast<CVxAVOutputBar**>(handle) : nullptr;
}

void CVxAVOutputBar::AddRow(const std::wstring& text)
{
    const std::wstring line = text + L"\n";
    // List() in the condition makes sure m_list exists for the append. A log of 999,990 characters
    // still takes a line of 10 with its line end, but not one of 11, which is dropped whole.
    if (List().GetLastPosition() + static_cast<long>(line.size()) <= kTextLimit) m_list->AppendText(line);
    if (CVxAVFrameBars* bars = CVxAVFrameBars::Main()) bars->SetPaneTabHidden(m_pane, false);
}

void CVxAVOutputBar::Clear()
{
    // Clearing does not create the field: with none there is no text to remove.
    if (m_list) m_list->Clear();
    const std::string action =
        vx::Utf8::FromWide(vx::fw::ModuleState::String(ProgramStringIds::kClearOutput), vx::Utf8Policy::Replace);
    VX_ENTRY(gZevaDoriHFT, AVAppLogUsageAction_Internal)(action.c_str(), kClearUsageCode);
    if (CVxAVFrameBars* bars = CVxAVFrameBars::Main()) {
        bars->SetPaneTabHidden(m_pane, true);
        bars->ShowPane(m_pane, false);
    }
}

bool CVxAVOutputBar::HasText() const
{
    return m_list && !m_list->IsEmpty();
}

std::wstring CVxAVOutputBar::GetText() const
{
    return m_list ? m_list->GetValue().ToStdWstring() : std::wstring();
}

void CVxAVOutputBar::FitToPane()
{
    vx::panes::DockingPane* window = m_pane.GetWindow();
    if (!window) return;
    const wxSize client = window->GetClientSize();
    SetSize(0, 0, client.x, client.y);
    const int toolBar = window->GetToolBarHeight();
    window->SetToolBarSize(client.x, toolBar);
    // A pane of height 20 under a tool bar of 26 gives the list height 0, not -6.
    List().SetSize(0, toolBar, client.x, std::max(0, client.y - toolBar));
}
