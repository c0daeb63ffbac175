/*
 * Selects text, an image or the text in a dragged rectangle, and shows the cursor and context menu
 * that fit the point under the mouse. A click is counted, offered to the annotations unless Ctrl
 * is down, and then passed to one of three selection methods according to what GetTextAtPoint and
 * GetImageAtPoint find. Right-clicks and cursor updates use the same two tests. A finished
 * selection is handed to the document, while one that came to nothing is destroyed here. Click
 * count and last cursor are file-level state shared by the page views, and Register must run first
 * because it fills in the type and the record.
 */
#include "CVxAVToolSelect.h"

#include <wx/settings.h>
#include <wx/timer.h>
#include <wx/weakref.h>

#include <cstdlib>

#include "CVxAVAddNote.h"
#include "CVxAVDoc.h"
#include "CVxAVDocSelectionServerImage.h"
#include "CVxAVDocSelectionServerText.h"
#include "CVxAVPageView.h"
#include "CVxAVPageViewFocusAnnot.h"
#include "CVxAVToolAnnots.h"
#include "CVxAVToolHand.h"
#include "CVxAVToolMenus.h"
#include "host/HostApplication.h"
#include "PreferenceFlag.h"
#include "Utilities/QzGuard.h"
#include "VxTableCells.h"
#include "tables/CoreTable.h"
#include "tables/PDModelTable.h"
#include "tables/ZevaDoriEntries.h"

namespace {

constexpr const char* kSource = "CVxAVToolSelect";
constexpr ASInt16 kShift = 1, kControl = 2;
constexpr ASUns16 kEscape = 27;
// The time after the latest click in which another one still adds to the count.
constexpr int kClickResetMs = 300;
constexpr ASInt32 kDefaultCursor = 215, kTextCursor = 239, kSelectionCursor = 250, kImageCursor = 722;

// Has static storage because the viewer is given its address, and Record hands out the same one.
AVToolRecord s_record;
Atom s_type = kNoAtom;
ASInt16 s_clicks = 0;
// Where the last click landed: a click elsewhere starts a new count.
wxWeakRef<wxWindow> s_clickedView;
wxPoint s_clickedAt;
// Kept between calls so that AdjustCursor can go on showing the earlier cursor while a button is
// down.
ASInt32 s_cursor = kTextCursor;

PDPage PageOf(CVxAVPageView& view)
{
    return VX_ENTRY(gZevaDoriHFT, AVPageViewGetPage_Internal)(view.Handle());
}

ASDoublePoint PagePoint(CVxAVPageView& view, ASInt32 x, ASInt32 y)
{
    ASDoublePoint point{};
    view.DevicePointToPage(x, y, &point);
    return point;
}

void SetCursor(ASInt32 id)
{
    VX_ENTRY(gZevaDoriHFT, AVSysSetCursor_Internal)(VX_ENTRY(gZevaDoriHFT, AVSysGetStandardCursor_Internal)(id));
}

// Made on first use and not deleted, so no timer is destroyed during static destruction, after the
// toolkit has shut down. With no owner set, its event comes to the handler bound on the timer
// itself.
wxTimer& ClickTimer()
{
    static wxTimer* timer = [] {
        auto* made = new wxTimer;
        made->Bind(wxEVT_TIMER, [](wxTimerEvent&) { s_clicks = 0; });
        return made;
    }();
    return *timer;
}

}  // namespace

// Clearing the record leaves the callbacks not set here null. The menus are made before the viewer
// learns of the tool, so that a right-click can find them by name.
void CVxAVToolSelect::Register()
{
    s_type = VX_ENTRY(gCoreHFT, Core_AtomFromString)("Select");
    s_record = AVToolRecord{};
    s_record.GetType = &GetType;
    s_record.Activate = &Activate;
    s_record.Deactivate = &Deactivate;
    s_record.DoClick = &DoClick;
    s_record.DoRightClick = &DoRightClick;
    s_record.AdjustCursor = &AdjustCursor;
    s_record.DoKeyDown = &DoKeyDown;
    CVxAVToolMenus::CreateSelectMenus();
    VX_ENTRY(gZevaDoriHFT, AVAppRegisterTool_Internal)(&s_record);
}

