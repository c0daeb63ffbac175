/*
 * Commands reach the frame as menu and control events in OnCommand and as keys in OnCharHook; both
 * end in ExecuteCommand, which tells OnBeforeCommand and then walks a route built afresh from the
 * active document. As a wx event filter the frame also sees events before their own handlers do,
 * which serves focus keeping, button tracking and Escape in full screen. Size and move events only
 * set a flag. The idle handler then corrects the placement, notes the normal rectangle that
 * SavePlacement falls back on, and refreshes the command clients.
 */
#include "ui/MainFrame.h"

#include <algorithm>

#include <wx/app.h>
#include <wx/display.h>
#include <wx/sizer.h>
#include <wx/tglbtn.h>
#include <wx/utils.h>

#include "model/Accelerator.h"
#include "model/EventGuard.h"
#include "model/FrameTitle.h"
#include "model/StandardIds.h"
#include "model/WindowPlacement.h"
#include "ui/Application.h"
#include "ui/DocumentFrame.h"
#include "ui/DocumentGroupArea.h"
#include "ui/DocumentManager.h"
#include "ui/DocumentView.h"
#include "ui/FileDropTarget.h"
#include "ui/KeysStayOnTop.h"
#include "ui/ModalFront.h"
#include "ui/VirtualKeyMap.h"
#include "ui/WindowFrameRect.h"

namespace vx::fw {

namespace {

bool IsButtonPress(wxEventType type)
{
    // The second press of a double click arrives as a DCLICK event in place of a DOWN, so both
    // kinds count as presses.
    return type == wxEVT_LEFT_DOWN || type == wxEVT_MIDDLE_DOWN || type == wxEVT_RIGHT_DOWN ||
           type == wxEVT_LEFT_DCLICK || type == wxEVT_MIDDLE_DCLICK || type == wxEVT_RIGHT_DCLICK;
}

}  // namespace

MainFrame::MainFrame(const std::wstring& programTitle, const wxSize& size)
    : wxFrame(nullptr, wxID_ANY, programTitle, wxDefaultPosition, size),
      m_groups(new DocumentGroupArea(this)),
      m_focus(*this, [this] { m_groups->FocusActive(); }),
      m_timers([this](std::uintptr_t id) {
          // The handler is looked up at each tick, so SetTimerHandler may be called after timers
          // have started; a tick without a handler does nothing.
          if (m_timerHandler) m_timerHandler(id);
      }),
      m_programTitle(programTitle),
      m_normalRect(GetRect())
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_groups, 1, wxEXPAND);
    SetSizer(sizer);
    m_groups->SetActivationHandler([this](DocumentFrame* p, DocumentFrame* c) { OnActivation(p, c); });
    for (const auto& type : {wxEVT_MENU, wxEVT_BUTTON, wxEVT_CHECKBOX, wxEVT_TOGGLEBUTTON})
        Bind(type, &MainFrame::OnCommand, this);
    Bind(wxEVT_CHAR_HOOK, &MainFrame::OnCharHook, this);
    Bind(wxEVT_IDLE, &MainFrame::OnIdle, this);
    Bind(wxEVT_CLOSE_WINDOW, &MainFrame::OnClose, this);
    Bind(wxEVT_SIZE, [this](wxSizeEvent& e) { OnGeometry(e); });
    Bind(wxEVT_MOVE, [this](wxMoveEvent& e) { OnGeometry(e); });
    // A close request from the area closes the document through the document manager, not just the
    // frame that shows it.
    m_groups->SetCloseRequestHandler([](DocumentFrame* frame) {
        if (Application* app = Application::Get()) app->Documents().CloseDocument(frame->GetDocument());
    });
    if (Application* app = Application::Get()) app->Documents().SetMainFrame(this);
    wxEvtHandler::AddFilter(this);
}

// wx keeps a plain pointer to the filter, so one left registered would be called on the next event
// after the frame is gone.
MainFrame::~MainFrame() { wxEvtHandler::RemoveFilter(this); }

void MainFrame::BringForward()
{
    if (IsIconized()) Iconize(false);
    Show();
    Raise();
    // A modal dialog comes back by itself (ModalFront); a modeless one, such as a window shown at
    // start, would stay over the frame without the keys.
    for (wxDialog* dialog : KeysStayOnTop::ModelessOver(*this)) dialog->Raise();
}

