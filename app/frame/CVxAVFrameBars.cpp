/*
 * Builds the bars around the documents and carries commands and host calls to them.
 * CreateLeftTabBar makes the docking host that panes need; CreateOutputBar relies on it and ends
 * by registering this object with HostFrameBars. Each record in m_panes is paired by id with a
 * window in the docking host; left and bottom panes are shown through their side bars, right ones
 * directly through the docking host. Commands come in through IsRouteAvailable, Execute and
 * Update, and the host's calls through the methods after them.
 */
#include "CVxAVFrameBars.h"

#include <algorithm>
#include <cwchar>
#include <cwctype>
#include <string>
#include <utility>

#include <wx/dcclient.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

#include "CVxAVAppFrame.h"
#include "CVxAVInfoBar.h"
#include "CVxAVOutputBar.h"
#include "document/CVxAVPageView.h"
#include "document/CVxAVPageViewCommands.h"
#include "CVxAVRibbonBar.h"
#include "CVxAVRibbonImages.h"
#include "CVxAVRibbonSlider.h"
#include "panes/view/DockingHost.h"
#include "host/HostApplication.h"
#include "panes/view/PanelToolBarButton.h"
#include "ProgramStringIds.h"
#include "statusbar/view/RibbonStatusBarWindow.h"
#include "VxErrors.h"
#include "VxTableCells.h"
#include "model/ModuleState.h"
#include "tables/ASExtraTable.h"
#include "tables/CoreTable.h"
#include "tables/ZevaDoriEntries.h"
#include "ui/DocumentGroupArea.h"
#include "ui/MainFrame.h"
#include "ProgramCommandIds.h"

namespace {

using vx::panes::DockSide;
using R = CVxAVFrameRoute;

constexpr const char* kPaneSource = "CVxAVDockingControlBar";
constexpr int kOutputOrder = 20;
constexpr int kOutputWidth = 400;
constexpr int kOutputHeight = 200;
constexpr int kOutputIcons = 727;
constexpr int kNormalBottomWidth = 200;
const std::pair<DockSide, wxSize> kInitialPaneSizes[] = {
    {DockSide::Left, {228, 400}}, {DockSide::Bottom, {kNormalBottomWidth, CVxAVDockingControlBar::kInitialHeight}}, {DockSide::Right, {200, 400}}};
constexpr int kExpandedGap = 4;
constexpr int kSliderCommandPart = vx::ribbon::kSliderNone;
constexpr long kZoomBoxMinPercent = 1;
// The zoom call takes a factor, so this limit reaches it as 64.0.
constexpr long kZoomBoxMaxPercent = 6400;

// The output pane's height as the user left it.
int OutputHeight()
{
    const Cab bar = TheHostApplication().preferences.GetCab("kOutputBar");
    if (!bar) return kOutputHeight;
    const ASInt32 height = VX_ENTRY(gASExtraHFT, ASExtra_CabGetInt)(bar, "kOutputHeight", kOutputHeight);
    // A stored height of zero or less gives way to the default, just as a missing one does.
    return height > 0 ? height : kOutputHeight;
}

// The pane's name atom as text; empty for a pane without one.
std::string PaneName(const CVxAVDockingControlBar& pane)
{
    const char* name = pane.GetName() != kNoAtom ? VX_ENTRY(gCoreHFT, Core_AtomToString)(pane.GetName()) : nullptr;
    // A std::string must not be made from a null pointer, so a missing text becomes an empty one.
    return name ? name : std::string();
}

AVDoc ActiveDoc()
{
    return VX_ENTRY(gZevaDoriHFT, AVAppGetActiveDoc_Internal)();
}

// Indexed by side number, so the order has to match DockSide: left, bottom, right.
constexpr const char* kCannotCreatePane[] = {"Couldn't create left docking control bar",
                                             "Couldn't create bottom docking control bar",
                                             "Couldn't create right docking control bar"};

[[noreturn]] void RaisePaneError(const char* message, ASErrorCode code, int line)
{
    VX_ENTRY(gCoreHFT, Core_RaiseErrorWithMessage)(message, code, 0, kPaneSource, line);
    // Keeps the [[noreturn]] promise even if the raise were to come back.
    throw 0;
}

}  // namespace

