/*
 * The Hand tool: it drags the page, follows links, passes input to annotations and turns for a
 * while into the Select tool when the pointer rests over text or an image. Register fills the tool
 * record, and the viewer then calls the static procedures through it. AdjustCursor, run as the
 * pointer moves, is the centre: it carries on a drag that DoClick armed, then asks annotations,
 * links and select mode in that order. A one-shot timer switches s_selectMode, and while that is
 * set, clicks away from links go to the Select tool. This state is shared by all documents and
 * page views.
 */
#include "CVxAVToolHand.h"

#include <cstdlib>
#include <cstring>
#include <utility>

#include <wx/timer.h>
#include <wx/utils.h>

#include "CVxAVDoc.h"
#include "CVxAVDocSelectionServerImage.h"
#include "CVxAVDocSelectionServerText.h"
#include "CVxAVPageView.h"
#include "CVxAVPageViewFocusAnnot.h"
#include "CVxAVPageViewInput.h"
#include "CVxAVToolAnnots.h"
#include "CVxAVToolMenus.h"
#include "CVxAVToolSelect.h"
#include "CVxAVToolZoom.h"
#include "CVxLinkFinder.h"
#include "GUI/QzWebPage.h"
#include "host/HostApplication.h"
#include "PreferenceFlag.h"
#include "Utf8.h"
#include "Utilities/QzGuard.h"
#include "Utilities/QzOwnerIdentity.h"
#include "VxTableCells.h"
#include "tables/AVNotifications.h"
#include "tables/CoreTable.h"
#include "tables/PDModelTable.h"
#include "tables/ZevaDoriEntries.h"

namespace {

constexpr const char* kSource = "CVxAVToolHand";
constexpr const char* kSelectPreference = "kPrefGeneralHandCanSelectTextAndImages";
constexpr ASInt32 kOpenHandCursor = 232, kClosedHandCursor = 225, kLinkCursor = 240;
// Up to 5 on both axes still counts as a click held in place; 6 on either axis starts the drag.
constexpr ASInt32 kPanThreshold = 5;
// Measured between two pointer reports, on each axis: from x = 100 to 115 select mode stays, to
// 116 it ends at once.
constexpr ASInt32 kLeaveSelectDistance = 15;
constexpr int kHoverMs = 500;
constexpr ASInt16 kShift = 1, kControl = 2;
constexpr ASUns16 kTab = 9;

// Record gives out its address and RefreshCursor calls through it, so it must last as long as the
// program.
AVToolRecord s_record;
Atom s_type = kNoAtom;
// Lives until the application shuts down (it unregisters through the host table).
CVxLinkFinder* s_linkFinder = nullptr;
// Turned on only by the hover timer. The timer, a pointer jump or a change of the preference turns
// it off.
bool s_selectMode = false;
wxPoint s_lastHover;

// The steps of one drag: DoClick arms it, the first pointer report with the button down starts it
// and notes the point, and passing the threshold marks it as moved.
struct PanState {
    bool armed = false;
    bool started = false;
    bool moved = false;
    wxPoint start;
    // The page that was current when start was noted; Pan measures later positions against the
    // same page.
    ASInt32 page = -1;
};
PanState s_pan;

// The cast hides the real signature, so each procedure must have the parameters that its
// notification sends.
AVNotificationProc Proc(auto proc)
{
    return reinterpret_cast<AVNotificationProc>(proc);
}

void SetCursor(ASInt32 id)
{
    VX_ENTRY(gZevaDoriHFT, AVSysSetCursor_Internal)(VX_ENTRY(gZevaDoriHFT, AVSysGetStandardCursor_Internal)(id));
}

// The timer is made on the first call and kept from then on. Only the first call's callback is
// bound and later arguments are ignored, so all callers must pass the same function.
wxTimer& HoverTimer(void (*onTimer)())
{
    static wxTimer* timer = [onTimer] {
        auto* made = new wxTimer;
        made->Bind(wxEVT_TIMER, [onTimer](wxTimerEvent&) { onTimer(); });
        return made;
    }();
    return *timer;
}

bool HandCanSelect()
{
    return PreferenceFlag("kPreferences", kSelectPreference, true);
}

// Selections of other types give false and so do not stop OnHoverTimer from ending select mode.
bool HasTextOrImageSelection(const CVxAVDoc& doc)
{
    const Atom type = doc.GetSelectionType();
    return type == CVxAVDocSelectionServerText::Type() || type == CVxAVDocSelectionServerImage::Type();
}

// The null last argument asks only whether there is a link, not for its text. Before Register and
// after shutdown there is no finder, and the answer is false.
bool IsLinkAt(AVPageView pageView, ASInt32 x, ASInt32 y)
{
    CVxAVPageView* view = CVxAVPageView::FromHandle(pageView);
    return view && s_linkFinder && s_linkFinder->GetLinkAtPoint(*view, x, y, nullptr);
}

bool IsSelectionAt(AVPageView pageView, ASInt32 x, ASInt32 y)
{
    CVxAVPageView* view = CVxAVPageView::FromHandle(pageView);
    return view && (CVxAVToolSelect::GetTextAtPoint(*view, x, y) == CVxAVToolSelect::kSelection ||
                    CVxAVToolSelect::GetImageAtPoint(*view, x, y) == CVxAVToolSelect::kSelection);
}

// Runs the tool's own cursor procedure at the present pointer position, so that a change of mode
// shows without waiting for the mouse to move. The record must have been filled by Register.
void RefreshCursor()
{
    CVxAVPageView* view = CVxAVPageView::Front();
    if (!view) return;
    ASInt32 x = 0, y = 0;
    view->GetMousePosition(&x, &y);
    s_record.AdjustCursor(&s_record, view->Handle(), x, y);
}

}  // namespace

