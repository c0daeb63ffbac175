/*
 * Shows a RibbonBar in a wxWidgets window and turns window events into calls on it. The bar does
 * its own layout, drawing and hit testing; the window keeps what passes: the hot, pressed and
 * captured elements, the open popup, the tooltip, the key tip menus and the native edit fields. A
 * press is noted on mouse down and acted on at mouse up through RunElementAction, which reports a
 * command or opens a drop-down. The bar answers through the observer methods, which repaint, lay
 * out again or drop pointers. Element pointers kept here are not owned, so they must be cleared in
 * OnRibbonElementGone.
 */
#include "RibbonBarWindow.h"

#include <algorithm>

#include <wx/colordlg.h>
#include <wx/cursor.h>
#include <wx/dcbuffer.h>
#include <wx/dcclient.h>
#include <wx/menu.h>
#include <wx/toplevel.h>

#include "PaintRegion.h"
#include "ribbon/model/RibbonVisualManager.h"
#include "RibbonCategoryDropWindow.h"
#include "ribbon/model/RibbonColourButton.h"
#include "ribbon/model/RibbonCommandTarget.h"
#include "RibbonFloatyWindow.h"
#include "ribbon/model/RibbonFontComboBox.h"
#include "RibbonGridPopup.h"
#include "RibbonFrameFilter.h"
#include "RibbonListPopup.h"
#include "RibbonFontFaces.h"
#include "RibbonMenuPopup.h"
#include "ribbon/model/RibbonMetrics.h"
#include "ribbon/model/RibbonPaletteButton.h"
#include "RibbonPanelPopup.h"
#include "ribbon/model/RibbonSlider.h"
#include "RibbonToolTipWindow.h"
#include "ribbon/model/RibbonUndoButton.h"
#include "WxRibbonCanvas.h"

