/*
 * Runs the main window: the constructor sets up ribbon, commands, shortcuts and bars, and the rest
 * answers what they send back. Work is sorted by route: IsRouteAvailable says whether a route can
 * be served, UpdateRoute sets the state of its command and ExecuteRoute runs it. Page view routes
 * go to CVxAVPageViewCommands, and what has no case of its own falls through to m_bars. Closing
 * runs through CanCloseFrame, which asks the user, stores the layout and commits the focused
 * annotation before the base class decides.
 */
#include "CVxAVAppFrame.h"

#include <optional>

#include <wx/settings.h>
#include <wx/sizer.h>

#include "services/CKMHandler.h"
#include "document/CVxAVAddNote.h"
#include "CVxAVColorScheme.h"
#include "host/CVxAVCommandLine.h"
#include "document/CVxAVDoc.h"
#include "CVxAVFrameCommandMap.h"
#include "CVxAVFrameBars.h"
#include "CVxAVRibbonTooltipCtrl.h"
#include "CVxAVFrameCommands.h"
#include "CVxAVMenuItem.h"
#include "CVxAVFrameUsageLog.h"
#include "document/CVxAVPageView.h"
#include "document/CVxAVPageViewCommands.h"
#include "document/CVxAVPageViewFocusAnnot.h"
#include "document/CVxAVSearchCommands.h"
#include "CVxAVQuickAccessToolbar.h"
#include "CVxAVRibbonImages.h"
#include "CVxAVUndoCommands.h"
#include "properties/CVxDocPropDlg.h"
#include "host/CVxDocManager.h"
#include "prefs/CVxPrefDlg.h"
#include "host/HostApplication.h"
#include "ProgramStringIds.h"
#include "ribbon/view/RibbonBarWindow.h"
#include "ribbon/model/RibbonVisualManager.h"
#include "Converters/CCT2ASText.h"
#include "GUI/QzWebPage.h"
#include "VxGuard.h"
#include "VxTableCells.h"
#include "model/MenuResource.h"
#include "model/ModuleState.h"
#include "model/StandardIds.h"
#include "tables/ASExtraTable.h"
#include "tables/ZevaDoriEntries.h"
#include "ui/Application.h"
#include "ui/DocumentFrame.h"
#include "ui/DocumentGroupArea.h"
#include "ui/DocumentManager.h"
#include "ui/PopupMenu.h"
#include "ui/VirtualKeyMap.h"
#include "ProgramCommandIds.h"

namespace {

constexpr const char* kSource = "CVxAVAppFrame";
// Menu resource ids that ShowTabMenu loads: the first for a tab's own menu, the second for the
// menu shown after a tab is dropped.
constexpr int kTabMenu = 132;
constexpr int kTabDragMenu = 133;
constexpr const char* kAlwaysCloseAll = "kPrefAlwaysCloseAllDocuments";

vx::fw::DocumentManager& Documents()
{
    return vx::fw::Application::Get()->Documents();
}

Cab Preferences()
{
    return TheHostApplication().preferences.GetCab("kPreferences");
}

// The routes whose commands the active document's page view runs.
bool IsPageViewRoute(CVxAVFrameRoute route)
{
    using R = CVxAVFrameRoute;
    // ExecuteRoute and UpdateRoute deal with these routes before they reach their own switch, so a
    // case added there for one of them would never run.
    switch (route) {
    case R::PageLayout:
    case R::Fit:
    case R::Rotate:
    case R::GoToPage:
    case R::ZoomTo:
    case R::Tool:
    case R::ZoomInOut:
    case R::Edit:
    case R::ViewHistory:
    case R::ShowGrid:
    case R::SnapToGrid:
    case R::Search:
    case R::ZoomStepIn:
    case R::ZoomStepOut: return true;
    default: return false;
    }
}

}  // namespace