// The type atom and the record's procedures are set before the tool is registered, since the
// viewer may use them from then on. The owner identity given here is needed again to unregister.
void CVxAVToolHand::Register()
{
    s_type = VX_ENTRY(gCoreHFT, Core_AtomFromString)("Hand");
    void* owner = QzGetOwnerIdentity();
    VX_ENTRY(gZevaDoriHFT, AVAppRegisterNotification_Internal)(AVDocClosing_Selector, owner, Proc(&OnDocClosing), nullptr);
    VX_ENTRY(gZevaDoriHFT, AVAppRegisterNotification_Internal)(AVAppShuttingDown_Selector, owner,
                                                              Proc(&OnAppShuttingDown), nullptr);
    VX_ENTRY(gZevaDoriHFT, AVAppRegisterNotification_Internal)(AVAppPreferenceChanged_Selector, owner,
                                                              Proc(&OnPreferenceChanged), nullptr);
    s_record = AVToolRecord{};
    s_record.GetType = &GetType;
    s_record.Activate = &Activate;
    s_record.Deactivate = &Deactivate;
    s_record.DoClick = &DoClick;
    s_record.DoRightClick = &DoRightClick;
    s_record.AdjustCursor = &AdjustCursor;
    s_record.DoKeyDown = &DoKeyDown;
    s_record.MouseLeave = &MouseLeave;
    s_record.HandleMouseWheelScroll = &HandleMouseWheelScroll;
    CVxAVToolMenus::CreateHandMenu();
    VX_ENTRY(gZevaDoriHFT, AVAppRegisterTool_Internal)(&s_record);
    s_linkFinder = new CVxLinkFinder;
}

AVTool CVxAVToolHand::Record()
{
    return &s_record;
}

// False means that nothing was opened. The text must encode strictly, be a mail or web page
// address, and pass the viewer's URL check before any program is started.
bool CVxAVToolHand::OpenLink(const std::wstring& link)
{
    // The prefix counts only at the very start and in lower case; such text has no scheme yet, and
    // the address test and the browser get it with one.
    const std::wstring address = link.rfind(L"www.", 0) == 0 ? L"http://" + link : link;
    std::string ascii;
    if (!vx::Utf8::Encode(address, vx::Utf8Policy::Strict, ascii)) return false;
    const bool mail = address.rfind(L"mailto:", 0) == 0;
    if (!mail && !QzIsWebPageAddress(address)) return false;
    if (!VX_ENTRY(gZevaDoriHFT, AVAppCheckURLAccess_Internal)(ascii.c_str())) return false;
    if (!mail) return QzOpenWebPage(address);
    // The address is an argument of its own and no shell reads it, so characters such as & have no
    // special meaning. An asynchronous wxExecute returns a process id, or 0 when the start failed.
    const char* const argv[] = {"xdg-open", ascii.c_str(), nullptr};
    return wxExecute(argv, wxEXEC_ASYNC) > 0;
}

Atom CVxAVToolHand::GetType(AVTool)
{
    return s_type;
}

// The Select tool is switched on along with the Hand, because the Hand passes clicks to it in
// select mode. Without a front document it is left alone.
void CVxAVToolHand::Activate(AVTool, ASBool persistent)
{
    if (TheHostApplication().frontDocument) CVxAVToolSelect::Activate(CVxAVToolSelect::Record(), persistent);
}

