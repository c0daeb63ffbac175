/*
 * Turns mouse, wheel and keyboard events of a page view into page changes, scrolling, tool calls
 * and cursor shapes. Clicks, keys and cursor requests are generally offered to the registered
 * procedures first, then to a tool, and only then to the view's own behaviour. Wrappers around the
 * event handlers record the Shift and Control state of the event, which Modifiers() reads while
 * the handler runs. Tools work on the view's working page, so the pointer handlers keep that page
 * in step with the mouse. In full screen, left and right clicks turn pages instead.
 */
#include "CVxAVPageViewInput.h"

#include <algorithm>
#include <cstdlib>

#include <wx/cursor.h>
#include <wx/utils.h>

#include "CVxAVDoc.h"
#include "CVxAVDocSelectionServerText.h"
#include "CVxAVPageView.h"
#include "CVxAVPageViewCommands.h"
#include "CVxAVToolMenus.h"
#include "host/HostApplication.h"
#include "Utilities/QzGuard.h"
#include "VxTableCells.h"
#include "tables/CoreTable.h"
#include "tables/PDModelTable.h"
#include "tables/ZevaDoriEntries.h"
#include "ui/MessageEvent.h"
#include "ui/VirtualKeyMap.h"
#include "ProgramCommandIds.h"

namespace {

constexpr const char* kSource = "CVxAVPageView";

// Usage-log values.
constexpr ASInt32 kLogClick = 5;
constexpr ASInt32 kLogDoubleClick = 6;
constexpr ASInt32 kLogRightClick = 7;
constexpr ASInt32 kLogScrollUp = 8;
constexpr ASInt32 kLogScrollDown = 9;
constexpr ASInt32 kLogScrollRight = 10;
constexpr ASInt32 kLogScrollLeft = 11;
// Standard cursors: the arrow, and the full-screen one.
constexpr ASInt32 kArrowCursor = 213;
constexpr ASInt32 kFullScreenCursor = 457;
constexpr ASInt32 kKeyLineStep = 40;
// Modifier bits.
constexpr ASInt16 kModifierShift = 1;
constexpr ASInt16 kModifierControl = 2;
constexpr ASInt16 kModifierSpace = 0x40;
// A fixed step: the view's own wheel scrolling uses only the sign of the wheel distance.
constexpr ASInt32 kWheelStep = 16;
constexpr int kHideCursorMs = 5000;

struct KeyCode {
    ASInt32 virtualKey;
    ASUns16 code;
};

// Maps virtual keys to the codes that registered procedures and tools receive. OnKeyDown offers
// them no key that is absent here, such as kVkApps or kVkF10; such a key goes straight to the
// view's own switch.
constexpr KeyCode kKeyCodes[] = {
    {CVxAVPageViewInput::kVkTab, 9},    {CVxAVPageViewInput::kVkReturn, 13}, {CVxAVPageViewInput::kVkShift, 16},
    {CVxAVPageViewInput::kVkControl, 17}, {CVxAVPageViewInput::kVkEscape, 27}, {CVxAVPageViewInput::kVkMenu, 2},
    {CVxAVPageViewInput::kVkPrior, 11}, {CVxAVPageViewInput::kVkNext, 12},   {CVxAVPageViewInput::kVkEnd, 1},
    {CVxAVPageViewInput::kVkHome, 4},   {CVxAVPageViewInput::kVkLeft, 28},   {CVxAVPageViewInput::kVkUp, 30},
    {CVxAVPageViewInput::kVkRight, 29}, {CVxAVPageViewInput::kVkDown, 31},   {CVxAVPageViewInput::kVkDelete, 127},
    {CVxAVPageViewInput::kVkHelp, 5},
};

bool IsFullScreen()
{
    return VX_ENTRY(gZevaDoriHFT, AVAppIsFullScreen_Internal)() != 0;
}

// A failing usage log is logged as the handler that wrote it.
void LogUsage(const char* action, ASInt32 value, QzCaller caller)
{
    QzLogAndGoOn(kSource, caller.function, caller.line, [&] { VX_ENTRY(gZevaDoriHFT, AVAppLogUsageAction_Internal)(action, value); });
}

void SetStandardCursor(ASInt32 id)
{
    VX_ENTRY(gZevaDoriHFT, AVSysSetCursor_Internal)(VX_ENTRY(gZevaDoriHFT, AVSysGetStandardCursor_Internal)(id));
}

}  // namespace