AVTool CVxAVToolSelect::Record()
{
    return &s_record;
}

Atom CVxAVToolSelect::GetType(AVTool)
{
    return s_type;
}

// Goes up by one for a click near the last one in place and time, and returns to 3 after 4. Quick
// clicks on one spot thus give 1, 2, 3, 4, 3, 4, switching between the last two modes of
// SelectText.
ASInt16 CVxAVToolSelect::CountClick(CVxAVPageView& view, const wxPoint& at, ASInt16 toolkitCount)
{
    const wxPoint moved = at - s_clickedAt;
    // With a double-click width of 4 pixels, a move of 4 keeps the count and a move of 5 resets
    // it. The weak reference turns null when its view is destroyed, so a new view at the same
    // address does not continue the old count.
    if (s_clickedView.get() != &view || std::abs(moved.x) > wxSystemSettings::GetMetric(wxSYS_DCLICK_X, &view) ||
        std::abs(moved.y) > wxSystemSettings::GetMetric(wxSYS_DCLICK_Y, &view))
        s_clicks = 0;
    s_clickedView = &view;
    s_clickedAt = at;
    // The toolkit's double click is a second click however late its event comes on a busy machine.
    if (toolkitCount >= 2 && s_clicks == 0) s_clicks = 1;
    if (++s_clicks == 5) s_clicks = 3;
    // Starting the timer again cancels the running one, so the time counts from the latest click
    // and not from the first.
    ClickTimer().StartOnce(kClickResetMs);
    return s_clicks;
}

// Shift reverses the preference for the moment: with the preference off it puts images first, with
// it on it puts text first.
bool CVxAVToolSelect::ImagesFirst(ASInt16 flags)
{
    const bool preferred = PreferenceFlag("kPreferences", "kPrefGeneralSelectImagesBeforeTextWhenConflict", false);
    return preferred != ((flags & kShift) != 0);
}

// Tests the document's own selection before the page's words, so selected text gives kSelection
// and not kContent. Callers use the result as a condition, so kNothing has to stay 0.
ASInt32 CVxAVToolSelect::GetTextAtPoint(CVxAVPageView& view, ASInt32 x, ASInt32 y)
{
    ASInt32 hit = kNothing;
    QZ_LOG_AND_GO_ON(kSource, "CAVToolSelect::GetTextAtPoint", [&] {
        const PDPage page = PageOf(view);
        if (!page) return;
        const ASDoublePoint point = PagePoint(view, x, y);
        const CVxAVDoc& doc = *view.GetAVDoc();
        // The selection data is a PDText only under the text server, so the type must be compared
        // before the cast.
        if (doc.GetSelectionType() == CVxAVDocSelectionServerText::Type() && doc.GetSelection() &&
            VX_ENTRY(gPDModelHFT, PDModel_PDTextIsPointInside)(static_cast<PDText>(doc.GetSelection()), page, &point)) {
            hit = kSelection;
            return;
        }
        // A throwaway text tries to take in the word at the point; the document's selection is not
        // touched.
        const PDText probe = VX_ENTRY(gPDModelHFT, PDModel_PDTextNew)(page);
        if (VX_ENTRY(gPDModelHFT, PDModel_PDTextSelectInRect)(probe, &point, kPDTextSelectWord) == 1) hit = kContent;
        VX_ENTRY(gPDModelHFT, PDModel_PDTextDestroy)(probe);
    });
    return hit;
}