CVxAVFrameBars::CVxAVFrameBars(vx::fw::MainFrame& frame, vx::ribbon::RibbonCommandTarget& commands)
    : m_frame(frame), m_commands(commands)
{
}

bool CVxAVFrameBars::CreateInfoBar()
{
    wxSizer* sizer = m_frame.GetSizer();
    m_infoBar = new CVxAVInfoBar(&m_frame);
    // Goes in behind the first item of the frame's column; in an empty sizer the minimum gives
    // position 0.
    sizer->Insert(std::min<size_t>(1, sizer->GetItemCount()), m_infoBar, 0, wxEXPAND);
    m_infoBar->Initialize();
    m_frame.Layout();
    return true;
}

bool CVxAVFrameBars::CreateStatusBar()
{
    m_statusBar.SetCommandTarget(&m_commands);
    m_statusWindow = new vx::ribbon::RibbonStatusBarWindow(&m_frame, m_statusBar);
    m_frame.GetSizer()->Add(m_statusWindow, 0, wxEXPAND);
    // This handler and those below use m_statusWindow, so they are set only after the window has
    // been made.
    m_statusBar.SetMeasure(
        [this](const std::wstring& text) { return m_statusWindow->EditWidthFor(*m_statusBar.GetPageEdit(), text); });
    m_statusBar.SetShowHandler([this](bool show) {
        // The keyboard goes back to the documents from a field that disappears.
        if (!show && m_statusWindow->IsDescendant(wxWindow::FindFocus())) m_frame.Groups()->FocusActive();
        m_statusWindow->Show(show);
        m_frame.Layout();
    });
    // The page view and the bar's boxes take turns at the keyboard: Tab and Shift+Tab go round
    // them, and Escape in a box goes back to the page.
    m_statusWindow->SetKeyboardExit([this] { m_frame.Groups()->FocusActive(); });
    m_frame.SetViewTabHandler([this](bool forward) { return m_statusWindow->FocusEndField(forward); });
    m_statusBar.SetFocusHandler([this](vx::ribbon::RibbonEdit& edit) {
        if (wxTextCtrl* field = m_statusWindow->GetField(edit)) {
            field->SetFocus();
            field->SelectAll();
        }
    });
    // Starts hidden; the show handler above makes it appear and lays the frame out again.
    m_statusWindow->Hide();
    m_frame.Layout();
    return true;
}

bool CVxAVFrameBars::CreateLeftTabBar()
{
    vx::fw::DocumentGroupArea* groups = m_frame.Groups();
    m_docking = new vx::panes::DockingHost(&m_frame);
    // Replace finds the document area by its place in the frame's sizer, so it has to run before
    // SetCenter hands the area to the docking host.
    m_frame.GetSizer()->Replace(groups, m_docking);
    m_docking->SetCenter(groups);
    for (const auto& [side, size] : kInitialPaneSizes) m_docking->SetPlaceSize(side, size);
    m_left = std::make_unique<CVxAVSideBar>(*m_docking, DockSide::Left, false);
    m_bottom = std::make_unique<CVxAVSideBar>(*m_docking, DockSide::Bottom, true);
    m_docking->GetTabBar(DockSide::Left)->SetPermanent();
    // Tab clicks and close buttons send the pane's command, as its launch buttons do: the choice
    // kept for the document and the usage log see them.
    m_docking->SetCommandHandler([this](int id) { m_frame.ExecuteCommand({id, vx::fw::CommandOrigin::Mouse}); });
    m_docking->SetPlaceHandler([this](const vx::panes::DockingPane& shown, const vx::panes::DockingPane* replaced) {
        return PaneSizeWhenShown(shown, replaced);
    });
    m_frame.Layout();
    return true;
}

wxRect CVxAVFrameBars::FindEditScreenRect() const
{
    const vx::ribbon::RibbonEdit* edit = m_statusBar.GetFindEdit();
    // Without a find box, or while the box has no field, the rectangle of the whole status bar is
    // given instead.
    if (wxTextCtrl* field = edit ? m_statusWindow->GetField(*edit) : nullptr) return field->GetScreenRect();
    return m_statusWindow->GetScreenRect();
}