// The handlers capture `this` or are bound to it, so this object must live as long as the view
// delivers events. Left clicks are skipped on purpose, which lets wxWidgets do its default
// handling as well. Key releases refresh the cursor because a tool's cursor may depend on the
// modifiers.
CVxAVPageViewInput::CVxAVPageViewInput(CVxAVPageView& view) : m_view(view)
{
    view.Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent& event) {
        WithModifiers(event, [this] { OnLButtonDown(); });
        event.Skip();
    });
    view.Bind(wxEVT_LEFT_DCLICK, [this](wxMouseEvent& event) { WithModifiers(event, [this] { OnLButtonDblClk(); }); });
    view.Bind(wxEVT_RIGHT_UP, [this](wxMouseEvent& event) { WithModifiers(event, [this] { OnRButtonUp(); }); });
    view.Bind(wxEVT_MIDDLE_DOWN, [this](wxMouseEvent& event) { WithModifiers(event, [this] { OnMButtonDown(); }); });
    // The move comes first: it shows a hidden full-screen cursor again, which OnSetCursor then
    // reads.
    view.Bind(wxEVT_MOTION, [this](wxMouseEvent&) {
        OnMouseMove();
        OnSetCursor();
    });
    view.Bind(wxEVT_LEAVE_WINDOW, [this](wxMouseEvent&) { OnMouseLeave(); });
    view.Bind(wxEVT_KEY_DOWN, &CVxAVPageViewInput::OnKeyDownEvent, this);
    view.Bind(wxEVT_KEY_UP, [this](wxKeyEvent&) { OnSetCursor(); });
    view.Bind(wxEVT_CHAR, &CVxAVPageViewInput::OnCharEvent, this);
    view.Bind(wxEVT_MOUSEWHEEL, &CVxAVPageViewInput::OnWheelEvent, this);
    view.Bind(vx::fw::MessageEvent::Tag(ScrollByMessage()), &CVxAVPageViewInput::OnScrollByMessage, this);
    m_hideCursorTimer.Bind(wxEVT_TIMER, [this](wxTimerEvent&) {
        m_cursorHidden = true;
        OnSetCursor();
    });
}

// 0 means that the key has no code; the table itself holds no zero code.
ASUns16 CVxAVPageViewInput::TranslateVirtualKey(ASInt32 virtualKey)
{
    for (const KeyCode& key : kKeyCodes)
        if (key.virtualKey == virtualKey) return key.code;
    return 0;
}

// Each axis is logged by itself, so a diagonal scroll writes two entries. Positive values mean
// right and down.
void CVxAVPageViewInput::LogScroll(ASInt32 dx, ASInt32 dy, QzCaller caller)
{
    if (dx != 0) LogUsage("Scroll", dx > 0 ? kLogScrollRight : kLogScrollLeft, caller);
    if (dy != 0) LogUsage("Scroll", dy > 0 ? kLogScrollDown : kLogScrollUp, caller);
}

// Inside an event, Shift and Control come from the event and only the space bit from the live
// state. An event with Shift while the live state is 0x42 gives 1 | 0x40 = 0x41: the live Control
// bit is dropped. Outside an event the live state is returned whole.
ASInt16 CVxAVPageViewInput::Modifiers() const
{
    const ASInt16 now = VX_ENTRY(gZevaDoriHFT, AVSysGetModifiers_Internal)();
    if (!m_eventModifiers) return now;
    return static_cast<ASInt16>(*m_eventModifiers | (now & kModifierSpace));
}

// Keeps the previous value and puts it back on both ways out, so an event handled inside another
// one does not leave its modifiers behind. After the outermost event the value is empty again and
// Modifiers() reads the live state.
void CVxAVPageViewInput::WithModifiers(const wxKeyboardState& state, const std::function<void()>& handle)
{
    const std::optional<ASInt16> outer = m_eventModifiers;
    m_eventModifiers =
        static_cast<ASInt16>((state.ShiftDown() ? kModifierShift : 0) | (state.ControlDown() ? kModifierControl : 0));
    try {
        handle();
    } catch (...) {
        m_eventModifiers = outer;
        throw;
    }
    m_eventModifiers = outer;
}

AVPageView CVxAVPageViewInput::Handle() const
{
    return m_view.Handle();
}

AVTool CVxAVPageViewInput::ActiveTool() const
{
    return m_view.GetAVDoc()->GetActiveTool();
}