ASInt32 CVxAVToolSelect::GetImageAtPoint(CVxAVPageView& view, ASInt32 x, ASInt32 y)
{
    ASInt32 hit = kNothing;
    QZ_LOG_AND_GO_ON(kSource, "CAVToolSelect::GetImageAtPoint", [&] {
        const PDPage page = PageOf(view);
        if (!page) return;
        const ASDoublePoint point = PagePoint(view, x, y);
        const CVxAVDoc& doc = *view.GetAVDoc();
        // Cast before the kind is known, so the pointer may be used only after the type check that
        // follows.
        auto* selected = static_cast<PDImageSelection>(doc.GetSelection());
        // A point in page coordinates does not say which page it is on, so a selection on another
        // page has to be ruled out before the hit test.
        if (doc.GetSelectionType() == CVxAVDocSelectionServerImage::Type() && selected &&
            VX_ENTRY(gPDModelHFT, PDModel_ImageSelectionGetPageNumber)(selected) == view.GetPageNum()) {
            hit = VX_ENTRY(gPDModelHFT, PDModel_ImageSelectionHitTest)(selected, &point) ? kSelection : kNothing;
            // A miss on the selection goes on to the probe, as an image that is not selected may
            // lie at the point.
            if (hit) return;
        }
        const PDImageSelection probe = VX_ENTRY(gPDModelHFT, PDModel_ImageSelectionNew)(page);
        if (VX_ENTRY(gPDModelHFT, PDModel_ImageSelectionHitTest)(probe, &point)) hit = kContent;
        VX_ENTRY(gPDModelHFT, PDModel_ImageSelectionDestroy)(probe);
    });
    return hit;
}

void CVxAVToolSelect::Activate(AVTool, ASBool)
{
    if (CVxAVPageView* view = CVxAVPageView::Front()) CVxAVToolHand::InvalidateAnnotsOnPageView(view->Handle());
}

// The focus is cleared before the fields are drawn again, so that they are drawn without it.
void CVxAVToolSelect::Deactivate(AVTool)
{
    CVxAVPageView* view = CVxAVPageView::Front();
    if (!view) return;
    view->FocusAnnot().ClearFocusAnnot(false);
    view->HideTooltip();
    CVxAVToolHand::InvalidateAnnotsOnPageView(view->Handle());
}

ASBool CVxAVToolSelect::DoClick(AVTool, AVPageView pageView, ASInt32 x, ASInt32 y, ASInt16 flags, ASInt16 clickCount)
{
    // Stays 1 when the handle has no view or the click fails, so the click counts as handled.
    ASBool result = 1;
    QZ_LOG_AND_GO_ON(kSource, "CAVToolSelect::AVToolTextSelect_DoClick", [&] {
        CVxAVPageView* view = CVxAVPageView::FromHandle(pageView);
        if (!view) return;
        const ASInt16 count = CountClick(*view, wxPoint(x, y), clickCount);
        result = Click(*view, x, y, flags, count);
    });
    return result;
}

// Gives 0 only when an annotation refused the click.
ASBool CVxAVToolSelect::Click(CVxAVPageView& view, ASInt32 x, ASInt32 y, ASInt16 flags, ASInt16 count)
{
    // With Ctrl down the annotations are passed over, so the page content beneath one can be
    // selected.
    if (!(flags & kControl)) {
        const CVxAVToolAnnots::ClickResult annot = CVxAVToolAnnots::Click(view, x, y, flags, count, s_type, false);
        if (annot != CVxAVToolAnnots::kNoAnnot) return annot == CVxAVToolAnnots::kRefused ? 0 : 1;
    }
    view.FocusAnnot().ClearFocusAnnot(false);
    const ASInt32 text = GetTextAtPoint(view, x, y), image = GetImageAtPoint(view, x, y);
    const bool imagesFirst = ImagesFirst(flags);
    // The preference decides only where text and an image overlap; where there is just one of
    // them, that one is taken. For example, with both present and images not first, SelectText
    // runs.
    if (text && (!image || !imagesFirst))
        SelectText(view, x, y, count);
    else if (!text && !image)
        SelectInRectangle(view, x, y);
    else
        SelectImage(view, x, y);
    return 1;
}