CVxAVFrameBars::~CVxAVFrameBars()
{
    // Taken back before anything is torn down, so that the host does not reach bars that are half
    // gone. Another object registered in the meantime is left in place.
    if (HostFrameBars::Get() == this) HostFrameBars::Set(nullptr);
    if (m_infoBar) m_infoBar->UnregisterHandlers();
    while (!m_panes.empty()) DestroyPane(m_panes.back().get());
    // The window goes before the bar it shows.
    if (m_statusWindow) {
        // The handler captures this object, so the frame has to lose it before the object goes.
        m_frame.SetViewTabHandler(nullptr);
        m_statusWindow->Destroy();
    }
}

CVxAVFrameBars* CVxAVFrameBars::Main()
{
    // Null before CreateOutputBar has registered the bars, and also when the registered object is
    // of another class.
    return dynamic_cast<CVxAVFrameBars*>(HostFrameBars::Get());
}

bool CVxAVFrameBars::CreateOutputBar()
{
    // Panes live in the docking host, so CreateLeftTabBar has to come first.
    if (!m_docking) return false;
    CVxAVDockingControlBar::Description output;
    output.nameLow = VX_ENTRY(gCoreHFT, Core_AtomFromString)("OutputBar");
    output.title = vx::fw::ModuleState::String(ProgramStringIds::kOutputTitle);
    output.toolTip = vx::fw::ModuleState::String(ProgramStringIds::kOutputToolTip);
    output.side = DockSide::Bottom;
    output.order = kOutputOrder;
    output.worksWithoutDocument = true;
    output.icon = CVxAVRibbonImages::Picture(kOutputIcons, CVxAVRibbonImages::kSmall);
    output.activate = [](void* bar) { static_cast<CVxAVOutputBar*>(bar)->FitToPane(); };
    m_outputPane = NewPane(output, static_cast<int>(DockSide::Bottom));
    m_docking->SetPaneSize(m_outputPane->GetID(), wxSize(kOutputWidth, OutputHeight()));
    // A bottom pane that is shown normally asks for its remembered height, so the stored height
    // has to be set here as well as in the docking host.
    m_outputPane->SetRememberedHeight(OutputHeight());
    m_outputBar = new CVxAVOutputBar(*m_outputPane);
    // The bar is built on the pane, so its address can become the client data of the activate
    // procedure only now.
    m_outputPane->SetClientData(m_outputBar);
    SetPaneTabHidden(*m_outputPane, true);
    m_frame.Layout();
    // The host reaches the bars once all of them are there.
    HostFrameBars::Set(this);
    return true;
}

// Panes.

CVxAVDockingControlBar* CVxAVFrameBars::NewPane(const CVxAVDockingControlBar::Description& description, int sideNumber)
{
    // Tested before anything else because the number indexes the id counters, the first ids and
    // the error messages below.
    if (sideNumber < 0 || sideNumber > 2) RaisePaneError("Bad type of docking control bar", kVxErrBadParameter, __LINE__);
    const auto side = static_cast<DockSide>(sideNumber);
    int& next = m_nextPaneId[static_cast<size_t>(sideNumber)];
    // A side holds 50 panes within its id range.
    if (next >= kFirstPaneId[sideNumber] + kPanesPerSide) RaisePaneError(kCannotCreatePane[sideNumber], kVxErrGeneral, __LINE__);
    // Destroying a pane does not give its id back, so an old id does not come to mean a new pane.
    const int id = next++;
    vx::panes::DockingPane* window =
        m_docking->AddPane(id, side, description.order, description.title, description.toolTip, description.icon);
    CVxAVDockingControlBar::Description stored = description;
    // The side number wins over the side written in the caller's description, so the record agrees
    // with the place its window was given.
    stored.side = side;
    m_panes.push_back(std::make_unique<CVxAVDockingControlBar>(stored, window));
    // The records are held by unique_ptr, so this pointer stays good when the vector grows; it
    // ends with DestroyPane.
    return m_panes.back().get();
}