// A tool without GetType is held back too while a page draws, as it cannot be told to be the Hand
// tool.
bool CVxAVPageViewInput::ToolMayClick(AVTool tool) const
{
    // While a page draws only the Hand tool is let through: it can pan without the page.
    if (!m_view.IsDrawing()) return true;
    return tool->GetType && tool->GetType(tool) == VX_ENTRY(gCoreHFT, Core_AtomFromString)("Hand");
}

void CVxAVPageViewInput::LogToolUse(AVTool tool, ASInt32 value, QzCaller caller)
{
    QzLogAndGoOn(kSource, caller.function, caller.line, [&] {
        VX_ENTRY(gZevaDoriHFT, AVAppLogUsageAction_Internal)(VX_ENTRY(gCoreHFT, Core_AtomToString)(tool->GetType(tool)),
                                                            value);
    });
}

// True means that a procedure took the click, and callers then stop before any tool sees it.
bool CVxAVPageViewInput::ProcessRegisteredClickProcs(bool rightClick, ASInt32 x, ASInt32 y, ASInt16 modifiers,
                                                     ASInt16 clickCount)
{
    return TheHostApplication().pageViewHooks.CallClick(rightClick ? kHookRightClick : kHookClick, Handle(), x, y,
                                                        modifiers, clickCount);
}

bool CVxAVPageViewInput::ProcessRegisteredKeyDownProcs(ASUns16 key, ASInt16 modifiers)
{
    return TheHostApplication().pageViewHooks.CallKeyDown(Handle(), key, modifiers);
}

bool CVxAVPageViewInput::ProcessRegisteredCursorProcs(ASInt32 x, ASInt32 y)
{
    return TheHostApplication().pageViewHooks.CallCursor(Handle(), x, y);
}

void CVxAVPageViewInput::OnLButtonDown()
{
    m_view.HideTooltip();
    // Full screen is tested before focus, procedures and tools, so none of them sees a click that
    // turns the page.
    if (IsFullScreen()) {
        LogUsage("FullScreenMode", kLogClick, "CVxAVPageView::OnLButtonDown");
        CVxAVPageViewCommands::Execute(ProgramCommandIds::kNextPage);
        return;
    }
    if (!m_view.IsStorageBuilt()) return;
    m_view.SetFocus();
    ASInt32 x = 0, y = 0;
    m_view.GetMousePosition(&x, &y);
    if (ProcessRegisteredClickProcs(false, x, y, Modifiers(), 1)) return;
    const AVTool tool = ActiveTool();
    // Tested before logging, so a click that is held back during drawing leaves no usage entry.
    if (!tool || !ToolMayClick(tool) || !tool->DoClick) return;
    LogToolUse(tool, kLogClick, "CVxAVPageView::OnLButtonDown");
    tool->DoClick(tool, Handle(), x, y, Modifiers(), 1);
}

// Follows the single click's path with a click count of 2. The modifiers are read once, so the
// procedures and the tool get the same value even if a procedure runs for long.
void CVxAVPageViewInput::OnLButtonDblClk()
{
    m_view.SetFocus();
    m_view.HideTooltip();
    ASInt32 x = 0, y = 0;
    m_view.GetMousePosition(&x, &y);
    const ASInt16 modifiers = Modifiers();
    if (ProcessRegisteredClickProcs(false, x, y, modifiers, 2)) return;
    const AVTool tool = ActiveTool();
    if (!tool || !tool->DoClick) return;
    LogToolUse(tool, kLogDoubleClick, "CVxAVPageView::OnLButtonDblClk");
    if (!ToolMayClick(tool)) return;
    tool->DoClick(tool, Handle(), x, y, modifiers, 2);
}

void CVxAVPageViewInput::OnRButtonUp()
{
    m_view.HideTooltip();
    if (IsFullScreen()) {
        LogUsage("FullScreenMode", kLogRightClick, "CVxAVPageView::OnRButtonUp");
        CVxAVPageViewCommands::Execute(ProgramCommandIds::kPreviousPage);
        return;
    }
    m_view.SetFocus();
    ASInt32 x = 0, y = 0;
    m_view.GetMousePosition(&x, &y);
    OpenContextMenu(x, y, Modifiers());
}