// The order matters. The host's pointers are set first, CreateRibbon comes before the bars, and
// stored placement and ribbon state are applied last, when there is a ribbon to apply them to.
CVxAVAppFrame::CVxAVAppFrame(const std::wstring& title)
    : MainFrame(title), m_colorScheme(CVxAVColorScheme::ReadStored())
{
    // The pointer is turned into a wxWindow* before it is stored because Main() reads it back as a
    // wxWindow*. With several base classes, a cast straight from this could store another address.
    TheHostApplication().mainWindow = reinterpret_cast<HWND>(static_cast<wxWindow*>(this));
    TheHostApplication().shortcutElements = &m_shortcutElements;
    // Runs before CreateRibbon so that the visual style is already chosen when the ribbon is
    // built. ApplyColorScheme tests m_ribbonWindow for this call.
    ApplyColorScheme();
    CreateRibbon();
    AddCommands();
    AddShortcuts();
    m_bars = std::make_unique<CVxAVFrameBars>(*this, *this);
    // These callbacks look up m_bars each time they run, so they must be withdrawn before m_bars
    // goes, as the destructor does. Without a find edit the search text is empty.
    CVxAVSearchCommands::SetFindBox({[this] {
                                         const vx::ribbon::RibbonEdit* edit = m_bars->GetStatusBar().GetFindEdit();
                                         return edit ? edit->GetEditText() : std::wstring();
                                     },
                                     [this] { m_bars->GetStatusBar().FocusFindEdit(); },
                                     [this] { return m_bars->FindEditScreenRect(); }});
    SetDropHandler([this](const std::vector<std::wstring>& paths) { OpenFiles(paths); });
    Groups()->SetTabMenuHandler([this](vx::fw::DocumentFrame* frame, const wxPoint& point) { ShowTabMenu(frame, point, kTabMenu); });
    Groups()->SetTabDropHandler([this](vx::fw::DocumentFrame* frame, const wxPoint& point) { ShowTabMenu(frame, point, kTabDragMenu); });
    SetProgramTitle(CVxAVFrameCommands::ProductWithMajorVersion(title));
    OnMinMaxSize();
    // Without a settings store nothing is restored, and the window keeps its default placement and
    // ribbon state.
    if (vx::fw::SettingsStore* settings = vx::fw::Application::Get()->Settings()) {
        RestorePlacement(*settings, kPlacementSection, kPlacementEntry);
        RestoreRibbonState(*settings);
    }
}

CVxAVAppFrame::~CVxAVAppFrame()
{
    // Links from outside are cut first: the undo managers were given the ribbon and the find box
    // callbacks use m_bars, so both are disconnected while those objects still exist.
    CVxAVUndoCommands::ConnectUndoManagers(nullptr);
    CVxAVSearchCommands::SetFindBox({});
    m_bars.reset();
    // The ribbon's window goes before the ribbon it shows.
    delete m_ribbonWindow;
    TheHostApplication().shortcutElements = nullptr;
    TheHostApplication().mainWindow = nullptr;
}

// Gives null once the destructor has cleared mainWindow, or if that window is of another class, so
// callers must test the result.
CVxAVAppFrame* CVxAVAppFrame::Main()
{
    return dynamic_cast<CVxAVAppFrame*>(reinterpret_cast<wxWindow*>(TheHostApplication().mainWindow));
}

bool CVxAVAppFrame::CreateInfoBar()
{
    return m_bars->CreateInfoBar();
}

bool CVxAVAppFrame::CreateStatusBar()
{
    return m_bars->CreateStatusBar();
}

bool CVxAVAppFrame::CreateLeftTabBar()
{
    return m_bars->CreateLeftTabBar();
}

bool CVxAVAppFrame::CreateOutputBar()
{
    return m_bars->CreateOutputBar();
}

// Stops at the first bar that fails: the ones after it are not created, and the ones before it
// stay.
bool CVxAVAppFrame::CreateBars()
{
    return CreateInfoBar() && CreateStatusBar() && CreateLeftTabBar() && CreateOutputBar();
}

void CVxAVAppFrame::CreateRibbon()
{
    CVxAVRibbonBar::SetMain(&m_ribbon);
    // The loader, the callbacks and the command target are set before m_layout.Build(), so they
    // are in place for whatever the build puts into the ribbon.
    m_ribbon.SetImageListLoader(
        [](int resourceId, int cellSize) { return CVxAVRibbonImages::LoadList(resourceId, cellSize, cellSize); });
    m_ribbon.SetFullScreenQuery([this] { return IsFullScreen(); });
    m_ribbon.SetBackstageCloser([this] { return m_backstage.Close(); });
    m_ribbon.SetBackstageHandler([this](bool byKeys) { m_backstage.Open(-1, byKeys); });
    m_ribbon.SetCommandTarget(this);
    m_layout.Build();
    CVxAVUndoCommands::ConnectUndoManagers(&m_ribbon);
    m_ribbonWindow = new vx::ribbon::RibbonBarWindow(this, m_ribbon);
    m_ribbonWindow->SetExtendedToolTipMaker([](wxWindow* parent) { return new CVxAVRibbonTooltipCtrl(parent); });
    // Index 0 puts the ribbon ahead of everything else in the frame's sizer. Proportion 0 gives it
    // no share of spare room along the sizer's direction, while wxEXPAND fills the other one.
    GetSizer()->Insert(0, m_ribbonWindow, 0, wxEXPAND);
}