void CVxAVToolHand::Deactivate(AVTool)
{
    if (TheHostApplication().frontDocument) CVxAVToolSelect::Deactivate(CVxAVToolSelect::Record());
}

// Marks the form fields on all visible pages for redrawing, then draws once. The view's current
// page is changed on the way and must be put back at the end.
void CVxAVToolHand::InvalidateAnnotsOnPageView(AVPageView pageView)
{
    CVxAVPageView* view = CVxAVPageView::FromHandle(pageView);
    if (!view) return;
    const Atom widget = VX_ENTRY(gCoreHFT, Core_AtomFromString)("Widget");
    const ASInt32 current = view->GetPageNum();
    for (ASInt32 page = view->GetFirstVisiblePage(); page >= 0 && page <= view->GetLastVisiblePage(); ++page) {
        // The calls below take only the page view, so the page to work on is chosen by making it
        // the current one.
        view->SetPageNum(page);
        const PDPage pdPage = VX_ENTRY(gZevaDoriHFT, AVPageViewGetPage_Internal)(pageView);
        const ASInt32 count = pdPage ? VX_ENTRY(gPDModelHFT, PDModel_PageGetNumAnnots)(pdPage) : 0;
        for (ASInt32 index = 0; index < count; ++index)
            QZ_LOG_AND_GO_ON(kSource, "CVxAVToolHand::InvalidateAnnotsOnPageView", [&] {
                const PDAnnot annot = VX_ENTRY(gPDModelHFT, PDModel_PageGetAnnot)(pdPage, index);
                // The return skips just this annotation; the loop goes on with the next.
                if (VX_ENTRY(gPDModelHFT, PDModel_AnnotGetSubtype)(annot) != widget) return;
                AVDevRect rect{};
                VX_ENTRY(gZevaDoriHFT, AVPageViewGetAnnotRect_Internal)(pageView, annot, &rect);
                VX_ENTRY(gZevaDoriHFT, AVPageViewInvalidateRect_Internal)(pageView, &rect);
            });
    }
    VX_ENTRY(gZevaDoriHFT, AVPageViewDrawNow_Internal)(pageView);
    view->SetPageNum(current);
}

// In select mode a click away from a link belongs to the Select tool. Otherwise the order is
// annotation, link, then drag, and the click always counts as taken.
ASBool CVxAVToolHand::DoClick(AVTool, AVPageView pageView, ASInt32 x, ASInt32 y, ASInt16 flags, ASInt16 clickCount)
{
    // Over a web address the pointer shows the link in select mode too; the click follows it.
    bool overLink = false;
    if (s_selectMode) QZ_LOG_AND_GO_ON(kSource, "CVxAVToolHand::DoClick", [&] { overLink = IsLinkAt(pageView, x, y); });
    if (s_selectMode && !overLink) {
        const ASBool result = CVxAVToolSelect::DoClick(CVxAVToolSelect::Record(), pageView, x, y, flags, clickCount);
        // Where a drag selection ended, so that the next pointer move does not count as a jump.
        QZ_LOG_AND_GO_ON(kSource, "CVxAVToolHand::DoClick", [&] {
            wxPoint at(x, y);
            if (CVxAVPageView* view = CVxAVPageView::FromHandle(pageView)) view->GetMousePosition(&at.x, &at.y);
            s_lastHover = at;
        });
        return result;
    }
    QZ_LOG_AND_GO_ON(kSource, "CVxAVToolHand::DoClick", [&] {
        CVxAVPageView* view = CVxAVPageView::FromHandle(pageView);
        // Only a handled click stops here. With no annotation, a refusal or a missing procedure,
        // the click can still open a link and arm a drag.
        if (!view || CVxAVToolAnnots::Click(*view, x, y, flags, clickCount, s_type, false) == CVxAVToolAnnots::kHandled)
            return;
        std::wstring link;
        if (s_linkFinder && s_linkFinder->GetLinkAtPoint(*view, x, y, &link)) OpenLink(link);
        view->GetAVDoc()->ClearSelection(1);
        // Nothing scrolls yet: Pan begins with the next cursor update that finds the button down.
        s_pan.armed = true;
    });
    return 1;
}