void CVxAVFrameBars::DestroyPane(CVxAVDockingControlBar* pane)
{
    auto it = std::find_if(m_panes.begin(), m_panes.end(), [pane](const auto& p) { return p.get() == pane; });
    // The argument is only compared up to this point, so null or a pane that is not held here does
    // no harm.
    if (it == m_panes.end()) return;
    if (pane == m_outputPane) {
        // Cleared before the pane's window goes, so that no pointer to the output pane or its bar
        // is left behind.
        m_outputPane = nullptr;
        m_outputBar = nullptr;
    }
    // When the window has already gone, the docking host is not asked and only the record is
    // erased.
    if (pane->GetWindow()) m_docking->RemovePane(pane->GetID());
    // Destroys the record, so the caller's pointer is dangling from here on.
    m_panes.erase(it);
}

// Passes over records whose window has gone, so callers may use the window of the pane they get
// without a test.
CVxAVDockingControlBar* CVxAVFrameBars::FindPane(int id) const
{
    for (const auto& pane : m_panes)
        if (pane->GetID() == id && pane->GetWindow()) return pane.get();
    return nullptr;
}

CVxAVSideBar* CVxAVFrameBars::SideOf(DockSide side)
{
    switch (side) {
    case DockSide::Left: return m_left.get();
    case DockSide::Bottom: return m_bottom.get();
    case DockSide::Right: break;
    }
    return nullptr;
}

void CVxAVFrameBars::ShowPane(CVxAVDockingControlBar& pane, bool show)
{
    if (!pane.GetWindow()) return;
    if (CVxAVSideBar* side = SideOf(pane.GetSide())) side->ShowPane(pane.GetID(), show);
    else m_docking->ShowPane(pane.GetID(), show);
}

// Works out the size for a bottom pane about to be shown. The answer is empty for panes of other
// sides, for a window without a record here, and for an expanded pane while no document is open.
std::optional<wxSize> CVxAVFrameBars::PaneSizeWhenShown(const vx::panes::DockingPane& shown, const wxWindow* replaced)
{
    CVxAVDockingControlBar* pane = FindPane(shown.GetId());
    if (!pane || pane->GetSide() != DockSide::Bottom) return std::nullopt;
    // A normal showing goes back to the height kept in the record, which OnWindowSize of the pane
    // updates as the user drags it.
    if (!pane->IsExpanded()) return wxSize(kNormalBottomWidth, pane->GetRememberedHeight());
    const AVDoc doc = ActiveDoc();
    if (!doc) return std::nullopt;
    AVDevRect aperture{};
    VX_ENTRY(gZevaDoriHFT, AVPageViewGetAperture_Internal)(VX_ENTRY(gZevaDoriHFT, AVDocGetPageView_Internal)(doc), &aperture);
    int height = aperture.bottom - aperture.top;
    if (replaced) {
        // An expanded pane covers the page area and the pane it replaces: an aperture 600 high and
        // a replaced pane 200 high give 600 + 200 + 4 = 804. The 200 is kept as the height to
        // return to.
        height += replaced->GetSize().y + kExpandedGap;
        pane->SetRememberedHeight(replaced->GetSize().y);
    }
    return wxSize(aperture.right - aperture.left, height);
}

CVxAVDockState CVxAVFrameBars::GetDockState() const
{
    CVxAVDockState state;
    for (const auto& pane : m_panes) {
        // A record that has lost its window has no placement worth keeping.
        if (!pane->GetWindow()) continue;
        const DockSide side = pane->GetSide();
        wxSize size = m_docking->GetPlaceSize(side);
        // A bottom pane keeps its own height, which it takes whenever it is shown normally.
        if (side == DockSide::Bottom) size.y = pane->GetRememberedHeight();
        // A pane without a name atom has an empty name here, and Add leaves it out.
        state.Add({PaneName(*pane), side, IsPaneActive(*pane), size.x, size.y});
    }
    return state;
}