// Searches only the panels of the active category, matching on their launch id. The loop does not
// stop at a match, so the last matching panel with an image wins. The result is null without an
// active category or a match, and the image still belongs to its panel.
const vx::ribbon::RibbonImageList* CVxAVAppFrame::GetTooltipImage(std::uint32_t id) const
{
    const CVxAVRibbonCategory* active = m_ribbon.FindCategoryRecord(m_ribbon.GetActiveCategory());
    const vx::ribbon::RibbonImageList* found = nullptr;
    if (!active) return found;
    for (const auto& panel : active->panels)
        if (panel->launchId == static_cast<int>(id) && panel->image) found = panel->image.get();
    return found;
}

void CVxAVAppFrame::AddCommands()
{
    using vx::fw::StandardIds;
    CVxAVFrameCommandMap::Install(Commands(), *this);
    // The key or click that sent a command may come from a window of the document, so the
    // windows go once that event is over.
    Commands().On(StandardIds::FileClose, [this](const vx::fw::CommandEvent&) {
        // The active document is looked up when the delayed call runs, not when the command
        // arrives, so it is tested again: it may be gone by then.
        CallAfter([] {
            if (vx::fw::Document* document = Documents().ActiveDocument()) Documents().CloseDocument(*document);
        });
    });
    Commands().OnUpdate(StandardIds::FileClose,
                        [](vx::fw::CommandState& state) { state.Enable(Documents().ActiveDocument() != nullptr); });
    Commands().On(StandardIds::AppExit, [this](const vx::fw::CommandEvent&) { CallAfter([this] { Close(); }); });
}

void CVxAVAppFrame::AddShortcuts()
{
    using vx::fw::Accelerator;
    using vx::fw::StandardIds;
    namespace Commands = ProgramCommandIds;
    constexpr std::uint8_t control = Accelerator::VirtualKey | Accelerator::Control;
    // Plus and minus have separate key codes on the numeric pad and on the main keyboard, so each
    // zoom command needs two entries below.
    constexpr std::uint16_t kAdd = 0x6B, kSubtract = 0x6D, kOemPlus = 0xBB, kOemMinus = 0xBD, kF11 = 0x7A;
    constexpr std::uint16_t kF3 = 0x72, kLeft = 0x25, kRight = 0x27;
    // Ctrl+Shift+plus turns the view (the host's default shortcuts).
    const std::vector<Accelerator> zoomAndFullScreen = {
        {control, kAdd, Commands::kZoomStepIn},       {control, kOemPlus, Commands::kZoomStepIn},
        {control, kSubtract, Commands::kZoomStepOut}, {control, kOemMinus, Commands::kZoomStepOut},
        {Accelerator::VirtualKey, kF11, ProgramCommandIds::kFullScreen},
    };
    vx::fw::AcceleratorTable& keys = Accelerators().Table(vx::fw::AcceleratorManager::DefaultTable);
    keys.Add({control, 'O', StandardIds::FileOpen});
    keys.Add({control, 'S', StandardIds::FileSave});
    keys.Add({static_cast<std::uint8_t>(control | vx::fw::Accelerator::Shift), 'S', StandardIds::FileSaveAs});
    keys.Add({control, 'W', StandardIds::FileClose});
    keys.Add({control, 'Z', ProgramCommandIds::kUndo});
    keys.Add({control, 'Y', ProgramCommandIds::kRedo});
    keys.Add({control, 'D', static_cast<std::uint16_t>(ProgramCommandIds::kDocumentProperties)});
    keys.Add({control, 'C', ProgramCommandIds::kCopy});
    keys.Add({control, 'A', ProgramCommandIds::kSelectAll});
    keys.Add({control, 'F', ProgramCommandIds::kFocusFindBox});
    keys.Add({Accelerator::VirtualKey, kF3, ProgramCommandIds::kFindNext});
    keys.Add({static_cast<std::uint8_t>(Accelerator::VirtualKey | Accelerator::Shift), kF3,
              ProgramCommandIds::kFindPrevious});
    keys.Add({static_cast<std::uint8_t>(Accelerator::VirtualKey | Accelerator::Alt), kLeft,
              ProgramCommandIds::kPreviousView});
    keys.Add({static_cast<std::uint8_t>(Accelerator::VirtualKey | Accelerator::Alt), kRight,
              ProgramCommandIds::kNextView});
    for (const Accelerator& key : zoomAndFullScreen) keys.Add(key);
    // Full screen has its own table, filled with just the zoom keys and F11. A shortcut added only
    // to the default table above is not in it; one that should work in both belongs in
    // zoomAndFullScreen.
    Accelerators().Table(FullScreenTable).Replace(zoomAndFullScreen);
}