CommandRoute MainFrame::CurrentRoute()
{
    std::vector<const CommandRouter*> targets;
    // The order decides who gets a command first: the innermost target leads and the application
    // comes last. The route holds plain pointers into the active document, so build it for one use
    // and do not keep it across a change of document.
    if (DocumentFrame* frame = m_groups->ActiveFrame()) {
        if (DocumentView* view = frame->GetView()) targets.push_back(&view->Commands());
        targets.push_back(&frame->GetDocument().Commands());
        targets.push_back(&frame->Commands());
    }
    targets.push_back(&m_commands);
    if (Application* app = Application::Get()) targets.push_back(&app->Commands());
    return CommandRoute(std::move(targets));
}

bool MainFrame::ExecuteCommand(const CommandEvent& event)
{
    EventGuard::Run("framework\\MainFrame", [&] { OnBeforeCommand(event); });
    return RouteCommand(event);
}

bool MainFrame::RouteCommand(const CommandEvent& event)
{
    // Stays true when an exception stopped by the guard cuts Execute short: the command then
    // counts as handled, and OnCommand does not pass its event on.
    bool handled = true;
    EventGuard::Run("framework\\MainFrame", [&] { handled = CurrentRoute().Execute(event); });
    return handled;
}

void MainFrame::PostCommand(int id)
{
    CallAfter([this, id] { ExecuteCommand({id, CommandOrigin::Program}); });
}

void MainFrame::UpdateCommandUi()
{
    CommandRoute route = CurrentRoute();
    // The query refers to the local route, so a client may use it during its update but must not
    // store it.
    const CommandUiClient::StateQuery query = [&route](int id) { return route.Query(id); };
    // Looping over a copy keeps the iteration valid when a client adds or removes clients during
    // its update; the change shows from the next pass.
    const std::vector<CommandUiClient*> clients = m_uiClients;
    for (CommandUiClient* client : clients)
        EventGuard::Run("framework\\MainFrame", [&] { client->UpdateCommandUi(query); });
}

void MainFrame::SetProgramTitle(const std::wstring& title)
{
    m_programTitle = title;
    UpdateTitle();
}

void MainFrame::UpdateTitle()
{
    DocumentFrame* frame = m_groups->ActiveFrame();
    SetTitle(FrameTitle::Compose(m_programTitle, frame ? frame->GetDocument().Title() : std::wstring()));
}

void MainFrame::SetFullScreen(bool on)
{
    // A second call with true would otherwise store the full-screen table's own name as the one to
    // go back to.
    if (on == m_fullScreen) return;
    // Set before the windows change, because IsFullScreen() answers from this flag: a rectangle
    // noted on the way in is then not taken for the normal one.
    m_fullScreen = on;
    if (on) {
        m_tableBeforeFullScreen = m_accelerators.ActiveName();
        m_accelerators.Activate(FullScreenTable);
    } else {
        m_accelerators.Activate(m_tableBeforeFullScreen);
    }
    ShowBarsAroundDocuments(!on);
    m_groups->ShowTabs(!on);
    ShowFullScreen(on, wxFULLSCREEN_ALL);
}

void MainFrame::ShowBarsAroundDocuments(bool show)
{
    if (!show) m_hiddenForFullScreen.clear();
    for (wxSizerItem* item : GetSizer()->GetChildren()) {
        wxWindow* window = item->GetWindow();
        // Spacers and nested sizers have no window. A window that contains the document area is
        // passed over as well, since hiding it would hide the documents.
        if (!window || window == m_groups || window->IsDescendant(m_groups)) continue;
        if (!show && window->IsShown()) {
            // Only bars that were showing are remembered, so one that was already hidden stays
            // hidden after full screen ends.
            m_hiddenForFullScreen.push_back(window);
            window->Hide();
        }
    }
    if (show) {
        // The list holds weak references: a bar destroyed during full screen reads as null here
        // and is passed over.
        for (wxWindow* window : m_hiddenForFullScreen)
            if (window) window->Show();
        m_hiddenForFullScreen.clear();
    }
    Layout();
}

void MainFrame::SetDropHandler(DropHandler handler)
{
    SetDropTarget(handler ? new FileDropTarget(std::move(handler)) : nullptr);
}

void MainFrame::RestorePlacement(SettingsStore& store, const std::wstring& section, const std::wstring& entry)
{
    std::optional<WindowPlacement> placement = WindowPlacement::Load(store, section, entry);
    if (!placement) {
        Place(FirstStartRect());
        return;
    }
    // Placed before it is maximised, so that the frame has its normal rectangle to return to.
    Place(OnAScreen(wxRect(placement->x, placement->y, placement->width, placement->height)));
    if (placement->maximized) Maximize();
}