void CVxAVFrameBars::ApplyDockState(const CVxAVDockState& state)
{
    for (const auto& pane : m_panes) {
        const CVxAVDockState::Pane* stored = pane->GetWindow() ? state.Find(PaneName(*pane)) : nullptr;
        // Panes do not change sides here: an entry stored for another side is passed over whole,
        // with its size and shown flag.
        if (!stored || stored->side != pane->GetSide()) continue;
        const wxSize size(stored->width, stored->height);
        // The height has to be set before ShowPane below, because PaneSizeWhenShown reads it for a
        // bottom pane. On the other sides the size belongs to the place, which the panes of that
        // side share.
        if (stored->side == DockSide::Bottom) pane->SetRememberedHeight(size.y);
        else m_docking->SetPlaceSize(stored->side, size);
        if (stored->shown != IsPaneActive(*pane)) ShowPane(*pane, stored->shown);
        // A pane its owner showed already takes the stored size as well.
        if (IsPaneActive(*pane)) m_docking->SetPaneSize(pane->GetID(), size);
    }
    m_frame.Layout();
}

bool CVxAVFrameBars::IsPaneActive(const CVxAVDockingControlBar& pane) const
{
    // A side has one current pane, so of several panes on the same side at most one counts as
    // active.
    return pane.GetWindow() && m_docking->GetCurrentPane(pane.GetSide()) == pane.GetID();
}

void CVxAVFrameBars::SetPaneTabHidden(CVxAVDockingControlBar& pane, bool hidden)
{
    if (pane.GetWindow()) m_docking->SetPaneTabHidden(pane.GetID(), hidden);
}

vx::panes::PanelToolBarButton* CVxAVFrameBars::FindPanelToolBarButton(int id) const
{
    return m_docking->FindPanelToolBarButton(id);
}

int CVxAVFrameBars::NextPanelButtonId()
{
    // Shared by the whole program and only counted up, so no two buttons get the same id from
    // here.
    static int next = 23701;
    return next++;
}

void CVxAVFrameBars::CreatePanelToolBar(vx::panes::DockingPane& pane, wxWindow* window)
{
    static int next = 23651;
    // A pane that already has a tool bar keeps it, and no id is used up.
    if (!pane.GetToolBar()) pane.CreateToolBar(window, next++);
}

void CVxAVFrameBars::UpdatePaneCommand(vx::fw::CommandState& state) const
{
    const CVxAVDockingControlBar* pane = FindPane(state.Id());
    // An id without a living pane leaves the command state as it came.
    if (!pane) return;
    state.Enable(pane->WorksWithoutDocument() || ActiveDoc());
    state.SetCheck(IsPaneActive(*pane) ? vx::fw::CommandState::Checked : vx::fw::CommandState::Unchecked);
}

void CVxAVFrameBars::SetFullScreen(bool entering)
{
    m_left->SetFullScreen(entering);
    m_bottom->SetFullScreen(entering);
    // The tab bars go with the other bars; they come back with their tabs.
    for (DockSide side : {DockSide::Left, DockSide::Right}) {
        vx::panes::VerticalTabBar* tabs = m_docking->GetTabBar(side);
        tabs->Show(!entering && tabs->WantsShowing());
    }
    m_docking->ShowCenterBorder(!entering);
    // Showing or hiding the tab bars does not move their neighbours, so the docking host is laid
    // out again once they and the border are settled.
    m_docking->Layout();
    m_statusBar.UpdateForActiveDoc();
    // The keyboard stays with the document whose bars come and go around it.
    if (CVxAVPageView* view = CVxAVPageView::Front()) view->SetFocus();
}

bool CVxAVFrameBars::GetCommandName(int id, std::wstring& name) const
{
    if (m_statusBar.GetCommandName(id, name)) return true;
    const CVxAVDockingControlBar* pane = FindPane(id);
    // A right pane gets no name here, although FindPane finds it.
    if (!pane || pane->GetSide() == DockSide::Right) return false;
    name = pane->GetTitle();
    return true;
}

// Routes of the frame's command map.

bool CVxAVFrameBars::IsRouteAvailable(CVxAVFrameRoute route, int id) const
{
    // Answers for the route and not for the single command: a pane route is available even when no
    // pane has the id, and Execute then does nothing and still returns true. Only the info bar is
    // asked about the id.
    switch (route) {
    case R::StatusBar:
    case R::PageBox:
    case R::ZoomBox:
    case R::ZoomSlider:
    case R::LeftPane:
    case R::BottomPane:
    case R::RightPane:
    case R::PanelToolBar: return true;
    case R::InfoBar: return m_infoBar->CanExecute(id);
    default: return false;
    }
}