void CVxAVAppFrame::OnMinMaxSize()
{
    // GetMetric gives -1 for a metric the platform doesn't have, so the fallback steps in. With
    // both fallbacks, frame 3 and caption 23, the minimum is 2 * 26 + 69 = 121 wide and 9 + 23 =
    // 32 high.
    auto metric = [this](wxSystemMetric which, int fallback) {
        const int value = wxSystemSettings::GetMetric(which, this);
        return value > 0 ? value : fallback;
    };
    const int frame = metric(wxSYS_FRAMESIZE_X, 3);
    const int caption = metric(wxSYS_CAPTION_Y, 23);
    SetMinSize(wxSize(2 * (frame + caption) + 3 * caption, 3 * frame + caption));
}

// Colour schemes.

void CVxAVAppFrame::SetColorScheme(int command)
{
    // Keeps what Store returns, which need not be the command passed in. Nothing changes on screen
    // until ApplyColorScheme runs.
    m_colorScheme = CVxAVColorScheme::Store(command);
}

// Works from m_colorScheme alone, so it can be run again for the same scheme. The style is set
// first because the repaint and the two layout passes after it depend on it.
void CVxAVAppFrame::ApplyColorScheme()
{
    vx::ribbon::RibbonVisualManager::Default().SetStyle(CVxAVColorScheme::StyleOf(m_colorScheme));
    Refresh();
    if (m_ribbonWindow) m_ribbonWindow->RecalcLayout();
    Layout();
    CVxAVColorScheme::StoreApplicationLook(m_colorScheme);
}

// Ribbon.

void CVxAVAppFrame::OnRibbonCommand(std::uint32_t id)
{
    ExecuteCommand({static_cast<int>(id), vx::fw::CommandOrigin::Mouse});
}

void CVxAVAppFrame::OnRibbonUpdate(vx::ribbon::RibbonCommandState& state)
{
    // Asks the same QueryCommand that the tab menu uses, so a command shows the same state in both
    // places. Any check state other than Checked appears as unchecked, and the element keeps its
    // text unless the query supplies one.
    const vx::fw::CommandState query = QueryCommand(static_cast<int>(state.id));
    state.enabled = query.IsEnabled();
    state.checked = query.GetCheck() == vx::fw::CommandState::Checked;
    if (query.GetText()) state.text = *query.GetText();
}

bool CVxAVAppFrame::OnRibbonOpenLink(const std::wstring& link)
{
    return QzOpenWebPage(link);
}

// A backstage page with this id comes first. Without one, only the Open and Save As ids have a
// substitute; other ids do nothing.
void CVxAVAppFrame::ShowBackstageViewByID(int id)
{
    if (m_backstage.HasPage(id)) m_backstage.Open(id);
    else if (id == ProgramCommandIds::kOpenBackstage) {
        if (CVxDocManager* documents = CVxDocManager::Current()) documents->OnFileOpen();
    } else if (id == ProgramCommandIds::kSaveAsBackstage) {
        // Without its page, Save As asks the document for a file at once.
        ExecuteCommand({vx::fw::StandardIds::FileSaveAs, vx::fw::CommandOrigin::Mouse});
    }
}

// Command routing.

void CVxAVAppFrame::OnBeforeCommand(const vx::fw::CommandEvent& event)
{
    // The zoom tool's button runs the zoom command chosen last.
    CVxAVFrameUsageLog::Record(m_ribbon, event, m_layout.GetZoomCommand());
}