wxRect MainFrame::FirstStartRect() const
{
    const int display = wxDisplay::GetFromWindow(this);
    const wxRect area = wxDisplay(display == wxNOT_FOUND ? 0u : static_cast<unsigned>(display)).GetClientArea();
    // Most of the screen, centred, whatever its size: on a small screen a smaller share leaves the
    // bars around the documents too little room.
    const wxSize size(area.width * 19 / 20, area.height * 19 / 20);
    // For a work area of 1920 x 1040 at 0,0 the size is 1824 x 988, and half of the remaining 96 x
    // 52 puts the corner at 48,26.
    return wxRect(area.GetPosition() + (area.GetSize() - size) / 2, size);
}

wxRect MainFrame::OnAScreen(wxRect rect)
{
    // The screen holding most of the rectangle, else the primary one.
    wxRect area = wxDisplay().GetClientArea();
    int covered = 0;
    for (unsigned i = 0; i < wxDisplay::GetCount(); ++i) {
        const wxRect overlap = wxDisplay(i).GetClientArea().Intersect(rect);
        // The strict comparison keeps the earlier screen when two hold equal parts; with no
        // overlap at all, the primary screen's area stands.
        if (!overlap.IsEmpty() && overlap.width * overlap.height > covered) {
            covered = overlap.width * overlap.height;
            area = wxDisplay(i).GetClientArea();
        }
    }
    rect.width = std::min(rect.width, area.width);
    rect.height = std::min(rect.height, area.height);
    // GetRight() is the last pixel inside, hence the + 1. The size was cut to the area first, so
    // the upper bound is never below the lower one, as std::clamp requires. On an area 1920 wide
    // starting at 0, a rectangle 800 wide at x 1800 moves to 1120.
    rect.x = std::clamp(rect.x, area.x, area.GetRight() + 1 - rect.width);
    rect.y = std::clamp(rect.y, area.y, area.GetBottom() + 1 - rect.height);
    return rect;
}

void MainFrame::Place(const wxRect& rect)
{
    SetSize(rect);
    m_normalRect = rect;
    m_placed = rect;
    // Kept for comparison: a different decoration size at a later idle tells that the window
    // manager has added its own since the frame was placed.
    m_placedDecorations = DecorationSize();
}

void MainFrame::KeepPlacementOverDecorations()
{
    // A window placed maximised takes its normal rectangle when it first leaves that state.
    if (!m_placed || DecorationSize() == m_placedDecorations || !IsInNormalState()) return;
    const wxRect rect = *m_placed;
    // Cleared before resizing, so each placement is corrected at most once and later changes by
    // the user are left alone.
    m_placed.reset();
    SetSize(rect);
}

void MainFrame::SavePlacement(SettingsStore& store, const std::wstring& section, const std::wstring& entry) const
{
    // In its normal state, the frame where the window manager has it now.
    const wxRect normal = IsInNormalState() ? WindowFrameRect::Of(*this).value_or(m_normalRect) : m_normalRect;
    // A maximised frame is stored with its last normal rectangle plus the flag, so
    // RestorePlacement can bring back both.
    WindowPlacement{normal.x, normal.y, normal.width, normal.height, IsMaximized()}.Save(store, section, entry);
}

bool MainFrame::CanCloseFrame()
{
    Application* app = Application::Get();
    if (!app) return true;
    // A Cancel at any document's question must find every document still open.
    if (!app->Documents().SaveAllModified()) return false;
    return app->Documents().CloseAllDocuments(false);
}

bool MainFrame::IsMouseButtonDown()
{
    if (!m_buttonMayBeDown) return false;
    // One question for all three buttons: each is a round trip to the display.
    const wxMouseState state = wxGetMouseState();
    // While a button is held, each call asks again; the first answer that none is down ends the
    // asking until FilterEvent sees another press.
    m_buttonMayBeDown = state.LeftIsDown() || state.MiddleIsDown() || state.RightIsDown();
    return m_buttonMayBeDown;
}

int MainFrame::FilterEvent(wxEvent& event)
{
    if (IsButtonPress(event.GetEventType())) m_buttonMayBeDown = true;
    m_focus.Note(event);
    if (event.GetEventType() == wxEVT_ACTIVATE && static_cast<wxActivateEvent&>(event).GetActive())
        ModalFront::OnActivated(dynamic_cast<wxWindow*>(event.GetEventObject()));
    // Event_Skip lets the event go on to its usual handlers; Event_Processed below ends it, so the
    // focused window does not act on the Escape as well.
    if (!m_fullScreen || event.GetEventType() != wxEVT_KEY_DOWN) return Event_Skip;
    if (static_cast<wxKeyEvent&>(event).GetKeyCode() != WXK_ESCAPE) return Event_Skip;
    // Deferred, because leaving full screen shows and lays out windows while this key event is
    // still being dispatched.
    CallAfter([this] { OnEscapeInFullScreen(); });
    return Event_Processed;
}