ASBool CVxAVToolHand::DoRightClick(AVTool, AVPageView pageView, ASInt32 x, ASInt32 y, ASInt16 flags,
                                   ASInt16 clickCount)
{
    bool onSelection = false;
    QZ_LOG_AND_GO_ON(kSource, "CVxAVToolHand::DoRightClick", [&] { onSelection = IsSelectionAt(pageView, x, y); });
    // The selection's own menu offers its copy, also before a rest over it turned the Hand to selecting.
    if (s_selectMode || onSelection)
        return CVxAVToolSelect::DoRightClick(CVxAVToolSelect::Record(), pageView, x, y, flags, clickCount);
    // Stays 1 when the handle gives no page view.
    ASBool result = 1;
    QZ_LOG_AND_GO_ON(kSource, "CVxAVToolHand::DoRightClick", [&] {
        if (CVxAVPageView* view = CVxAVPageView::FromHandle(pageView))
            result = CVxAVToolAnnots::RightClickOrMenu(*view, x, y, flags, clickCount, s_type, CVxAVToolMenus::kHand);
    });
    return result;
}

// True means that the drag is under way, and AdjustCursor then does nothing more than show the
// closed hand. The first call with the button down only notes the starting point.
bool CVxAVToolHand::Pan(CVxAVPageView& view, ASInt32 x, ASInt32 y, bool down)
{
    if (s_selectMode || !s_pan.armed || !down) {
        // Resetting also clears armed, so the next drag needs a new click.
        if (s_pan.started || s_pan.moved) s_pan = PanState{};
        return false;
    }
    if (!s_pan.started) {
        s_pan.started = true;
        s_pan.moved = false;
        s_pan.start = wxPoint(x, y);
        s_pan.page = view.GetPageNum();
        return false;
    }
    // The pointer may be over another page by now. Making the starting page current for the
    // measurement keeps both points in the same coordinates; the previous page is then restored.
    const ASInt32 previous = view.SetPageNum(s_pan.page);
    ASInt32 mx = 0, my = 0;
    view.GetMousePosition(&mx, &my);
    if (previous >= 0) view.SetPageNum(previous);
    // The threshold holds only until the drag has begun; after that even a move of 1 scrolls.
    if (!s_pan.moved && std::abs(mx - s_pan.start.x) <= kPanThreshold && std::abs(my - s_pan.start.y) <= kPanThreshold)
        return false;
    s_pan.moved = true;
    // The difference is start minus present position, so the page follows the pointer: from x =
    // 100 to 130 the view scrolls by -30.
    if (mx != s_pan.start.x || my != s_pan.start.y) view.Input().OnScrollBy(s_pan.start.x - mx, s_pan.start.y - my);
    return true;
}

// One timer serves both directions: resting over content turns select mode on, and staying off
// content turns it off. The result is true only when the Select tool has set the cursor.
bool CVxAVToolHand::FollowSelectMode(CVxAVPageView& view, ASInt32 x, ASInt32 y)
{
    wxTimer& timer = HoverTimer(&OnHoverTimer);
    const bool overContent = CVxAVToolSelect::GetTextAtPoint(view, x, y) || CVxAVToolSelect::GetImageAtPoint(view, x, y);
    if (s_selectMode) {
        if (std::abs(x - s_lastHover.x) > kLeaveSelectDistance || std::abs(y - s_lastHover.y) > kLeaveSelectDistance) {
            s_selectMode = false;
            timer.Stop();
        } else if (!overContent) {
            // A running timer is not restarted, so moving about off the content does not put off
            // the end of select mode.
            if (!timer.IsRunning()) timer.StartOnce(kHoverMs);
        } else {
            timer.Stop();
        }
    } else if (overContent) {
        // Here each move starts the 500 ms afresh, so the pointer has to come to rest before
        // select mode begins.
        timer.StartOnce(kHoverMs);
    } else {
        timer.Stop();
    }
    s_lastHover = wxPoint(x, y);
    return s_selectMode && CVxAVToolSelect::AdjustCursor(CVxAVToolSelect::Record(), view.Handle(), x, y);
}

// The first of drag, annotation, link and select mode that applies decides the cursor. When none
// sets one, the open or closed hand is shown.
ASBool CVxAVToolHand::AdjustCursor(AVTool, AVPageView pageView, ASInt32 x, ASInt32 y)
{
    const bool down = VX_ENTRY(gZevaDoriHFT, AVSysMouseIsStillDown_Internal)() != 0;
    bool handled = false;
    QZ_LOG_AND_GO_ON(kSource, "CVxAVToolHand::AdjustCursor", [&] {
        CVxAVPageView* view = CVxAVPageView::FromHandle(pageView);
        if (!view || Pan(*view, x, y, down)) return;
        if (CVxAVToolAnnots::AdjustCursor(*view, x, y)) {
            handled = true;
            return;
        }
        if (s_linkFinder && s_linkFinder->GetLinkAtPoint(*view, x, y, nullptr)) {
            SetCursor(kLinkCursor);
            handled = true;
            return;
        }
        if (down) {
            // With the button held, a pending rest must not switch the mode in the middle of a
            // press.
            HoverTimer(&OnHoverTimer).Stop();
            return;
        }
        if (HandCanSelect()) handled = FollowSelectMode(*view, x, y);
    });
    if (!handled) SetCursor(down ? kClosedHandCursor : kOpenHandCursor);
    return 1;
}