int CVxAVAppFrame::OpenDocumentCount() const
{
    return TheHostApplication().documents.GetSize();
}

// Tells whether a route can be served at all; whether its command is enabled at the moment is up
// to UpdateRoute. A new route needs a case here unless it belongs to the page view or the bars.
bool CVxAVAppFrame::IsRouteAvailable(CVxAVFrameRoute route, int id) const
{
    using R = CVxAVFrameRoute;
    switch (route) {
    case R::ColorScheme:
    case R::TabGroup:
    case R::Nothing:
    case R::RibbonElement:
    case R::MenuItem:
    case R::NewDocument:
    case R::CloseOthers:
    case R::CloseAll:
    case R::PanelLaunch:
    case R::Undo:
    case R::Redo:
    case R::AccountNote:
    case R::SendToEvernote:
    case R::AddBookmark:
    case R::AddNote:
    case R::DocumentProperties:
    case R::Preferences: return true;
    // Open and Save As count as available even without a page, because ShowBackstageViewByID has a
    // substitute for each. Other ids need their page.
    case R::BackstagePage: return id == ProgramCommandIds::kOpenBackstage || id == ProgramCommandIds::kSaveAsBackstage || m_backstage.HasPage(id);
    case R::FullScreen: return true;
    case R::Print: return CVxAVFrameCommands::CanPrint();
    case R::Email: return CVxAVFrameCommands::CanEmail();
    // The constructor installs the commands before it makes m_bars, so the pointer is tested:
    // until then the routes of the bars are unavailable.
    default: return IsPageViewRoute(route) || (m_bars && m_bars->IsRouteAvailable(route, id));
    }
}

void CVxAVAppFrame::ExecuteRoute(CVxAVFrameRoute route, const vx::fw::CommandEvent& event)
{
    using R = CVxAVFrameRoute;
    const int id = event.id;
    // kZoomTool and kSelectLast mean "the one used last", so they are replaced by the command that
    // m_layout remembers; other ids run as they are. The chosen command is then handed back to
    // m_layout, so the buttons show it and the next "last" is the same one.
    if (route == R::Tool || route == R::ZoomInOut) {
        const bool zoom = route == R::ZoomInOut;
        const int last = zoom ? m_layout.GetZoomCommand() : m_layout.GetSelectCommand();
        const int chosen = id == ProgramCommandIds::kZoomTool || id == ProgramCommandIds::kSelectLast ? last : id;
        CVxAVPageViewCommands::Execute(chosen);
        if (zoom) {
            m_layout.UpdateZoomToolButton(chosen);
            m_layout.UpdateZoomToolButtons(chosen);
        } else {
            m_layout.UpdateSelectToolButton(chosen);
            m_layout.UpdateSelectToolButtons(chosen);
        }
        return;
    }
    if (IsPageViewRoute(route)) {
        CVxAVPageViewCommands::Execute(id);
        return;
    }
    switch (route) {
    case R::FullScreen:
        // While full screen is on, either command ends it, so the id matters only on the way in.
        if (m_fullScreen.IsOn()) m_fullScreen.End();
        else m_fullScreen.Begin(nullptr, id == ProgramCommandIds::kFullScreen ? 1 : 6);
        break;
    case R::ColorScheme:
        // A scheme is stored only if it differs from the current one, but it is applied either
        // way, so choosing the current scheme again still refreshes the window.
        if (id != m_colorScheme) SetColorScheme(id);
        ApplyColorScheme();
        break;
    case R::TabGroup: RunTabGroupCommand(id); break;
    case R::RibbonElement: m_ribbon.ExecuteElementCommand(static_cast<std::uint32_t>(id)); break;
    case R::MenuItem: CVxAVMenuItem::ExecuteMenuItemCommand(static_cast<std::uint32_t>(id)); break;
    case R::BackstagePage: ShowBackstageViewByID(id); break;
    case R::NewDocument:
        m_backstage.Close();
        CVxAVFrameCommands::NewDocument();
        break;
    case R::Print: CVxAVFrameCommands::Print(); break;
    case R::AddNote: CVxAVPageViewCommands::OnAddNoteID(); break;
    case R::SendToEvernote: CVxAVFrameCommands::SendToEvernote(); break;
    case R::Email: CVxAVFrameCommands::Email(); break;
    case R::CloseOthers:
    case R::CloseAll:
        // Documents close once the command's event is over.
        CallAfter([route] { CVxAVFrameCommands::CloseDocuments(route == R::CloseOthers); });
        break;
    case R::PanelLaunch: m_ribbon.ExecuteLaunch(static_cast<std::uint32_t>(id)); break;
    case R::AddBookmark: CVxAVFrameCommands::AddBookmark(); break;
    case R::Undo:
    case R::Redo: CVxAVUndoCommands::Execute(m_ribbon, id); break;
    case R::AccountNote: CVxAVFrameCommands::ShowAccountNote(); break;
    // The dialog is modal, so it is opened after the current event; otherwise the command's
    // handler would stay on the stack until the user closed it. The properties dialog below does
    // the same.
    case R::Preferences: CallAfter([] { CVxPrefDlg::RunModal(); }); break;
    case R::DocumentProperties: CallAfter([] { CVxDocPropDlg::RunForActiveDocument(CVxDocPropDlg::kSummaryTab); }); break;
    default:
        if (m_bars) m_bars->Execute(route, id);
        break;
    }
}