// Shared by the right button and the keyboard. The order is registered procedures, then the active
// tool, then the Hand menu. Only a result of exactly 1 from the tool keeps the Hand menu from
// opening.
void CVxAVPageViewInput::OpenContextMenu(ASInt32 x, ASInt32 y, ASInt16 modifiers)
{
    if (ProcessRegisteredClickProcs(true, x, y, modifiers, 1)) return;
    const AVTool tool = ActiveTool();
    if (tool && tool->DoRightClick) {
        LogToolUse(tool, kLogRightClick, "CVxAVPageView::OnRButtonUp");
        if (tool->DoRightClick(tool, Handle(), x, y, modifiers, 1) == 1) return;
    }
    CVxAVToolMenus::Show(Handle(), CVxAVToolMenus::kHand, x, y);
}

void CVxAVPageViewInput::OpenContextMenuFromKeys()
{
    m_view.HideTooltip();
    std::optional<wxPoint> at = ShownSelectionMiddle();
    if (!at) {
        // Without a visible selection the menu opens in the middle of the window: a client area of
        // 800 by 600 gives 400, 300. The page there becomes the working page before the point is
        // converted for it.
        const wxPoint middle(m_view.GetClientSize().x / 2, m_view.GetClientSize().y / 2);
        m_view.SetPageNumAt(middle);
        at = m_view.DevicePointAt(middle);
    }
    // Modifiers are passed as 0, so the Shift of Shift+F10 does not reach procedures or tools as
    // part of the click.
    OpenContextMenu(at->x, at->y, 0);
}

// Empty when there is no text selection, when its page is outside the visible range, or when its
// centre lies outside the aperture. On success the selection's page stays the working page,
// because the context menu that follows is meant for it.
std::optional<wxPoint> CVxAVPageViewInput::ShownSelectionMiddle()
{
    std::optional<wxPoint> middle;
    QZ_LOG_AND_GO_ON(kSource, "CVxAVPageView::ShownSelectionMiddle", [&] {
        CVxAVDoc* doc = m_view.GetAVDoc();
        if (!doc || !doc->GetSelection() || doc->GetSelectionType() != CVxAVDocSelectionServerText::Type()) return;
        const auto text = static_cast<PDText>(doc->GetSelection());
        const ASInt32 page = VX_ENTRY(gPDModelHFT, PDModel_PDTextGetPageNumber)(text);
        if (page < m_view.GetFirstVisiblePage() || page > m_view.GetLastVisiblePage()) return;
        ASDoubleRect bounds{};
        VX_ENTRY(gPDModelHFT, PDModel_PDTextGetBoundingRect)(text, &bounds);
        const ASInt32 working = m_view.GetPageNum();
        // RectToDevice takes no page, so the selection's page has to be the working page before
        // its bounds are converted.
        m_view.SetPageNum(page);
        AVDevRect selection{};
        AVDevRect aperture{};
        m_view.RectToDevice(&bounds, &selection);
        m_view.GetAperture(&aperture);
        const wxPoint centre((selection.left + selection.right) / 2, (selection.top + selection.bottom) / 2);
        // wxRect built from two corners includes both, while right and bottom of the aperture are
        // taken as exclusive. With left 0 and right 800 the last column that counts is 799.
        const wxRect shown(wxPoint(aperture.left, aperture.top), wxPoint(aperture.right - 1, aperture.bottom - 1));
        if (shown.Contains(centre))
            middle = centre;
        else
            m_view.SetPageNum(working);
    });
    return middle;
}

void CVxAVPageViewInput::OnMButtonDown()
{
    m_view.HideTooltip();
    ASInt32 x = 0, y = 0;
    m_view.GetMousePosition(&x, &y);
    const AVTool tool = VX_ENTRY(gZevaDoriHFT, AVAppGetDefaultTool_Internal)();
    if (tool && tool->DoClick) tool->DoClick(tool, Handle(), x, y, Modifiers(), 1);
    // Makes OnSetCursor use the default tool's cursor until the button is seen released.
    m_middlePan = true;
}