// A single click follows the mouse with TrackText and takes the text swept; a higher count selects
// around the point at once. The old selection is cleared first, so it is gone even when nothing
// new is found.
void CVxAVToolSelect::SelectText(CVxAVPageView& view, ASInt32 x, ASInt32 y, ASInt16 count)
{
    CVxAVDoc& doc = *view.GetAVDoc();
    doc.ClearSelection(1);
    if (count <= 1) {
        const PDText swept = view.TrackText(x, y);
        if (!swept) return;
        // A sweep that took no word in selects nothing.
        if (VX_ENTRY(gPDModelHFT, PDModel_PDTextGetNumRanges)(swept) > 0)
            doc.SetSelection(CVxAVDocSelectionServerText::Type(), swept, 0);
        else
            VX_ENTRY(gPDModelHFT, PDModel_PDTextDestroy)(swept);
        return;
    }
    const PDPage page = PageOf(view);
    if (!page) return;
    const ASDoublePoint point = PagePoint(view, x, y);
    const PDText text = VX_ENTRY(gPDModelHFT, PDModel_PDTextNew)(page);
    // Counts 2 and 3 serve as the PDText mode unchanged, so the numbers from CountClick have to
    // keep matching those modes; 4 is mapped to the whole page.
    const ASInt32 mode = count == 4 ? kPDTextSelectPage : count;
    if (VX_ENTRY(gPDModelHFT, PDModel_PDTextSelectInRect)(text, &point, mode) != 1) {
        VX_ENTRY(gPDModelHFT, PDModel_PDTextDestroy)(text);
        return;
    }
    // The text now belongs to the document and must not be destroyed here, unlike on the failing
    // path above.
    doc.SetSelection(CVxAVDocSelectionServerText::Type(), text, 1);
}

// The text is kept only if the dragged area could be added to it. A press without a drag therefore
// just clears the selection.
void CVxAVToolSelect::SelectInRectangle(CVxAVPageView& view, ASInt32 x, ASInt32 y)
{
    CVxAVDoc& doc = *view.GetAVDoc();
    doc.ClearSelection(1);
    const PDPage page = PageOf(view);
    if (!page) return;
    const PDText text = VX_ENTRY(gPDModelHFT, PDModel_PDTextNew)(page);
    VX_ENTRY(gPDModelHFT, PDModel_PDTextSetMode)(text, 1);
    AVDevRect dragged{};
    view.DragOutNewRect(x, y, &dragged);
    ASDoubleRect area{};
    // Only a rectangle with neither width nor height is passed over; one of 0 by 20 pixels still
    // goes to PDTextAddRect, whose result then decides.
    if ((dragged.left != dragged.right || dragged.top != dragged.bottom)) {
        view.DeviceRectToPage(&dragged, &area);
        if (VX_ENTRY(gPDModelHFT, PDModel_PDTextAddRect)(text, &area)) {
            doc.SetSelection(CVxAVDocSelectionServerText::Type(), text, 1);
            return;
        }
    }
    VX_ENTRY(gPDModelHFT, PDModel_PDTextDestroy)(text);
}

void CVxAVToolSelect::SelectImage(CVxAVPageView& view, ASInt32 x, ASInt32 y)
{
    CVxAVDoc& doc = *view.GetAVDoc();
    doc.ClearSelection(1);
    const PDPage page = PageOf(view);
    if (!page) return;
    const ASDoublePoint point = PagePoint(view, x, y);
    const PDImageSelection image = VX_ENTRY(gPDModelHFT, PDModel_ImageSelectionNew)(page);
    // Without exactly this result the new selection stays with this method, which has to destroy
    // it.
    if (VX_ENTRY(gPDModelHFT, PDModel_ImageSelectionSelectInRect)(image, &point, 0) == 1)
        doc.SetSelection(CVxAVDocSelectionServerImage::Type(), image, 1);
    else
        VX_ENTRY(gPDModelHFT, PDModel_ImageSelectionDestroy)(image);
}