bool CVxAVFrameBars::Execute(CVxAVFrameRoute route, int id)
{
    switch (route) {
    case R::StatusBar: m_statusBar.ToggleVisible(); return true;
    case R::PageBox: m_statusBar.GoToPageFromEdit(); return true;
    case R::ZoomBox: ApplyZoomBox(); return true;
    case R::ZoomSlider: m_statusBar.ApplySlider(kSliderCommandPart); return true;
    case R::InfoBar: m_infoBar->Execute(id); return true;
    case R::LeftPane:
    case R::BottomPane:
    case R::RightPane:
        // The pane's own side decides who toggles it, not which of the three routes the command
        // came by.
        if (CVxAVDockingControlBar* pane = FindPane(id)) {
            if (CVxAVSideBar* side = SideOf(pane->GetSide())) side->TogglePane(id);
            else m_docking->TogglePane(id);
        }
        return true;
    case R::PanelToolBar:
        if (const vx::panes::PanelToolBarButton* button = FindPanelToolBarButton(id)) button->Execute();
        return true;
    default: return false;
    }
}

bool CVxAVFrameBars::Update(CVxAVFrameRoute route, vx::fw::CommandState& state)
{
    // The status bar, zoom slider and info bar routes fall through to the default, although
    // Execute handles them; their state is not set here.
    switch (route) {
    case R::PageBox:
    case R::ZoomBox: state.Enable(ActiveDoc() != nullptr); return true;
    case R::LeftPane:
    case R::BottomPane:
    case R::RightPane: UpdatePaneCommand(state); return true;
    case R::PanelToolBar:
        if (const vx::panes::PanelToolBarButton* button = FindPanelToolBarButton(state.Id())) {
            // A button that gives no answer counts as enabled; without an answer about its mark,
            // the check state is left alone.
            state.Enable(button->ComputeEnabled().value_or(true));
            if (const std::optional<bool> marked = button->ComputeMarked())
                state.SetCheck(*marked ? vx::fw::CommandState::Checked : vx::fw::CommandState::Unchecked);
        }
        return true;
    default: return false;
    }
}

// The zoom box takes the whole per cent its text starts with (its sign may follow), held to the
// page view's range; a text without a number leaves the zoom as it is.
void CVxAVFrameBars::ApplyZoomBox()
{
    const AVDoc doc = ActiveDoc();
    if (!doc) return;
    const std::wstring text = m_statusBar.GetZoomBox()->GetEditText();
    // On its own, wcstol would accept leading spaces and signs and give 0 for plain words, which
    // the clamp would turn into 1 per cent; hence the test for a digit first.
    if (!text.empty() && std::iswdigit(text.front())) {
        // The text 150% gives 150 and so the factor 1.5; 0 is raised to 1, and 9000 or a number
        // too large for a long comes down to 6400.
        const long percent = std::clamp(std::wcstol(text.c_str(), nullptr, 10), kZoomBoxMinPercent, kZoomBoxMaxPercent);
        VX_ENTRY(gZevaDoriHFT, AVPageViewZoomTo_Internal)(VX_ENTRY(gZevaDoriHFT, AVDocGetPageView_Internal)(doc), 0,
                                                         percent / 100.0);
    }
    // Runs whether or not a number was read, so that the zoom display follows the document again
    // and not the typed text.
    m_statusBar.UpdateZoom(doc);
}

// HostFrameBars.

int CVxAVFrameBars::TextWidth(const std::wstring& text)
{
    wxClientDC dc(m_statusWindow);
    // The width counts only for the font the status bar uses, so that font is set before
    // measuring.
    dc.SetFont(m_statusWindow->GetFont());
    return dc.GetTextExtent(text).x;
}

void CVxAVFrameBars::ShowDocMessage(AVDoc doc)
{
    m_infoBar->ShowDocMessage(doc);
}