// The result is false when the cursor was left alone or only the plain arrow was set for want of
// pages. Otherwise the first taker decides: registered procedures, full screen, the tool's
// AdjustCursor, and last the tool's fixed cursor.
bool CVxAVPageViewInput::OnSetCursor()
{
    if (!m_view.IsStorageBuilt() || m_view.GetFirstVisiblePage() < 0 || m_view.GetLastVisiblePage() < 0) {
        SetStandardCursor(kArrowCursor);
        return false;
    }
    const wxPoint pointer = m_view.ScreenToClient(wxGetMousePosition());
    if (!wxRect(m_view.GetClientSize()).Contains(pointer) || m_view.IsDragInProgress()) return false;
    // The working page must follow the pointer before the position is read, as procedures and
    // tools get coordinates that belong to that page.
    m_view.SetPageNumFromMouse();
    ASInt32 x = 0, y = 0;
    m_view.GetMousePosition(&x, &y);
    if (ProcessRegisteredCursorProcs(x, y)) return true;
    if (IsFullScreen()) {
        // The flag is set by the timer and taken back by the next mouse move.
        if (!m_cursorHidden) {
            SetStandardCursor(kFullScreenCursor);
            return true;
        }
        VX_ENTRY(gZevaDoriHFT, AVSysSetCursor_Internal)(nullptr);
        wxSetCursor(wxCursor(wxCURSOR_BLANK));
        return true;
    }
    // The middle button pans with the default tool whichever tool is active.
    if (m_middlePan && !wxGetMouseState().MiddleIsDown()) m_middlePan = false;
    const AVTool tool = m_middlePan ? VX_ENTRY(gZevaDoriHFT, AVAppGetDefaultTool_Internal)() : ActiveTool();
    if (tool && tool->AdjustCursor && tool->AdjustCursor(tool, Handle(), x, y)) return true;
    // A cursor id of 0 means that the tool has none of its own, and the arrow is used.
    SetStandardCursor(tool && tool->cursor != 0 ? tool->cursor : kArrowCursor);
    return true;
}

// Keys with kPageModeFlag come from a command: they skip procedures and tools and turn whole
// pages. Other keys reach the switch only if nobody took them, and there Control selects page
// turning for Return, Page Up, Page Down, Left and Right. Up and Down scroll by a line in either
// case.
void CVxAVPageViewInput::OnKeyDown(ASInt32 virtualKey, ASInt32, ASInt32 flags)
{
    m_view.HideTooltip();
    const ASInt16 modifiers = Modifiers();
    const bool fromCommand = (flags & kPageModeFlag) != 0;
    if (!fromCommand) {
        if (const ASUns16 code = TranslateVirtualKey(virtualKey)) {
            if (ProcessRegisteredKeyDownProcs(code, modifiers)) return;
            const AVTool tool = ActiveTool();
            if (tool && tool->DoKeyDown && tool->DoKeyDown(tool, code, modifiers)) return;
        }
    }
    const bool pageMode = fromCommand || (modifiers & kModifierControl) != 0;
    // OnMouseWheel starts this guard. While it runs, keys do not scroll on top of the wheel;
    // turning pages, Home and End still work.
    const bool wheelGuard = m_view.IsWheelGuardRunning();
    const ASInt32 count = m_view.PageRecordCount();
    switch (virtualKey) {
    case kVkReturn:
    case kVkNext:
        if (pageMode)
            NextPage();
        else if (!wheelGuard)
            m_view.ScrollVertical(CVxAVPageView::kPageDown, 0);
        break;
    case kVkRight:
        if (pageMode)
            NextPage();
        else if (!wheelGuard)
            m_view.OnHScroll(CVxAVPageView::kLineDown, 0);
        break;
    case kVkDown:
        if (!wheelGuard) m_view.ScrollVertical(CVxAVPageView::kLineDown, kKeyLineStep);
        break;
    case kVkPrior:
        if (pageMode)
            PreviousPage();
        else if (!wheelGuard)
            m_view.ScrollVertical(CVxAVPageView::kPageUp, 0);
        break;
    case kVkLeft:
        if (pageMode)
            PreviousPage();
        else if (!wheelGuard)
            m_view.OnHScroll(CVxAVPageView::kLineUp, 0);
        break;
    case kVkUp:
        if (!wheelGuard) m_view.ScrollVertical(CVxAVPageView::kLineUp, kKeyLineStep);
        break;
    case kVkHome: m_view.GoToPage(0, CVxAVPageView::kRedrawNow); break;
    case kVkEnd:
        if (m_view.GetCurrentPageByPosition() != count - 1) m_view.GoToPage(count - 1, CVxAVPageView::kRedrawNow);
        break;
    case kVkEscape:
        VX_ENTRY(gZevaDoriHFT, AVDocSetActiveTool_Internal)(m_view.GetAVDoc()->Handle(),
                                                           VX_ENTRY(gZevaDoriHFT, AVAppGetDefaultTool_Internal)(), 1);
        break;
    // Tab that no procedure or tool took goes round to the frame's bars, as between controls.
    case kVkTab:
        // The argument is true for plain Tab and false with Shift, which reverses the direction.
        if (!fromCommand && !(modifiers & kModifierControl)) m_view.PassTab((modifiers & kModifierShift) == 0);
        break;
    case kVkApps: OpenContextMenuFromKeys(); break;
    case kVkF10:
        // Needs Shift without Control; other modifier bits, such as space, do not matter.
        if ((modifiers & (kModifierShift | kModifierControl)) == kModifierShift) OpenContextMenuFromKeys();
        break;
    case kVkBrowserBack: m_view.GoBack(); break;
    case kVkBrowserForward: m_view.GoForward(); break;
    default: break;
    }
    // Runs for unknown keys too, but not when a procedure or tool took the key, since those paths
    // return earlier.
    m_view.UpdateVisiblePages();
    OnSetCursor();
}