// No page view is passed in, so the front one is used. Tab moves the focus only if neither the
// annotation selection nor the focus annotation took the key.
ASBool CVxAVToolHand::DoKeyDown(AVTool, ASUns16 key, ASInt16 flags)
{
    bool handled = false;
    QZ_LOG_AND_GO_ON(kSource, "CVxAVToolHand::DoKeyDown", [&] {
        CVxAVPageView* view = CVxAVPageView::Front();
        if (!view) return;
        handled = CVxAVToolAnnots::KeyDown(*view, key, flags) ||
                  (key == kTab && CVxAVToolAnnots::MoveFocus(*view, (flags & kShift) == 0));
    });
    return handled ? 1 : 0;
}

// Without this the timer could run out and switch the mode while the pointer is no longer over the
// page. The current mode is kept.
void CVxAVToolHand::MouseLeave(AVTool, AVPageView)
{
    HoverTimer(&OnHoverTimer).Stop();
}

// An annotation under the pointer comes first, even with Control held. Otherwise Control zooms
// around the pointer, and a plain wheel turn gives 0 to show that it was not used here.
ASBool CVxAVToolHand::HandleMouseWheelScroll(AVTool, AVPageView pageView, ASInt32 down, ASInt32 amount, ASInt16 flags)
{
    bool handled = false;
    QZ_LOG_AND_GO_ON(kSource, "CVxAVToolHand::HandleMouseWheelScroll", [&] {
        CVxAVPageView* view = CVxAVPageView::FromHandle(pageView);
        if (!view) return;
        handled = CVxAVToolAnnots::Wheel(*view, down, amount);
        if (handled || !(flags & kControl)) return;
        ASInt32 x = 0;
        ASInt32 y = 0;
        view->GetMousePosition(&x, &y);
        CVxAVToolZoom::ZoomViewByStep(*view, down == 0, x, y, false);
        handled = true;
    });
    return handled ? 1 : 0;
}

void CVxAVToolHand::OnHoverTimer()
{
    HoverTimer(&OnHoverTimer).Stop();
    const AVDoc front = TheHostApplication().frontDocument;
    if (!front) return;
    // A text or image selection holds select mode on, so that it can still be worked with after
    // the pointer has moved off it. The next move off the content starts the timer again.
    if (s_selectMode && HasTextOrImageSelection(*CVxAVDoc::FromHandle(front))) return;
    s_selectMode = !s_selectMode;
    QZ_LOG_AND_GO_ON(kSource, "CVxAVToolHand::OnHoverTimer", [] { RefreshCursor(); });
}

// The hovered annotation is dropped whichever document closes, as it is not checked which one it
// belongs to.
void CVxAVToolHand::OnDocClosing(AVDoc doc, void*)
{
    CVxAVToolAnnots::ForgetHovered();
    if (s_linkFinder) s_linkFinder->RemoveDocument(doc);
}

void CVxAVToolHand::OnAppShuttingDown(void*)
{
    HoverTimer(&OnHoverTimer).Stop();
    // The pointer is emptied before the finder is deleted, so every later test of s_linkFinder
    // sees that there is none.
    delete std::exchange(s_linkFinder, nullptr);
    VX_ENTRY(gZevaDoriHFT, AVAppUnregisterNotification_Internal)(AVAppShuttingDown_Selector, QzGetOwnerIdentity(),
                                                                Proc(&OnAppShuttingDown), nullptr);
}

// Other preferences and null names are ignored. Select mode ends whether the preference was turned
// on or off, and if it is on, a new rest over content is needed.
void CVxAVToolHand::OnPreferenceChanged(const char* cabinet, const char* key, void*)
{
    if (!cabinet || !key || std::strcmp(cabinet, "kPreferences") != 0 || std::strcmp(key, kSelectPreference) != 0) return;
    HoverTimer(&OnHoverTimer).Stop();
    s_selectMode = false;
    QZ_LOG_AND_GO_ON(kSource, "CVxAVToolHand::OnPreferenceChanged", [] { RefreshCursor(); });
}