// Sets the state shown for a command. As in ExecuteRoute, page view routes leave early and never
// reach the switch.
void CVxAVAppFrame::UpdateRoute(CVxAVFrameRoute route, vx::fw::CommandState& state)
{
    using R = CVxAVFrameRoute;
    if (IsPageViewRoute(route)) {
        CVxAVPageViewCommands::Update(state);
        return;
    }
    switch (route) {
    case R::FullScreen: {
        const CVxAVPageView* view = CVxAVPageView::Front();
        // The plain full screen command is always enabled. The other one needs a front page view
        // with at least two page records, so a single page leaves it disabled.
        state.Enable(state.Id() == ProgramCommandIds::kFullScreen || (view && view->PageRecordCount() > 1));
        break;
    }
    case R::RibbonElement: m_ribbon.UpdateElementCommand(state); break;
    case R::MenuItem: CVxAVMenuItem::UpdateMenuItemCommandUI(state); break;
    case R::Print: CVxAVFrameCommands::UpdatePrint(state); break;
    case R::SendToEvernote: state.Enable(CVxAVFrameCommands::CanSendToEvernote()); break;
    case R::PanelLaunch: m_ribbon.UpdateLaunch(state); break;
    case R::AddBookmark: state.Enable(CVxAVFrameCommands::CanAddBookmark()); break;
    case R::AddNote: state.Enable(CVxAVAddNote::CanAddNote()); break;
    case R::Undo:
    case R::Redo: CVxAVUndoCommands::Update(state); break;
    default:
        // A route without a case above is disabled unless m_bars reports that it has dealt with
        // it. A new route therefore needs a case here or an answer from the bars.
        if (!m_bars || !m_bars->Update(route, state)) state.Enable(false);
        break;
    }
}

// Tab groups.

void CVxAVAppFrame::RunTabGroupCommand(int id)
{
    vx::fw::DocumentGroupArea& groups = *Groups();
    switch (id) {
    case ProgramCommandIds::kNewVerticalTabGroup: groups.NewVerticalGroup(); break;
    case ProgramCommandIds::kNewHorizontalTabGroup: groups.NewHorizontalGroup(); break;
    case ProgramCommandIds::kNextTabGroup: groups.MoveToNextGroup(); break;
    case ProgramCommandIds::kPreviousTabGroup: groups.MoveToPreviousGroup(); break;
    case ProgramCommandIds::kCollectTabGroups:
        // An exception thrown while the groups are collected is logged and goes no further than
        // this command.
        try {
            groups.CollectAll();
        } catch (...) {
            vx::LogHandledException(kSource, "CVxAVAppFrame::OnMdiCollectTabGroups", __LINE__);
        }
        break;
    default: break;
    }
}