// Layout modes 3 to 6 advance by two pages, the others by one. From page 2 in mode 3 the target is
// 4; with only four pages that is past the last index, 3, and nothing happens. A current page of
// -1 leads to page 0 in a one-page step.
void CVxAVPageViewInput::NextPage()
{
    const ASInt32 current = m_view.GetCurrentPageByPosition(), mode = m_view.GetLayoutMode();
    const ASInt32 target = std::max(current + (mode >= 3 && mode <= 6 ? 2 : 1), 0);
    if (target < m_view.PageRecordCount()) m_view.GoToPage(target, CVxAVPageView::kRedrawNow);
}

void CVxAVPageViewInput::PreviousPage()
{
    const ASInt32 current = m_view.GetCurrentPageByPosition(), mode = m_view.GetLayoutMode();
    // Going back by two needs mode 4 or 6, no horizontal bar and a current page of at least 2.
    // From page 5 in mode 4 the target is 3, or 4 while the bar is shown; from page 1 it is 0.
    const bool byPairs = (mode == 4 || mode == 6) && !m_view.IsHorizontalBarShown() && current - 1 > 0;
    // The upper limit covers a position past the last page. With no pages it gives -1, and the
    // test below then does nothing.
    const ASInt32 target = std::min(current - (byPairs ? 2 : 1), m_view.PageRecordCount() - 1);
    if (target >= 0) m_view.GoToPage(target, CVxAVPageView::kRedrawNow);
}


void CVxAVPageViewInput::OnChar(ASInt32 character)
{
    m_view.HideTooltip();
    // These three also arrive as key presses and were dealt with in OnKeyDown; passing them on
    // would handle them twice.
    if (character == kVkTab || character == kVkReturn || character == kVkEscape) return;
    const ASInt16 modifiers = Modifiers();
    const auto key = static_cast<ASUns16>(character);
    if (ProcessRegisteredKeyDownProcs(key, modifiers)) return;
    const AVTool tool = ActiveTool();
    if (tool && tool->DoKeyDown) tool->DoKeyDown(tool, key, modifiers);
    m_view.PumpPaintMessages();
}

// The tool comes from the application's active document, which need not be the one of this view. A
// tool without a wheel procedure is replaced by the default tool, but one that has a procedure and
// declines goes straight to the view's own scrolling. The tool gets the direction as a flag, true
// for down, and the distance without its sign.
void CVxAVPageViewInput::OnMouseWheel(ASInt32 distance)
{
    m_view.HideTooltip();
    const ASInt16 modifiers = Modifiers();
    AVTool tool = nullptr;
    if (const AVDoc front = VX_ENTRY(gZevaDoriHFT, AVAppGetActiveDoc_Internal)())
        tool = VX_ENTRY(gZevaDoriHFT, AVDocGetActiveTool_Internal)(front);
    if (!tool || !tool->HandleMouseWheelScroll) tool = VX_ENTRY(gZevaDoriHFT, AVAppGetDefaultTool_Internal)();
    if (tool && tool->HandleMouseWheelScroll &&
        tool->HandleMouseWheelScroll(tool, Handle(), distance <= 0, std::abs(distance), modifiers))
        return;
    m_view.ScrollVertical(distance > 0 ? CVxAVPageView::kWheelUp : CVxAVPageView::kWheelDown, kWheelStep);
    // Started only after the view's own scrolling; a wheel turn that a tool took returns before
    // this.
    m_view.StartWheelGuard();
}