// Gives 0 when the handle has no view or the menu does not exist, which leaves the click to the
// page view.
ASBool CVxAVToolSelect::DoRightClick(AVTool, AVPageView pageView, ASInt32 x, ASInt32 y, ASInt16 flags,
                                     ASInt16 clickCount)
{
    bool shown = false;
    const bool ran = QZ_GUARDED(kSource, "CAVToolSelect::AVToolTextSelect_DoRightClick", [&] {
        CVxAVPageView* view = CVxAVPageView::FromHandle(pageView);
        if (!view) return;
        CVxAVAddNote::RememberPoint(x, y);
        if (!(flags & kControl) &&
            CVxAVToolAnnots::Click(*view, x, y, flags, clickCount, s_type, true) != CVxAVToolAnnots::kNoAnnot) {
            // An annotation that refused the click also counts as taken, so no selection menu
            // opens over it.
            shown = true;
            return;
        }
        view->FocusAnnot().ClearFocusAnnot(false);
        const char* menu = CVxAVToolMenus::kTextSelect;
        // Only a point on the selection itself changes the menu; a click on words or images that
        // are not selected keeps kTextSelect.
        if (GetTextAtPoint(*view, x, y) == kSelection)
            menu = CVxAVToolMenus::kTextSelection;
        else if (GetImageAtPoint(*view, x, y) == kSelection)
            menu = CVxAVToolMenus::kImageSelection;
        shown = CVxAVToolMenus::Show(pageView, menu, x, y);
    });
    // A failure counts as taken: the page view must not show the Hand's menu in its place.
    return shown || !ran ? 1 : 0;
}

ASBool CVxAVToolSelect::AdjustCursor(AVTool, AVPageView pageView, ASInt32 x, ASInt32 y)
{
    bool annotSetCursor = false;
    QZ_LOG_AND_GO_ON(kSource, "CAVToolSelect::AVToolTextSelect_AdjustCursor", [&] {
        CVxAVPageView* view = CVxAVPageView::FromHandle(pageView);
        if (!view) return;
        const ASInt16 flags = VX_ENTRY(gZevaDoriHFT, AVSysGetModifiers_Internal)();
        if (!(flags & kControl) && CVxAVToolAnnots::AdjustCursor(*view, x, y)) {
            annotSetCursor = true;
            return;
        }
        // During a drag the tests are skipped and s_cursor keeps its value from the last update,
        // so the cursor does not change on the way.
        if (VX_ENTRY(gZevaDoriHFT, AVSysMouseIsStillDown_Internal)()) return;
        s_cursor = kDefaultCursor;
        const ASInt32 text = GetTextAtPoint(*view, x, y);
        if (text == kContent) s_cursor = kTextCursor;
        if (text == kSelection) s_cursor = kSelectionCursor;
        // An image can change the cursor where there is no text or where images come first. If no
        // image is hit, the cursor chosen for the text stays.
        if (!text || ImagesFirst(flags)) {
            const ASInt32 image = GetImageAtPoint(*view, x, y);
            if (image == kContent) s_cursor = kImageCursor;
            if (image == kSelection) s_cursor = kSelectionCursor;
        }
    });
    if (!annotSetCursor) SetCursor(s_cursor);
    return 1;
}

// The annotations get the key first, even Escape; if none takes it, only Escape is handled here,
// and other keys return 0.
ASBool CVxAVToolSelect::DoKeyDown(AVTool, ASUns16 key, ASInt16 flags)
{
    const AVDoc front = TheHostApplication().frontDocument;
    if (!front) return 0;
    bool annotTook = false;
    QZ_LOG_AND_GO_ON(kSource, "CAVToolSelect::DoKeyDown", [&] {
        CVxAVPageView* view = CVxAVPageView::Front();
        annotTook = view && CVxAVToolAnnots::KeyDown(*view, key, flags);
    });
    if (annotTook) return 1;
    if (key != kEscape) return 0;
    CVxAVDoc& doc = *CVxAVDoc::FromHandle(front);
    const Atom type = doc.GetSelectionType();
    // A selection of another kind is not this tool's to clear, so the key is passed on.
    if (type != CVxAVDocSelectionServerText::Type() && type != CVxAVDocSelectionServerImage::Type()) return 0;
    doc.ClearSelection(1);
    return 1;
}