void CVxAVAppFrame::ShowTabMenu(vx::fw::DocumentFrame* frame, const wxPoint& screenPoint, int menuId)
{
    vx::fw::DocumentGroupArea& groups = *Groups();
    // Activation comes first because the group is worked out from the active frame, and the tab
    // commands must act on the tab that was clicked or dropped. A null frame leaves the active one
    // as it is.
    if (frame) groups.Activate(frame);
    const vx::fw::DocumentFrame* active = groups.ActiveFrame();
    const int group = active ? groups.GroupOf(active) : -1;
    const bool canSplit = active && groups.FramesIn(group).size() > 1;
    // With a single group a split may go either way; with more, only the way they are already
    // arranged. For a frame in the first of two groups side by side, with three tabs in it, the
    // new vertical group and the next group stay in the menu, while the new horizontal group and
    // the previous group are removed.
    const bool side = groups.GroupCount() == 1 || groups.Arrangement() == wxHORIZONTAL;
    const bool stacked = groups.GroupCount() == 1 || groups.Arrangement() == wxVERTICAL;
    const std::pair<int, bool> allowed[] = {{ProgramCommandIds::kNewVerticalTabGroup, canSplit && side},
                                            {ProgramCommandIds::kNewHorizontalTabGroup, canSplit && stacked},
                                            {ProgramCommandIds::kPreviousTabGroup, group > 0},
                                            {ProgramCommandIds::kNextTabGroup, group >= 0 && group < groups.GroupCount() - 1}};
    const std::span<const std::uint8_t> bytes = vx::fw::ModuleState::Current()->FindData(vx::fw::ResourceKind::Menu, menuId);
    vx::fw::MenuModel menu = vx::fw::MenuResource::Parse({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
    // The entries sit in the submenu of the first item. If the resource is empty or has no submenu
    // there, no menu is shown.
    if (menu.Count() == 0 || !menu.At(0).submenu) return;
    vx::fw::MenuModel& items = *menu.At(0).submenu;
    // After a removal the next entry moves into the freed index, so i steps back to look at that
    // index again. Entries not listed in allowed are left alone.
    for (const auto& [id, keep] : allowed)
        for (int i = 0; i < items.Count(); ++i)
            if (!keep && items.At(i).id == id) items.RemoveAt(i--);
    const int chosen = vx::fw::PopupMenu(items, {}, [this](int id) { return QueryCommand(id); })
                           .Track(this, ScreenToClient(screenPoint));
    // Only a positive result is run, so a menu closed without a choice does nothing. The chosen id
    // then takes the same path as a ribbon click.
    if (chosen > 0) ExecuteCommand({chosen, vx::fw::CommandOrigin::Mouse});
}

// Files, full screen and close.

void CVxAVAppFrame::OpenFiles(const std::vector<std::wstring>& paths)
{
    // The backstage closes even if there turns out to be no document manager, in which case the
    // dropped files are ignored.
    m_backstage.Close();
    CVxDocManager* documents = CVxDocManager::Current();
    if (!documents) return;
    // Dropped files go the way of a command line: FDF files import, others convert.
    std::vector<std::wstring> arguments{L"", L"/drop"};
    // The paths follow the /drop switch in their given order, so two dropped files make four
    // arguments.
    arguments.insert(arguments.end(), paths.begin(), paths.end());
    CVxAVCommandLine(*documents).Process(arguments);
}

void CVxAVAppFrame::OnEscapeInFullScreen()
{
    m_fullScreen.End();
}

// True means the whole window may close. That needs no question if the stored preference says so
// or if at most one document is open. Answer 2 closes just the active document and returns false,
// so the window stays; any other answer except 1 changes nothing and also returns false.
bool CVxAVAppFrame::AskHowToClose()
{
    if (VX_ENTRY(gASExtraHFT, ASExtra_CabGetBool)(Preferences(), kAlwaysCloseAll, false)) return true;
    if (OpenDocumentCount() <= 1) return true;
    using vx::fw::ModuleState;
    // These four objects stay named locals because params receives only what Get() returns. They
    // must live until the alert has returned.
    const CCT2ASText message(ModuleState::String(ProgramStringIds::kCloseAllQuestion).c_str());
    const CCT2ASText closeAll(ModuleState::String(ProgramStringIds::kCloseAll).c_str());
    const CCT2ASText closeCurrent(ModuleState::String(ProgramStringIds::kCloseCurrent).c_str());
    const CCT2ASText always(ModuleState::String(ProgramStringIds::kAlwaysCloseAll).c_str());
    AVAlertParams params;
    params.iconType = kAVAlertIconQuestion;
    params.message = message.Get();
    params.button1Present = params.button2Present = 1;
    params.button1Text = closeAll.Get();
    params.button2Text = closeCurrent.Get();
    params.checkBoxPresent = 1;
    params.checkBoxText = always.Get();
    const ASInt32 answer = VX_ENTRY(gZevaDoriHFT, AVAlertWithParams_Internal)(&params);
    // The check box counts only together with "close all". If it is ticked and the user picks
    // "close current", the preference is not written and the question comes again next time.
    if (answer == 1) {
        VX_ENTRY(gASExtraHFT, ASExtra_CabPutBool)(Preferences(), kAlwaysCloseAll, params.checkBoxState != 0);
        return true;
    }
    if (answer == 2)
        if (vx::fw::Document* front = Documents().ActiveDocument()) Documents().CloseDocument(*front);
    return false;
}

bool CVxAVAppFrame::CanCloseFrame()
{
    // Starts as true so that an exception while asking is logged and does not keep the window from
    // closing.
    bool closing = true;
    try {
        closing = AskHowToClose();
    } catch (...) {
        vx::LogHandledException(kSource, "CVxAVAppFrame::OnClose", __LINE__);
    }
    if (!closing) return false;
    // Done while the ribbon and the bars still exist, since their state is what gets stored. The
    // steps after it can still refuse the close, so a stored layout does not mean that the window
    // has gone.
    StoreLayout();
    CKMHandler::Instance().StopDailyTimer();
    // The save questions must see what the field holds.
    if (!ClearFrontFocusAnnot()) return false;
    return MainFrame::CanCloseFrame();
}

// True means nothing stands in the way: there is no front document, no page view or no focused
// annotation, or the focus was cleared. False comes only from ClearFocusAnnot, and CanCloseFrame
// then keeps the window open.
bool CVxAVAppFrame::ClearFrontFocusAnnot()
{
    const CVxAVDoc* front = CVxAVDoc::FromHandle(TheHostApplication().frontDocument);
    CVxAVPageView* view = front ? front->GetPageView() : nullptr;
    PDAnnot focus{};
    if (!view || !view->FocusAnnot().GetFocusAnnot(&focus)) return true;
    return view->FocusAnnot().ClearFocusAnnot(true);
}

// The quick access toolbar is saved through its own class, even without a settings store; the rest
// needs the store. m_bars is used untested, so this must run before the destructor resets it.
void CVxAVAppFrame::StoreLayout()
{
    CVxAVQuickAccessToolbar::Save(m_ribbon);
    if (vx::fw::SettingsStore* settings = vx::fw::Application::Get()->Settings()) {
        SavePlacement(*settings, kPlacementSection, kPlacementEntry);
        StoreRibbonState(*settings);
        settings->WriteString(kPlacementSection, kDockingPanesEntry, m_bars->GetDockState().ToText());
    }
}

void CVxAVAppFrame::LoadDockState()
{
    vx::fw::SettingsStore* settings = vx::fw::Application::Get()->Settings();
    const std::optional<std::wstring> stored = settings ? settings->ReadString(kPlacementSection, kDockingPanesEntry) : std::nullopt;
    // Does nothing without stored text or while the bars have no docking host, so a call made too
    // early has no effect and must be repeated once the host exists.
    if (stored && m_bars->GetDockingHost()) m_bars->ApplyDockState(CVxAVDockState::FromText(*stored));
}

void CVxAVAppFrame::RestoreRibbonState(vx::fw::SettingsStore& settings)
{
    // A missing entry counts the same as "0", so a first start has the toolbar on top and leaves
    // the ribbon as it is. The toolbar entry records "below", hence the negation when it is passed
    // to SetOnTop.
    const auto stored = [&settings](const wchar_t* entry) {
        return settings.ReadString(kPlacementSection, entry) == std::optional<std::wstring>(L"1");
    };
    m_ribbon.GetQuickAccessToolbar().SetOnTop(!stored(kToolbarBelowEntry));
    if (stored(kRibbonMinimizedEntry)) m_ribbon.SetMinimized(true);
}

// Writes "0" as well as "1", so that a flag turned off replaces an earlier "1". The toolbar flag
// is negated here too and must keep the same sense as in RestoreRibbonState.
void CVxAVAppFrame::StoreRibbonState(vx::fw::SettingsStore& settings)
{
    const auto flag = [](bool on) { return std::wstring(on ? L"1" : L"0"); };
    settings.WriteString(kPlacementSection, kToolbarBelowEntry, flag(!m_ribbon.GetQuickAccessToolbar().IsOnTop()));
    settings.WriteString(kPlacementSection, kRibbonMinimizedEntry, flag(m_ribbon.IsMinimized()));
}