// Moves relative to the present scroll position. While a page is still drawing the redraw is put
// off rather than started inside that drawing. The result is 0 in every case and becomes the
// message's result.
ASInt32 CVxAVPageViewInput::OnScrollBy(ASInt32 dx, ASInt32 dy)
{
    if (dx == 0 && dy == 0) return 0;
    LogScroll(dx, dy, "CVxAVPageView::OnScrollBy");
    const wxPoint scroll = m_view.GetScrollPos();
    m_view.ScrollToInfo(scroll.x + dx, scroll.y + dy,
                        m_view.IsDrawing() ? CVxAVPageView::kRedrawLater : CVxAVPageView::kRedrawNow);
    m_view.UpdateVisiblePages();
    return 0;
}

void CVxAVPageViewInput::OnMouseMove()
{
    if (IsFullScreen()) {
        // Each move shows the cursor again and restarts the one-shot timer, so it hides after 5000
        // ms without movement.
        m_cursorHidden = false;
        m_hideCursorTimer.StartOnce(kHideCursorMs);
    }
    if (m_view.IsStorageBuilt()) m_view.SetPageNumFromMouse();
}

void CVxAVPageViewInput::OnMouseLeave()
{
    const AVTool tool = ActiveTool();
    if (tool && tool->MouseLeave) tool->MouseLeave(tool, Handle());
    // With the pointer gone, the working page goes back to the one given by the scroll position.
    m_view.SetPageNum(m_view.GetCurrentPageByPosition());
}

// The static local registers the type once; later calls return the same value, so sender and
// binding agree.
wxEventType CVxAVPageViewInput::ScrollByMessage()
{
    static const wxEventType type = vx::fw::MessageEvent::Register("VxPageViewScrollBy");
    return type;
}

// Magnitudes go into two 16-bit halves of wParam, dy in the upper one, and the signs into bits 0
// and 1 of lParam. For dx -40 and dy 300, wParam is 300 * 65536 + 40 = 19660840 and lParam is 1. A
// magnitude above 65535 loses its upper bits: 70000 arrives as 4464.
void CVxAVPageViewInput::PackScrollBy(ASInt32 dx, ASInt32 dy, std::uintptr_t& wParam, std::intptr_t& lParam)
{
    wParam = (static_cast<std::uintptr_t>(std::abs(dy) & 0xFFFF) << 16) | (std::abs(dx) & 0xFFFF);
    lParam = (dx < 0 ? 1 : 0) | (dy < 0 ? 2 : 0);
}

void CVxAVPageViewInput::OnKeyDownEvent(wxKeyEvent& event)
{
    const std::uint16_t key = vx::fw::VirtualKeyMap::FromWxKey(event.GetKeyCode());
    // A key without a virtual key gives 0 and is left to the character event. The flags are 0, so
    // the key counts as typed and not as a command.
    if (key) WithModifiers(event, [&] { OnKeyDown(key, 1, 0); });
    // Characters follow their key, as typed text.
    event.Skip();
}

void CVxAVPageViewInput::OnCharEvent(wxKeyEvent& event)
{
    const wxChar character = event.GetUnicodeKey();
    if (character != WXK_NONE) WithModifiers(event, [&] { OnChar(static_cast<ASInt32>(character)); });
}

void CVxAVPageViewInput::OnWheelEvent(wxMouseEvent& event)
{
    // Horizontal turns and events without rotation are passed on; a zero distance would otherwise
    // count as a turn downwards.
    if (event.GetWheelAxis() != wxMOUSE_WHEEL_VERTICAL || event.GetWheelRotation() == 0) {
        event.Skip();
        return;
    }
    WithModifiers(event, [&] { OnMouseWheel(event.GetWheelRotation()); });
}

void CVxAVPageViewInput::OnScrollByMessage(vx::fw::MessageEvent& event)
{
    // Undoes PackScrollBy: the halves are read as unsigned magnitudes, and the sign bits are
    // applied below. The shift binds tighter than the mask, so dy is the upper half.
    const auto dx = static_cast<ASInt32>(event.WParam() & 0xFFFF), dy = static_cast<ASInt32>(event.WParam() >> 16 & 0xFFFF);
    event.SetResult(OnScrollBy(event.LParam() & 1 ? -dx : dx, event.LParam() & 2 ? -dy : dy));
}