namespace vx::ribbon {

namespace {

constexpr int kToolTipDelayMs = 600;
// Period of the steps while a slider's zoom button is held down.
constexpr int kRepeatMs = 150;

enum TimerId { kToolTipTimer = 1, kRepeatTimer };

enum MenuId {
    kMenuAddToToolbar = wxID_HIGHEST + 1,
    kMenuRemoveFromToolbar,
    kMenuToggleBelow,
    kMenuResetToolbar,
    kMenuMinimize,
    // Must stay last: the index of a default command is added to it, so the third default has this
    // value plus 2.
    kMenuDefaultCommand,
};

RibbonPoint ToRibbon(const wxPoint& p) { return {p.x, p.y}; }

}  // namespace

// The bar is not owned. Both timers send their events to this window, so the ids given here are
// what leads each to its own handler.
RibbonBarWindow::RibbonBarWindow(wxWindow* parent, RibbonBar& bar, wxWindowID id)
    : wxWindow(parent, id, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE | wxFULL_REPAINT_ON_RESIZE | wxWANTS_CHARS),
      m_bar(bar),
      m_frameFilter(std::make_unique<RibbonFrameFilter>(*this)),
      m_toolTipTimer(this, kToolTipTimer),
      m_repeatTimer(this, kRepeatTimer)
{
    // Needed by wxAutoBufferedPaintDC in OnPaint, which expects a window that draws its whole
    // background itself.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    // The base class asked before this class's answer to AcceptsFocus() was in place.
    SetCanFocus(false);
    m_bar.SetObserver(this);
    Bind(wxEVT_PAINT, &RibbonBarWindow::OnPaint, this);
    Bind(wxEVT_SIZE, &RibbonBarWindow::OnSize, this);
    Bind(wxEVT_MOTION, &RibbonBarWindow::OnMotion, this);
    Bind(wxEVT_LEFT_DOWN, &RibbonBarWindow::OnLeftDown, this);
    Bind(wxEVT_LEFT_UP, &RibbonBarWindow::OnLeftUp, this);
    Bind(wxEVT_LEFT_DCLICK, &RibbonBarWindow::OnLeftDoubleClick, this);
    Bind(wxEVT_RIGHT_UP, &RibbonBarWindow::OnRightUp, this);
    Bind(wxEVT_LEAVE_WINDOW, &RibbonBarWindow::OnLeave, this);
    Bind(wxEVT_MOUSE_CAPTURE_LOST, &RibbonBarWindow::OnCaptureLost, this);
    Bind(wxEVT_IDLE, &RibbonBarWindow::OnIdle, this);
    Bind(wxEVT_SYS_COLOUR_CHANGED, &RibbonBarWindow::OnSystemColoursChanged, this);
    Bind(wxEVT_TIMER, &RibbonBarWindow::OnToolTipTimer, this, kToolTipTimer);
    Bind(wxEVT_TIMER, &RibbonBarWindow::OnRepeatTimer, this, kRepeatTimer);
    // Gives m_barHeight its first value, so the parent's sizer gets a real height to work with.
    RecalcLayout();
}

RibbonBarWindow::~RibbonBarWindow()
{
    // A bar that is gone must not be called, and one that lives on must not keep calling a
    // destroyed window.
    if (!m_barGone) m_bar.SetObserver(nullptr);
    if (m_toolTip) m_toolTip->Destroy();
    if (m_popup) m_popup->Destroy();
    if (m_dropWindow) m_dropWindow->Destroy();
}

// Lays the bar out for the present width and tells the parent when the height that results is a
// new one. The drop window and the native fields follow the new positions before the parent is
// asked to lay out.
void RibbonBarWindow::RecalcLayout()
{
    // The bar may report a layout change while it is being laid out, which leads back here through
    // OnRibbonLayoutChanged; the flag ends that loop.
    if (m_laying) return;
    m_laying = true;
    wxClientDC dc(this);
    WxRibbonCanvas canvas(dc);
    // A window without a size yet has width 0, which is laid out as 1.
    const int width = std::max(GetClientSize().x, 1);
    const int height = m_bar.RecalcLayout(canvas, width);
    m_laidWidth = width;
    m_laying = false;
    UpdateDropWindow();
    SyncNativeEdits();
    // Only a new height reaches the parent. Its Layout() can send a size event back, but with the
    // width unchanged OnSize does not start another layout.
    if (height != m_barHeight) {
        m_barHeight = height;
        SetMinSize(wxSize(-1, height));
        InvalidateBestSize();
        if (GetParent()) GetParent()->Layout();
    }
    Refresh();
}

// The -1 leaves the width open; the height is that of the last layout.
wxSize RibbonBarWindow::DoGetBestClientSize() const { return {-1, m_barHeight}; }

// The drop window is hidden rather than destroyed when not needed, so a pointer alone does not
// mean that it shows.
wxWindow* RibbonBarWindow::GetDropWindow() const { return m_dropWindow && m_dropWindow->IsShown() ? m_dropWindow : nullptr; }

void RibbonBarWindow::UpdateDropWindow()
{
    const RibbonRect dropped = m_bar.GetDroppedRect();
    // An empty rectangle means that no category is dropped. The window is made at the first drop
    // and used again for later ones.
    if (dropped.IsEmpty()) {
        if (m_dropWindow) m_dropWindow->Hide();
        return;
    }
    if (!m_dropWindow) m_dropWindow = new RibbonCategoryDropWindow(this, m_bar);
    m_dropWindow->ShowOver(ScreenRect(dropped), dropped.top);
}

// The drop window shows part of the same bar, so a repaint asked of this window must reach it as
// well. RefreshRect also ends up here, which covers the bar's own invalidations. The rectangle is
// in bar coordinates.
void RibbonBarWindow::Refresh(bool eraseBackground, const wxRect* rect)
{
    wxWindow::Refresh(eraseBackground, rect);
    if (!GetDropWindow()) return;
    if (rect) m_dropWindow->RefreshBarRect(*rect);
    else m_dropWindow->Refresh(eraseBackground);
}

wxRect RibbonBarWindow::ScreenRect(const RibbonRect& rect) const
{
    return {ClientToScreen(wxPoint(rect.left, rect.top)), wxSize(rect.Width(), rect.Height())};
}

// ----- observer -----

void RibbonBarWindow::OnRibbonInvalidate(const RibbonRect& rect)
{
    RefreshRect(WxRibbonCanvas::ToWx(rect));
}

void RibbonBarWindow::OnRibbonLayoutChanged()
{
    // Elements move away from the cursor; the next motion finds what is under it.
    SetHot(nullptr, {});
    // Categories do not report their removal, so the hot tab is only touched while listed.
    if (m_hotTab && m_bar.GetCategoryIndex(m_hotTab) >= 0) m_hotTab->SetTabHighlighted(false);
    m_hotTab = nullptr;
    RecalcLayout();
}

void RibbonBarWindow::OnRibbonEditTextChanged(RibbonEdit& edit) { m_fields.ShowText(edit); }

wxTextCtrl* RibbonBarWindow::GetNativeEdit(const RibbonEdit& edit) const { return m_fields.GetField(edit); }

void RibbonBarWindow::OnRibbonHighlightSet(RibbonElement& element)
{
    // The hot element is the one the window clears next: a highlight set from outside takes its
    // place, so no two elements stay lit.
    if (element.IsHighlighted()) {
        if (m_hot && m_hot != &element) {
            m_hot->SetHighlighted(false);
            m_hot->Redraw();
        }
        m_hot = &element;
    } else if (m_hot == &element) {
        m_hot = nullptr;
    }
}

// Called while the element is going away, so that no later event follows a stale pointer to it. A
// new member that keeps an element belongs in the list below.
void RibbonBarWindow::OnRibbonElementGone(RibbonElement& element)
{
    if (&element == m_dropped && m_popup) {
        // The open popup works on the element; it closes without reporting anything.
        RibbonPopup* popup = m_popup;
        // Cleared before Dismiss(), so the dismiss handler set in ShowPopup finds another popup
        // current and returns without touching the element or running its follow-up.
        m_popup = nullptr;
        popup->Dismiss();
        CallAfter([popup] { popup->Destroy(); });
    }
    // Has to come before the loop, which clears m_hot.
    if (m_hot == &element) SetCursor(wxNullCursor);
    for (RibbonElement** kept : {&m_hot, &m_pressed, &m_captured, &m_dropped, &m_toolTipElement})
        if (*kept == &element) *kept = nullptr;
    // The mouse is captured only on behalf of m_captured, so the capture ends with that element.
    if (!m_captured && HasCapture()) ReleaseMouse();
    m_fields.Forget(element);
}

void RibbonBarWindow::OnRibbonBarGone()
{
    // Tells the destructor to leave the bar alone.
    m_barGone = true;
    // The menus show the bar's elements, which go next.
    while (!m_keyMenus.empty()) CloseKeyTipMenu();
}

// The window takes over the floaty; no pointer to either is kept here.
void RibbonBarWindow::OnRibbonShowFloaty(std::unique_ptr<RibbonFloaty>&& floaty, RibbonPoint screenPoint)
{
    (new RibbonFloatyWindow(this, std::move(floaty)))->ShowAt(wxPoint(screenPoint.x, screenPoint.y));
}

void RibbonBarWindow::OnRibbonDropPanel(RibbonPanel& panel)
{
    ShowPanelPopup(panel, ScreenRect(panel.GetRect()));
}

// ----- painting and mouse -----

void RibbonBarWindow::OnPaint(wxPaintEvent&)
{
    // A window's first paint comes before the first idle time: draw the states as they are now.
    if (SyncWithFrame() && !PaintsWholeWindow(*this)) Refresh();
    wxAutoBufferedPaintDC dc(this);
    WxRibbonCanvas canvas(dc);
    const wxSize size = GetClientSize();
    m_bar.Draw(canvas, {0, 0, size.x, size.y});
}

// Uses the same lower bound of 1 as RecalcLayout, so a width of 0 compares equal to the width laid
// out.
void RibbonBarWindow::OnSize(wxSizeEvent& event)
{
    // The layout follows the width alone; the height is the layout's own.
    if (std::max(GetClientSize().x, 1) != m_laidWidth) RecalcLayout();
    event.Skip();
}

// Moves the highlight to the element, or just clears it for null. The part after the first block
// runs even when the element stays the same, because the point may have moved to another part of
// it.
void RibbonBarWindow::SetHot(RibbonElement* element, RibbonPoint point)
{
    if (element != m_hot) {
        if (m_hot) {
            m_hot->SetHighlighted(false);
            m_hot->Redraw();
        }
        m_hot = element;
        if (m_hot) m_hot->SetHighlighted(true);
        // Restarts the delay for the new element; for null it only hides the tooltip and stops the
        // timer.
        ArmToolTip(m_hot, m_hot ? ToolTipPoint(*m_hot) : wxPoint());
        SetCursor(m_hot && m_hot->ShowsHandCursor() ? wxCursor(wxCURSOR_HAND) : wxNullCursor);
    }
    // Going from a button's main part to its menu part leaves m_hot as it is, so this cannot wait
    // for a change of element.
    if (auto* button = dynamic_cast<RibbonButton*>(m_hot)) button->SetMenuAreaHighlighted(button->GetMenuRect().Contains(point));
    if (auto* slider = dynamic_cast<RibbonSlider*>(m_hot)) slider->SetHotPart(slider->PartAt(point));
    if (m_hot) m_hot->Redraw();
}

void RibbonBarWindow::SetHotTab(RibbonCategory* tab)
{
    if (tab == m_hotTab) return;
    if (m_hotTab) m_hotTab->SetTabHighlighted(false);
    m_hotTab = tab;
    if (m_hotTab) m_hotTab->SetTabHighlighted(true);
    // The old and the new tab both lie in this row, so one repaint serves both.
    RefreshRect(WxRibbonCanvas::ToWx(m_bar.GetTabRowRect()));
}

void RibbonBarWindow::OnMotion(wxMouseEvent& event)
{
    const RibbonPoint point = ToRibbon(event.GetPosition());
    // During a drag the captured element gets each position, even outside its own rectangle, and
    // the hot element stays as it is.
    if (m_captured) {
        m_captured->OnMouseDrag(point);
        return;
    }
    const RibbonHit hit = m_bar.HitTest(point);
    // One hit feeds both calls: over a tab the hot element is cleared, and over an element the hot
    // tab is.
    SetHot(hit.kind == RibbonHit::Kind::Element ? hit.element : nullptr, point);
    SetHotTab(hit.kind == RibbonHit::Kind::Tab ? hit.category : nullptr);
}

void RibbonBarWindow::OnLeave(wxMouseEvent&)
{
    // A captured drag goes on outside the window, so leaving must not end its highlight.
    if (m_captured) return;
    SetHot(nullptr, {});
    SetHotTab(nullptr);
}

// In a minimised ribbon a click on the tab already dropped closes it again. Another tab, or a
// ribbon shown in full, makes the tab active.
void RibbonBarWindow::ClickTab(RibbonCategory& tab)
{
    if (m_bar.IsMinimized() && m_bar.GetDroppedCategory() == &tab) m_bar.SetDroppedCategory(nullptr);
    else m_bar.SetActiveCategory(&tab, true);
}

// An element that takes the press itself is captured and gets the drag until the button goes up.
// Any other enabled element is only marked as pressed, and acts in OnLeftUp. A disabled one that
// does not take the press does nothing.
void RibbonBarWindow::OnLeftDown(wxMouseEvent& event)
{
    HideToolTip();
    if (AreKeyTipsShown()) ToggleKeyTips();
    const RibbonPoint point = ToRibbon(event.GetPosition());
    const RibbonHit hit = m_bar.HitTest(point);
    switch (hit.kind) {
    case RibbonHit::Kind::Element:
        if (hit.element->OnMouseDown(point)) {
            m_captured = hit.element;
            CaptureMouse();
            // OnMouseDown has just recorded the pressed part. Only the two zoom ends repeat while
            // held; the rest of the slider works by dragging.
            if (auto* slider = dynamic_cast<RibbonSlider*>(m_captured);
                slider && (slider->GetLastPressedPart() == kSliderZoomIn || slider->GetLastPressedPart() == kSliderZoomOut))
                m_repeatTimer.Start(kRepeatMs);
        } else if (hit.element->IsEnabled()) {
            m_pressed = hit.element;
            m_pressed->SetPressed(true);
            m_pressed->Redraw();
        }
        break;
    case RibbonHit::Kind::Tab:
        ClickTab(*hit.category);
        break;
    case RibbonHit::Kind::MinimizeButton:
        m_bar.SetMinimized(!m_bar.IsMinimized());
        break;
    case RibbonHit::Kind::QatCustomize:
        ShowCustomizeMenu(event.GetPosition(), nullptr);
        break;
    default:
        break;
    }
}

void RibbonBarWindow::OnLeftUp(wxMouseEvent& event)
{
    const RibbonPoint point = ToRibbon(event.GetPosition());
    // A captured element has already acted on the press and the drag, so its release is not a
    // click.
    if (m_captured) {
        m_repeatTimer.Stop();
        m_captured = nullptr;
        // wxWidgets asserts when a window releases a mouse it has not captured.
        if (HasCapture()) ReleaseMouse();
        Refresh();
        return;
    }
    RibbonElement* pressed = m_pressed;
    // Cleared before the action runs, since that may show a modal menu or run a command and let
    // other events in.
    m_pressed = nullptr;
    if (!pressed) return;
    pressed->SetPressed(false);
    pressed->Redraw();
    const RibbonHit hit = m_bar.HitTest(point);
    // Releasing the button away from the pressed element cancels the click.
    if (hit.element != pressed) return;
    RunElementAction(*pressed, pressed->OnClick(point), ScreenRect(pressed->GetRect()));
}

void RibbonBarWindow::OnLeftDoubleClick(wxMouseEvent& event)
{
    // Double-clicking a tab minimises or restores the ribbon; elsewhere the second press
    // already arrived as a press of its own.
    if (m_bar.HitTest(ToRibbon(event.GetPosition())).kind == RibbonHit::Kind::Tab)
        m_bar.SetMinimized(!m_bar.IsMinimized());
}

// Shared by clicks on the bar and in a panel popup. The caller gives the rectangle, because an
// element inside a popup is not where the bar's own coordinates would put it. Other actions than
// these two need nothing here.
void RibbonBarWindow::RunElementAction(RibbonElement& element, RibbonClickAction action, const wxRect& screenRect)
{
    if (action == RibbonClickAction::Command) element.NotifyCommand();
    else if (action == RibbonClickAction::DropDown) OpenDropDown(element, screenRect);
}

void RibbonBarWindow::OnRightUp(wxMouseEvent& event)
{
    // The menu opens where the tooltip stands, or is about to.
    HideToolTip();
    const RibbonHit hit = m_bar.HitTest(ToRibbon(event.GetPosition()));
    const wxPoint screen = ClientToScreen(event.GetPosition());
    // The bar is asked first; a true answer means that it has dealt with the menu. Off any element
    // the customise menu gets null and offers the default commands.
    if (!m_bar.OnShowRibbonContextMenu({screen.x, screen.y}, hit.element)) ShowCustomizeMenu(event.GetPosition(), hit.element);
}

// wxWidgets expects this handler from a window that captures the mouse. The capture is already
// gone, so it must not be released again.
void RibbonBarWindow::OnCaptureLost(wxMouseCaptureLostEvent&)
{
    m_repeatTimer.Stop();
    m_captured = nullptr;
}

void RibbonBarWindow::OnSystemColoursChanged(wxSysColourChangedEvent& event)
{
    event.Skip();
    // A high-contrast desktop theme takes the plain look at once, not at the next start.
    RibbonVisualManager::Default().SetupColors();
    // The visual manager is shared, so the whole frame is repainted and not just this window.
    if (wxWindow* top = wxGetTopLevelParent(this)) top->Refresh();
}

void RibbonBarWindow::OnIdle(wxIdleEvent& event)
{
    // Idle events come often, so the window is repainted only when a command state has changed.
    if (SyncWithFrame()) Refresh();
    event.Skip();
}

// Brings command states, native fields and caption up to date, for OnIdle and OnPaint alike. The
// result speaks of the command states only, not of a new caption or icon.
bool RibbonBarWindow::SyncWithFrame()
{
    const bool changed = m_bar.UpdateCommandStates();
    if (changed) m_fields.FollowEnabledStates();
    FollowFrameCaption();
    return changed;
}

// Runs at each idle event and each paint, so the costly icon conversion is done only for an icon
// other than the last one.
void RibbonBarWindow::FollowFrameCaption()
{
    auto* frame = wxDynamicCast(wxGetTopLevelParent(this), wxTopLevelWindow);
    if (!frame) return;
    m_bar.SetCaption(frame->GetTitle().ToStdWstring(), frame->IsActive());
    const wxIconBundle& icons = frame->GetIcons();
    const wxSize small(metrics::kSmallImage, metrics::kSmallImage);
    // Without an icon of the exact size the next larger one is preferred; Rescale below brings it
    // to the small size.
    const wxIcon icon = icons.IsEmpty() ? wxNullIcon : icons.GetIcon(small, wxIconBundle::FALLBACK_NEAREST_LARGER);
    // Compares the shared data behind the icons, not their pixels, which is cheap enough for each
    // idle event.
    if (icon.IsSameAs(m_frameIcon)) return;
    m_frameIcon = icon;
    if (!icon.IsOk()) {
        m_bar.SetCaptionIcon({});
        return;
    }
    wxImage image = wxBitmap(icon).ConvertToImage();
    image.Rescale(small.x, small.y, wxIMAGE_QUALITY_HIGH);
    m_bar.SetCaptionIcon(WxRibbonCanvas::FromWxImage(image));
}

void RibbonBarWindow::OnRepeatTimer(wxTimerEvent&)
{
    // The cast gives null for a null m_captured too, so a capture that has ended also stops the
    // timer.
    auto* slider = dynamic_cast<RibbonSlider*>(m_captured);
    if (!slider || !slider->OnAutoRepeat()) m_repeatTimer.Stop();
    Refresh();
}

// ----- tooltips -----

wxPoint RibbonBarWindow::ToolTipPoint(const RibbonElement& element) const
{
    // The tooltip goes below the element or below the whole bar, whichever is lower, so it does
    // not cover the ribbon. An element ending at 60 in a bar 150 high gets its tooltip at 152.
    const RibbonRect r = element.GetRect();
    return ClientToScreen(wxPoint(r.left, std::max(r.bottom, m_bar.GetHeight()) + 2));
}

// Drops the tooltip now showing and starts the delay for another one. Both SetHot and the panel
// popup's hover handler come here, the latter with a point of its own.
void RibbonBarWindow::ArmToolTip(RibbonElement* element, const wxPoint& screenPoint)
{
    HideToolTip();
    m_toolTipElement = element;
    m_toolTipPoint = screenPoint;
    if (element) m_toolTipTimer.StartOnce(kToolTipDelayMs);
}

void RibbonBarWindow::OnToolTipTimer(wxTimerEvent&)
{
    // The element may have gone during the delay, in which case OnRibbonElementGone has cleared
    // the pointer.
    if (m_toolTipElement && IsShownOnScreen()) ShowToolTip(*m_toolTipElement, m_toolTipPoint);
}

void RibbonBarWindow::ShowToolTip(RibbonElement& element, const wxPoint& screenPoint)
{
    HideToolTip();
    std::wstring title = element.GetToolTipText();
    // The caption stands in for a missing tooltip text; with neither, nothing is shown.
    if (title.empty()) title = element.GetText();
    if (title.empty()) return;
    // A tooltip window of the program's own making is used only while extended tooltips are on.
    m_toolTip = s_extendedToolTips && m_makeToolTip ? m_makeToolTip(this) : new RibbonToolTipWindow(this);
    m_toolTip->SetContent(element.GetID(), title, element.GetDescription(),
                          s_extendedToolTips && m_bar.IsToolTipDescriptionShown(), m_bar.GetToolTipMaxWidth());
    m_toolTip->ShowAt(screenPoint);
}

void RibbonBarWindow::HideToolTip()
{
    // Stops a pending tooltip too, so none comes up over a menu or popup that has just opened.
    m_toolTipTimer.Stop();
    if (!m_toolTip) return;
    m_toolTip->Destroy();
    m_toolTip = nullptr;
}

// ----- key tips -----

void RibbonBarWindow::ToggleKeyTips()
{
    if (AreKeyTipsShown()) m_bar.GetKeyTips().Hide();
    else m_bar.ShowKeyTips();
    Refresh();
}

// Escape goes one level back, Enter and Space choose what has been typed so far, and other
// characters are passed on as typing. A key without a character changes nothing.
void RibbonBarWindow::OnKeyTipKey(int keyCode, wchar_t character)
{
    RibbonKeyTips& tips = m_bar.GetKeyTips();
    if (keyCode == WXK_ESCAPE) tips.Back();
    else if (keyCode == WXK_RETURN || keyCode == WXK_SPACE) FinishKeyTipChoice(tips.ChooseTyped());
    else if (character != WXK_NONE) FinishKeyTipChoice(tips.OnChar(character));
    // A typed key narrows the badges of an open menu too.
    SyncKeyTipMenus();
    Refresh();
}

void RibbonBarWindow::CloseTransientState()
{
    if (AreKeyTipsShown()) ToggleKeyTips();
    if (m_bar.GetDroppedCategory()) m_bar.SetDroppedCategory(nullptr);
}

void RibbonBarWindow::FinishKeyTipChoice(RibbonKeyTipResult result)
{
    // The other results leave nothing to open.
    if (result != RibbonKeyTipResult::DropDown) return;
    RibbonElement* chosen = m_bar.GetKeyTips().GetChosenElement();
    // The view behind the File button goes on with key tips of its own.
    if (chosen && chosen == m_bar.GetMainButton() && m_bar.IsBackstageMode()) m_bar.OpenBackstage(true);
    else if (chosen) OpenDropDown(*chosen, ScreenRect(chosen->GetRect()));
}

void RibbonBarWindow::OnRibbonKeyTipsChanged()
{
    SyncKeyTipMenus();
    // Key tips hidden by their choice go before the chosen command runs, which may be a modal
    // dialog over a ribbon that would otherwise still show them.
    Refresh();
}

// Makes the open popups match the chain of menus that the key tips are in. It keeps the common
// start, closes the rest from the innermost outwards and opens what is lacking. With A and B open
// and A and C wanted, kept ends at 1, B closes and C opens.
void RibbonBarWindow::SyncKeyTipMenus()
{
    const std::vector<RibbonElement*>& menus = m_bar.GetKeyTips().GetMenus();
    size_t kept = 0;
    while (kept < m_keyMenus.size() && kept < menus.size() && &m_keyMenus[kept]->GetOwner() == menus[kept]) ++kept;
    while (m_keyMenus.size() > kept) CloseKeyTipMenu();
    for (size_t i = kept; i < menus.size(); ++i) OpenKeyTipMenu(*menus[i]);
    for (RibbonMenuPopup* menu : m_keyMenus) menu->Refresh();
}

void RibbonBarWindow::OpenKeyTipMenu(RibbonElement& owner)
{
    HideToolTip();
    // The states are brought up to date before the popup that shows them is made.
    if (RibbonCommandTarget* target = m_bar.GetCommandTarget())
        for (size_t i = 0; i < owner.GetChildCount(); ++i) owner.GetChild(i)->UpdateState(*target);
    auto* menu = new RibbonMenuPopup(this, owner, m_bar.GetKeyTips());
    menu->SetClickHandler([this](RibbonElement& item) {
        FinishKeyTipChoice(m_bar.GetKeyTips().ChooseItem(item));
        Refresh();
    });
    if (!m_keyMenus.empty()) {
        // A submenu opens beside its item.
        const wxRect item = m_keyMenus.back()->ScreenRectOf(owner);
        menu->ShowNear(item.GetTopLeft(), wxSize(item.width, 0));
    } else {
        const wxRect anchor = ScreenRect(owner.GetRect());
        const auto* button = dynamic_cast<const RibbonButton*>(&owner);
        // GetRight() is the last pixel inside the rectangle, hence the + 1. A button at 100 that
        // is 50 wide ends at 150, so a menu 120 wide starts at 30.
        const int left = button && button->IsMenuRightAligned() ? anchor.GetRight() + 1 - menu->GetSize().x : anchor.x;
        menu->ShowNear(wxPoint(left, anchor.y), wxSize(0, anchor.height));
    }
    // Undone in CloseKeyTipMenu, so the owner must live at least until then.
    owner.SetDroppedDown(true);
    m_keyMenus.push_back(menu);
    Refresh();
}

// Closes the innermost menu. The list must not be empty, as back() has no meaning then; both
// callers check that first.
void RibbonBarWindow::CloseKeyTipMenu()
{
    RibbonMenuPopup* menu = m_keyMenus.back();
    m_keyMenus.pop_back();
    menu->GetOwner().SetDroppedDown(false);
    menu->Hide();
    // The menu may be inside its own click handler; it goes once that has returned.
    CallAfter([menu] { menu->Destroy(); });
    Refresh();
}

// ----- drop-downs -----

void RibbonBarWindow::OpenDropDown(RibbonElement& element, const wxRect& screenRect)
{
    HideToolTip();
    // A subclass may answer any popup kind; only the classes that can fill one open it.
    switch (element.GetPopupKind()) {
    case RibbonPopupKind::Menu:
        // The File button comes first, because its entries come from the main panel or the
        // backstage view and not from its children.
        if (&element == m_bar.GetMainButton()) ShowMainMenu(screenRect);
        else if (auto* button = dynamic_cast<RibbonButton*>(&element)) ShowElementMenu(*button, screenRect);
        break;
    case RibbonPopupKind::ColourGrid:
        if (auto* colour = dynamic_cast<RibbonColourButton*>(&element)) ShowColourPopup(*colour, screenRect);
        break;
    case RibbonPopupKind::Gallery:
        if (auto* palette = dynamic_cast<RibbonPaletteButton*>(&element)) ShowGalleryPopup(*palette, screenRect);
        break;
    case RibbonPopupKind::List:
        if (auto* combo = dynamic_cast<RibbonComboBox*>(&element)) ShowListPopup(*combo, screenRect);
        break;
    case RibbonPopupKind::UndoList:
        if (auto* undo = dynamic_cast<RibbonUndoButton*>(&element)) ShowUndoPopup(*undo, screenRect);
        break;
    case RibbonPopupKind::Panel:
        // An element outside a panel has nothing to show here.
        if (element.GetPanel()) ShowPanelPopup(*element.GetPanel(), screenRect);
        break;
    case RibbonPopupKind::None:
        break;
    }
}

// Common path of the popups that are not plain menus, one of which is kept at a time. It takes
// over the popup, which is destroyed after it is dismissed. The function afterClose runs only once
// the popup has been destroyed.
void RibbonBarWindow::ShowPopup(RibbonPopup* popup, RibbonElement& element, const wxRect& anchor,
                                std::function<void()> afterClose)
{
    if (m_popup) m_popup->Destroy();
    m_popup = popup;
    m_dropped = &element;
    element.SetDroppedDown(true);
    popup->SetDismissHandler([this, popup, afterClose] {
        // A popup that is no longer the current one has nothing left to undo.
        if (m_popup != popup) return;
        // Cleared before SyncNativeEdits(), which looks at m_popup to place fields. They must
        // leave a panel popup before it is destroyed.
        m_popup = nullptr;
        SyncNativeEdits();
        if (m_dropped) m_dropped->SetDroppedDown(false);
        m_dropped = nullptr;
        HideToolTip();
        Refresh();
        // The popup may still be inside its own handler; it goes once that has returned.
        CallAfter([popup, afterClose] {
            popup->Destroy();
            if (afterClose) afterClose();
        });
    });
    popup->ShowBelow(anchor);
}

// Fills a menu from an element's children, and submenus by calling itself. The one items list
// numbers the entries at all depths, so a chosen id leads straight to its element.
void RibbonBarWindow::FillMenu(wxMenu& menu, RibbonElement& parent, vx::fw::NumberedItems<RibbonElement*>& items)
{
    for (size_t i = 0; i < parent.GetChildCount(); ++i) {
        RibbonElement& item = *parent.GetChild(i);
        // Has to come first, as the checked and enabled states are read below.
        if (m_bar.GetCommandTarget()) item.UpdateState(*m_bar.GetCommandTarget());
        if (item.IsSeparator()) {
            menu.AppendSeparator();
            continue;
        }
        // A button with children becomes a submenu and gets no number, so it cannot be chosen
        // itself.
        if (item.GetChildCount() > 0 && dynamic_cast<RibbonButton*>(&item)) {
            auto* sub = new wxMenu;
            FillMenu(*sub, item, items);
            menu.AppendSubMenu(sub, item.GetText());
            continue;
        }
        // A button that always shows its description shows it under its caption here too.
        const auto* button = dynamic_cast<const RibbonButton*>(&item);
        const std::wstring label =
            button && button->ShowsDescription() ? item.GetText() + L"\n" + item.GetDescription() : item.GetText();
        // Only a checked item is appended as a check item, as Check() needs one.
        wxMenuItem* entry = menu.Append(items.Add(&item), label, wxEmptyString,
                                        item.IsChecked() ? wxITEM_CHECK : wxITEM_NORMAL);
        if (item.IsChecked()) entry->Check(true);
        entry->Enable(item.IsEnabled());
    }
}

// Blocks until the menu closes. A cancelled menu gives wxID_NONE, so callers test the result for
// null before using it.
RibbonElement* RibbonBarWindow::ChooseFromMenu(wxMenu& menu, const vx::fw::NumberedItems<RibbonElement*>& items,
                                               const wxPoint& corner)
{
    return items.Of(GetPopupMenuSelectionFromUser(menu, ScreenToClient(corner)));
}

void RibbonBarWindow::ShowElementMenu(RibbonButton& button, const wxRect& anchor)
{
    wxMenu menu;
    vx::fw::NumberedItems<RibbonElement*> items;
    FillMenu(menu, button, items);
    // The button looks dropped for as long as the menu call below blocks.
    button.SetDroppedDown(true);
    Refresh();
    // A right-aligned menu opens from the button's right edge.
    const wxPoint corner = button.IsMenuRightAligned() ? anchor.GetBottomRight() : anchor.GetBottomLeft();
    RibbonElement* chosen = ChooseFromMenu(menu, items, corner);
    button.SetDroppedDown(false);
    Refresh();
    // The command comes last, once the button has its normal look back, as it may open a dialog.
    if (chosen) chosen->NotifyCommand();
}

void RibbonBarWindow::ShowMainMenu(const wxRect& anchor)
{
    RibbonMainButton* main = m_bar.GetMainButton();
    // The backstage view takes the place of the menu, so the main panel is not looked at.
    if (m_bar.IsBackstageMode()) {
        m_bar.OpenBackstage();
        return;
    }
    RibbonPanel* panel = m_bar.GetMainPanel();
    if (!main || !panel) return;
    wxMenu menu;
    vx::fw::NumberedItems<RibbonElement*> items;
    for (int i = 0; i < panel->GetCount(); ++i) {
        RibbonElement& item = *panel->GetElement(i);
        if (item.IsSeparator()) {
            menu.AppendSeparator();
            continue;
        }
        // The main panel gives a flat list; children of its elements are not shown.
        menu.Append(items.Add(&item), item.GetText())->Enable(item.IsEnabled());
    }
    main->SetDroppedDown(true);
    RibbonElement* chosen = ChooseFromMenu(menu, items, anchor.GetBottomLeft());
    main->SetDroppedDown(false);
    // Runs by id through the bar, unlike ShowElementMenu, which notifies the element itself.
    if (chosen) m_bar.ExecuteCommand(chosen->GetID());
}

void RibbonBarWindow::ShowColourPopup(RibbonColourButton& button, const wxRect& anchor)
{
    std::vector<RibbonGridPopup::Cell> cells;
    int selected = -1;
    for (RibbonColour colour : button.GetColours()) {
        // Cells and colours share their order, so this index is valid for both. With the current
        // colour listed twice the later cell is selected; with no match it stays -1.
        if (colour == button.GetColour()) selected = static_cast<int>(cells.size());
        cells.push_back({colour, nullptr});
    }
    const RibbonSize box = button.GetBoxSize();
    auto* popup = new RibbonGridPopup(this, std::move(cells), button.GetColumns(), wxSize(box.width, box.height));
    popup->SetSelection(selected);
    if (button.HasAutomaticButton()) popup->AddTopButton(button.GetAutomaticLabel(), button.GetAutomaticColour());
    if (button.HasOtherButton()) popup->AddBottomButton(button.GetOtherLabel());
    // Holding the button by reference works because OnRibbonElementGone closes the popup when its
    // element goes.
    popup->SetChooseHandler([this, &button](int choice) {
        if (choice == RibbonGridPopup::kAutomatic) {
            button.PickColour(button.GetAutomaticColour());
        } else if (choice == RibbonGridPopup::kOther) {
            const RibbonColour current = button.GetColour();
            // No colour is nothing the dialog could start from, so black stands in.
            const wxColour initial = current.IsNone() ? *wxBLACK : WxRibbonCanvas::ToWx(current);
            const wxColour picked = wxGetColourFromUser(this, initial);
            // A cancelled dialog gives a colour that is not valid, and the button keeps its own.
            if (picked.IsOk()) button.PickColour(RibbonColour::Rgb(picked.Red(), picked.Green(), picked.Blue()));
        } else {
            button.PickColour(button.GetColours()[static_cast<size_t>(choice)]);
        }
    });
    ShowPopup(popup, button, anchor);
}

void RibbonBarWindow::ShowGalleryPopup(RibbonPaletteButton& button, const wxRect& anchor)
{
    // The button can refuse the popup by returning false.
    if (!button.OnShowPopupMenu()) return;
    std::vector<RibbonGridPopup::Cell> cells;
    // The cells have an image and no colour, in item order, so the chosen cell is also the item
    // index.
    for (int i = 0; i < button.GetItemCount(); ++i) cells.push_back({RibbonColour::None(), button.GetImages().Get(i)});
    const RibbonSize icon = button.GetImages().CellSize();
    auto* popup = new RibbonGridPopup(this, std::move(cells), button.GetIconsInRow(), wxSize(icon.width, icon.height));
    popup->SetSelection(button.GetSelectedItem());
    popup->SetChooseHandler([&button](int choice) {
        if (choice >= 0) button.OnPickItem(choice);
    });
    // Without a menu of the gallery's own, an icon's right-click offers the bar's menu for the gallery.
    popup->SetContextHandler([this, &button, popup](int item, wxPoint screen) {
        if (!m_bar.HasGalleryItemMenu(button)) {
            ShowCustomizeMenu(ScreenToClient(screen), &button);
            return;
        }
        // The handler belongs to the popup: everything needed after the menu is copied out first.
        RibbonBarWindow* self = this;
        RibbonPaletteButton* gallery = &button;
        RibbonGridPopup* shown = popup;
        // The item is selected in both the gallery and the popup before its menu opens, so the
        // menu applies to what is seen as selected.
        gallery->SelectItem(item);
        shown->SetSelection(item);
        shown->Refresh();
        self->m_bar.ShowGalleryItemMenu({screen.x, screen.y}, *gallery);
        // The menu's command may have closed or replaced the popup. Only the pointer is compared,
        // so a popup that is gone is not touched.
        if (self->m_popup == shown) shown->Close();
    });
    ShowPopup(popup, button, anchor);
}

void RibbonBarWindow::ShowListPopup(RibbonComboBox& combo, const wxRect& anchor)
{
    // The font names are filled in when the list is first opened without any, and kept for later
    // openings.
    if (auto* fonts = dynamic_cast<RibbonFontComboBox*>(&combo); fonts && !fonts->HasFontNames()) {
        fonts->SetFontNames(RibbonFontFaces::Of(*fonts));
    }
    std::vector<std::wstring> items;
    for (int i = 0; i < combo.GetCount(); ++i) items.push_back(combo.GetItem(i)->text);
    const RibbonRect edit = combo.GetEditRect();
    const wxRect below = ScreenRect(edit);
    auto* popup = new RibbonListPopup(this, std::move(items), edit.Width(), combo.GetDropDownHeight());
    popup->SetSelection(combo.GetCurSel());
    popup->SetChooseHandler([&combo](int index) { combo.OnSelectItem(index); });
    if (combo.IsResizeDropDownList())
        popup->EnableResize([&combo](wxSize size) { combo.OnChangeDropdownSize({size.x, size.y}); });
    // The list opens below the edit part; with no such part it falls back to the element's
    // rectangle.
    ShowPopup(popup, combo, below.IsEmpty() ? anchor : below);
}

void RibbonBarWindow::ShowUndoPopup(RibbonUndoButton& button, const wxRect& anchor)
{
    // At least 180 wide, so a button 40 wide still gets a readable list, and ten rows high.
    auto* popup = new RibbonListPopup(this, button.GetActions(), std::max(anchor.width, 180),
                                      10 * RibbonListPopup::kRowHeight);
    popup->EnableRangeMode([&button](int count) { return button.GetListText(count); });
    // In range mode the handler gets a count of actions and not an index.
    popup->SetChooseHandler([&button](int count) { button.ChooseActions(count); });
    ShowPopup(popup, button, anchor);
}

// Opens a collapsed panel in a window of its own. Clicks and hovers inside it take the same paths
// as on the bar, with rectangles supplied by the popup.
void RibbonBarWindow::ShowPanelPopup(RibbonPanel& panel, const wxRect& anchor)
{
    auto* popup = new RibbonPanelPopup(this, panel);
    popup->SetClickHandler([this](RibbonElement& element, RibbonClickAction action, const wxRect& screen) {
        RunElementAction(element, action, screen);
    });
    popup->SetHoverHandler([this](RibbonElement* element, const wxRect& screen) {
        ArmToolTip(element, screen.GetBottomLeft() + wxPoint(0, 2));
    });
    // The panel's elements were laid out inside the popup; the bar lays them out again.
    ShowPopup(popup, panel.GetCollapsedButton(), anchor, [this] { RecalcLayout(); });
    // Comes after ShowPopup, since the fields of the panel are found through m_popup.
    SyncNativeEdits();
}

// Offers add or remove for an element, or the default commands and a reset when there is none. The
// position and minimise entries come in either case.
void RibbonBarWindow::ShowCustomizeMenu(const wxPoint& at, RibbonElement* element)
{
    RibbonQuickAccessToolbar& qat = m_bar.GetQuickAccessToolbar();
    wxMenu menu;
    const std::uint32_t id = element ? element->GetID() : RibbonElement::kNoId;
    if (element && qat.Contains(id)) menu.Append(kMenuRemoveFromToolbar, m_texts.removeFromToolbar);
    else if (element && element->CanBeAddedToQAT() && m_bar.FindByID(id))
        menu.Append(kMenuAddToToolbar, m_texts.addToToolbar);
    if (!element) {
        const std::vector<std::uint32_t>& defaults = qat.GetDefaultCommands();
        for (size_t i = 0; i < defaults.size(); ++i) {
            RibbonElement* command = m_bar.FindByID(defaults[i]);
            if (!command) continue;
            // The number comes from the place in the defaults, not in the menu. If the second
            // default has no element, the third still gets offset 2 and is found again below.
            menu.AppendCheckItem(kMenuDefaultCommand + static_cast<int>(i), command->GetText())->Check(qat.Contains(defaults[i]));
        }
        menu.Append(kMenuResetToolbar, m_texts.resetToolbar);
    }
    // Keeps the menu from starting with a separator when nothing was offered for the element.
    if (menu.GetMenuItemCount() > 0) menu.AppendSeparator();
    menu.Append(kMenuToggleBelow, qat.IsOnTop() ? m_texts.showBelow : m_texts.showAbove);
    menu.AppendCheckItem(kMenuMinimize, m_texts.minimize)->Check(m_bar.IsMinimized());
    // A cancelled menu gives wxID_NONE, which is negative and matches none of the branches.
    const int chosen = GetPopupMenuSelectionFromUser(menu, at);
    if (chosen == kMenuAddToToolbar) qat.AddCommand(id);
    else if (chosen == kMenuRemoveFromToolbar) qat.RemoveCommand(id);
    else if (chosen == kMenuResetToolbar) qat.Reset();
    else if (chosen == kMenuToggleBelow) qat.SetOnTop(!qat.IsOnTop());
    else if (chosen == kMenuMinimize) m_bar.SetMinimized(!m_bar.IsMinimized());
    else if (chosen >= kMenuDefaultCommand) {
        const std::uint32_t command = qat.GetDefaultCommands()[static_cast<size_t>(chosen - kMenuDefaultCommand)];
        // RemoveCommand fails for a command that is not on the toolbar, so this switches it on or
        // off.
        if (!qat.RemoveCommand(command)) qat.AddCommand(command);
    }
}

// The host is the window that the fields go into: the panel popup, the drop window or this one.
void RibbonBarWindow::CollectPanelEdits(RibbonPanel& panel, wxWindow* host, wxPoint origin,
                                        std::vector<RibbonEditFields::Place>& places) const
{
    for (int i = 0; i < panel.GetCount(); ++i) RibbonEditFields::Collect(*panel.GetElement(i), host, origin, places);
}

// Gathers the edits that can be seen now, from an open panel popup, the shown category and the tab
// row.
std::vector<RibbonEditFields::Place> RibbonBarWindow::ShownEdits()
{
    std::vector<RibbonEditFields::Place> places;
    // A collapsed panel's elements are laid out inside its popup while it is open.
    auto* panelPopup = dynamic_cast<RibbonPanelPopup*>(m_popup);
    // This panel is left out of the category loop, or its edits would be listed twice.
    const RibbonPanel* inPopup = panelPopup ? &panelPopup->GetPanel() : nullptr;
    if (panelPopup) CollectPanelEdits(panelPopup->GetPanel(), panelPopup, {}, places);
    RibbonCategory* category = m_bar.IsMinimized() ? m_bar.GetDroppedCategory() : m_bar.GetActiveCategory();
    // Null when the ribbon is minimised and nothing is dropped; the loop then adds no edits.
    wxWindow* host = m_bar.IsMinimized() ? GetDropWindow() : this;
    // Elements in the drop window keep their bar coordinates, so the window's own top goes along
    // with them.
    const wxPoint origin(0, m_bar.IsMinimized() && m_dropWindow ? m_dropWindow->GetTop() : 0);
    for (int p = 0; category && host && p < category->GetPanelCount(); ++p) {
        RibbonPanel* panel = category->GetPanel(p);
        // A collapsed panel shows only its button on the bar, so it has no edits to place there.
        if (panel != inPopup && !panel->IsCollapsed()) CollectPanelEdits(*panel, host, origin, places);
    }
    for (const auto& element : m_bar.GetTabElements()) RibbonEditFields::Collect(*element, this, {}, places);
    return places;
}

// Called after a layout, after a panel popup opens and when a popup closes, as edits may then
// appear, go or change windows.
void RibbonBarWindow::SyncNativeEdits() { m_fields.Sync(ShownEdits()); }

}  // namespace vx::ribbon