void CVxAVFrameBars::RemoveDocMessages(AVDoc doc)
{
    m_infoBar->RemoveDocMessages(doc);
    m_left->ForgetDocument(doc);
    m_bottom->ForgetDocument(doc);
    // The bar goes with the closed document's messages; the next front document's come.
    const AVDoc front = ActiveDoc();
    // The document being removed may still be reported as the active one; it must not bring its
    // messages back.
    if (front && front != doc) {
        m_infoBar->ShowDocMessage(front);
    } else {
        m_infoBar->Hide();
        m_frame.Layout();
    }
}

void CVxAVFrameBars::UpdateCondition(const char* preferenceKey, AVDoc doc)
{
    m_infoBar->UpdateCondition(preferenceKey, doc);
}

void CVxAVFrameBars::SetHighlightFormFields(bool on)
{
    m_infoBar->SetHighlightFormFields(on);
}

void CVxAVFrameBars::AddMessage(AVDoc doc, ASInt32 type, const std::wstring& text, const std::wstring& path)
{
    // The info bar takes the text before the type, the other way round from this method.
    m_infoBar->AddMessage(doc, text, type, path);
}

std::wstring CVxAVFrameBars::OriginalFile(AVDoc doc) const
{
    // Gives an empty path while there is no info bar.
    return m_infoBar ? m_infoBar->GetPathToOriginalFile(doc) : std::wstring();
}

void CVxAVFrameBars::FrontDocDidChange(AVDoc doc)
{
    // The document is null when none is in front; the status bar is still updated then, and the
    // info bar hides.
    m_statusBar.UpdateForActiveDoc();
    if (doc) m_infoBar->ShowDocMessage(doc);
    else m_infoBar->Hide();
    UpdateToolButtonsForFrontDoc(doc);
    // Plug-ins' context categories learn of the new front document as when one is shown.
    if (CVxAVRibbonBar* ribbon = CVxAVRibbonBar::Main()) ribbon->CallCategoryActivateProc(kNoAtom);
}

void CVxAVFrameBars::ShowPanesForFrontDoc()
{
    m_left->ShowPanesForFrontDoc();
    m_bottom->ShowPanesForFrontDoc();
    m_frame.Layout();
}

void CVxAVFrameBars::UpdateToolButtonsForFrontDoc(AVDoc doc)
{
    const AVTool tool = doc ? VX_ENTRY(gZevaDoriHFT, AVDocGetActiveTool_Internal)(doc) : nullptr;
    const int command = CVxAVPageViewCommands::CommandOfTool(tool);
    CVxAVAppFrame* frame = CVxAVAppFrame::Main();
    // A tool for which CommandOfTool gives 0 leaves the tool button as it is, and so does a
    // missing frame.
    if (command && frame) frame->GetLayout().UpdateSelectToolButton(command);
}

void CVxAVFrameBars::ActiveToolChanged(AVTool tool)
{
    const int command = CVxAVPageViewCommands::CommandOfTool(tool);
    // Only a change to the select or the snapshot tool goes on from here; with any other tool the
    // buttons keep their last state.
    if (command != ProgramCommandIds::kSelectTool && command != ProgramCommandIds::kSnapshotTool) return;
    CVxAVAppFrame* frame = CVxAVAppFrame::Main();
    if (!frame) return;
    frame->GetLayout().UpdateSelectToolButton(command);
    frame->GetLayout().UpdateSelectToolButtons(command);
}

std::string CVxAVFrameBars::ActiveRibbonCategory() const
{
    // The result is empty when there is no ribbon, no active category or no text for its atom.
    const CVxAVRibbonBar* ribbon = CVxAVRibbonBar::Main();
    const Atom atom = ribbon ? ribbon->GetActiveCategoryAtom() : kNoAtom;
    const char* name = atom != kNoAtom ? VX_ENTRY(gCoreHFT, Core_AtomToString)(atom) : nullptr;
    return name ? name : std::string();
}

void CVxAVFrameBars::ActivateRibbonCategory(const std::string& name)
{
    // Takes a name as ActiveRibbonCategory returns it and turns it back into an atom; without a
    // ribbon nothing happens.
    if (CVxAVRibbonBar* ribbon = CVxAVRibbonBar::Main())
        ribbon->ActivateCategory(VX_ENTRY(gCoreHFT, Core_AtomFromString)(name.c_str()));
}