bool MainFrame::Enable(bool enable)
{
    const bool changed = wxFrame::Enable(enable);
    // wx returns false when the state did not change, so focus is checked only on a real step from
    // disabled to enabled.
    if (changed && enable) m_focus.Check();
    return changed;
}

void MainFrame::OnCommand(wxCommandEvent& event)
{
    // Ids that wx generates for controls are negative and name no command; their events go on to
    // other handlers.
    if (event.GetId() <= 0) {
        event.Skip();
        return;
    }
    CommandOrigin origin = event.GetEventType() == wxEVT_MENU ? CommandOrigin::Mouse : CommandOrigin::Control;
    if (!ExecuteCommand({event.GetId(), origin, 0, event.GetEventObject()})) event.Skip();
}

void MainFrame::OnCharHook(wxKeyEvent& event)
{
    std::uint16_t key = VirtualKeyMap::FromWxKey(event.GetKeyCode());
    const std::uint8_t modifiers = VirtualKeyMap::ModifiersOf(event);
    // A key without a mapping gives 0 and is not looked up. The shortcut tables come first, so a
    // table entry for Ctrl+Tab wins over OnDocumentKey.
    std::optional<int> command = key ? m_accelerators.Translate(modifiers, key) : std::nullopt;
    if (!command) {
        if (!OnDocumentKey(modifiers, event.GetKeyCode())) event.Skip();
        return;
    }
    // The key of a disabled command goes on to the focused window instead of being swallowed.
    if (!QueryCommand(*command).IsEnabled()) {
        event.Skip();
        return;
    }
    ExecuteCommand({*command, CommandOrigin::Accelerator});
}

bool MainFrame::OnDocumentKey(std::uint8_t modifiers, int key)
{
    const std::uint8_t held = modifiers & Accelerator::ModifierMask;
    // Compared for equality, so any further modifier makes the key none of ours. Ctrl+Shift+Tab
    // steps by -1, while Ctrl+Shift+F4 returns false.
    const bool shift = held == (Accelerator::Control | Accelerator::Shift);
    if (held != Accelerator::Control && !shift) return false;
    if (key == WXK_TAB || key == WXK_F6) return m_groups->ActivateByTabs(shift ? -1 : 1);
    if (key != WXK_F4 || shift || !QueryCommand(StandardIds::FileClose).IsEnabled()) return false;
    ExecuteCommand({StandardIds::FileClose, CommandOrigin::Accelerator});
    return true;
}

void MainFrame::OnIdle(wxIdleEvent& event)
{
    event.Skip();
    // Corrected before the rectangle is noted, so that NoteNormalRect does not run ahead of a
    // pending correction.
    KeepPlacementOverDecorations();
    NoteNormalRect();
    UpdateCommandUi();
}

void MainFrame::OnClose(wxCloseEvent& event)
{
    // A close that cannot be vetoed asks nothing, since a Cancel could not be honoured.
    if (event.CanVeto() && !CanCloseFrame()) {
        event.Veto();
        return;
    }
    // Stopped before the documents go, so that no tick reaches the timer handler during the
    // teardown.
    m_timers.KillAll();
    if (Application* app = Application::Get()) {
        app->Documents().DiscardAllDocuments();
        app->Documents().SetMainFrame(nullptr);
    }
    // wx delays deleting a top-level window, so the frame outlives this handler.
    Destroy();
}

void MainFrame::OnGeometry(wxEvent& event)
{
    event.Skip();
    // Taken once the window is at rest: the size a window is maximised to, or put full screen,
    // comes before the window says it is.
    m_geometryChanged = true;
}

void MainFrame::NoteNormalRect()
{
    if (!m_geometryChanged) return;
    m_geometryChanged = false;
    // Maximising a 1000 x 900 frame sets the flag too, but by idle the frame reports itself
    // maximised and 1000 x 900 is kept.
    if (IsInNormalState()) m_normalRect = GetRect();
}

bool MainFrame::IsInNormalState() const
{
    return !IsMaximized() && !IsFullScreen() && !IsIconized();
}

void MainFrame::OnActivation(DocumentFrame* previous, DocumentFrame* current)
{
    // The old document is told before the new one, and a frame before its view. Either pointer may
    // be null; with no current document only the title is left to update.
    if (previous) {
        previous->OnFrameActivation(false, current, previous);
        if (previous->GetView()) previous->GetView()->OnActivateView(false);
    }
    if (current) {
        current->OnFrameActivation(true, current, previous);
        if (DocumentView* view = current->GetView()) {
            view->OnActivateView(true);
            // As in any tabbed program the document's keys go to the document coming to the front.
            view->SetFocus();
        }
    }
    UpdateTitle();
}

}  // namespace vx::fw
