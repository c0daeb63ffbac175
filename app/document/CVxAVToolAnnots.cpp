/*
 * Passes mouse, wheel and key input on to the procedures in the handler table of the annotation
 * concerned, and moves the focus from one annotation to the next. For each event the handler is
 * looked up from the annotation's subtype, and a missing handler or procedure means the annotation
 * did not take the event. The focus itself is kept by the page view's focus object; the one piece
 * of state held here is the hovered annotation, which AdjustCursor sets and ForgetHovered must
 * empty before its document is gone. Tab first works out where the focus stands, then steps
 * through the annotations from there until one accepts it.
 */
#include "CVxAVToolAnnots.h"

#include <utility>

#include "CVxAVAddNote.h"
#include "CVxAVDoc.h"
#include "CVxAVPageView.h"
#include "CVxAVPageViewFocusAnnot.h"
#include "CVxAVToolMenus.h"
#include "Undo/CQzAnnotSelection.h"
#include "Utilities/QzGuard.h"
#include "VxTableCells.h"
#include "tables/COSTable.h"
#include "tables/CoreTable.h"
#include "tables/PDModelTable.h"
#include "tables/ZevaDoriEntries.h"

namespace {

constexpr const char* kSource = "CVxAVToolHand";
// Either bit alone is enough for NextCandidate to pass over an annotation: flags of 0x24 leave
// 0x20 after the mask, which is not zero.
constexpr ASInt32 kHiddenFlags = 0x02 | 0x20;
constexpr ASInt32 kReasonClick = 1, kReasonKeyboard = 2;

using EnterLeaveProc = void (*)(AVAnnotHandler, PDAnnot, AVPageView);
using KeyDownProc = ASBool (*)(AVAnnotHandler, PDAnnot, AVPageView, ASUns16, ASInt16);
using CursorProc = ASBool (*)(AVAnnotHandler, PDAnnot, AVPageView, ASInt32, ASInt32);
using ClickProc = ASBool (*)(AVAnnotHandler, PDAnnot, AVPageView, AVAnnotEventRecord*);
using WheelProc = ASBool (*)(AVAnnotHandler, PDAnnot, AVPageView, ASInt32, ASInt32);

// An id of 0 means that nothing is hovered. There is one value for all page views, so a move from
// one view to another still gives the old annotation its leave call.
PDAnnot s_hovered;

AVAnnotHandler HandlerOf(PDAnnot annot)
{
    return VX_ENTRY(gZevaDoriHFT, AVAppGetAnnotHandlerByType_Internal)(VX_ENTRY(gPDModelHFT, PDModel_AnnotGetSubtype)(annot));
}

// The cast checks nothing, so the caller must pair the index with the matching procedure type. The
// result is null for a missing handler as well as for an empty slot, and must be tested before the
// call.
template <class Proc>
Proc ProcOf(AVAnnotHandler handler, size_t index)
{
    return handler ? reinterpret_cast<Proc>(handler->procs2[index]) : nullptr;
}

bool Equal(PDAnnot a, PDAnnot b)
{
    return VX_ENTRY(gPDModelHFT, PDModel_AnnotEqual)(a, b) != 0;
}

// The id is tested first, so the model is not asked about an empty annotation.
bool IsValid(PDAnnot annot)
{
    return annot.id != 0 && VX_ENTRY(gPDModelHFT, PDModel_AnnotIsValid)(annot) != 0;
}

// The page is held only while it is counted; every acquire needs its release. The page number is
// not checked here and must be within the document.
ASInt32 AnnotCount(PDDoc pdDoc, ASInt32 page)
{
    const PDPage acquired = VX_ENTRY(gPDModelHFT, PDModel_DocAcquirePage)(pdDoc, page);
    const ASInt32 count = VX_ENTRY(gPDModelHFT, PDModel_PageGetNumAnnots)(acquired);
    VX_ENTRY(gPDModelHFT, PDModel_PageRelease)(acquired);
    return count;
}

PDAnnot AnnotAt(PDDoc pdDoc, ASInt32 page, ASInt32 index)
{
    const PDPage acquired = VX_ENTRY(gPDModelHFT, PDModel_DocAcquirePage)(pdDoc, page);
    const PDAnnot annot = VX_ENTRY(gPDModelHFT, PDModel_PageGetAnnot)(acquired, index);
    VX_ENTRY(gPDModelHFT, PDModel_PageRelease)(acquired);
    return annot;
}

// Gives a negative index when the annotation is not on the page. The range is checked first
// because the number may come from the annotation's own dictionary or be -1.
ASInt32 IndexOn(PDDoc pdDoc, ASInt32 page, PDAnnot annot)
{
    if (page < 0 || page >= VX_ENTRY(gPDModelHFT, PDModel_DocGetNumPages)(pdDoc)) return -1;
    const PDPage acquired = VX_ENTRY(gPDModelHFT, PDModel_DocAcquirePage)(pdDoc, page);
    const ASInt32 index = VX_ENTRY(gPDModelHFT, PDModel_PageGetAnnotIndex)(acquired, annot);
    VX_ENTRY(gPDModelHFT, PDModel_PageRelease)(acquired);
    return index;
}

// Counts all four edges as inside, unlike IsAnnotAtPoint: with left 10 and right 20, x = 20 is a
// hit here and a miss there.
bool InsideWithEdges(const AVDevRect& r, ASInt32 x, ASInt32 y)
{
    return r.left <= x && x <= r.right && r.top <= y && y <= r.bottom;
}

}  // namespace

// The focus annotation is tried first and so wins over another one at the same point. A click
// outside it must first take the focus away; only then does the page view look for an annotation.
CVxAVToolAnnots::ClickResult CVxAVToolAnnots::Click(CVxAVPageView& view, ASInt32 x, ASInt32 y, ASInt16 flags,
                                                   ASInt16 clickCount, Atom tool, bool right)
{
    CVxAVPageViewFocusAnnot& focus = view.FocusAnnot();
    PDAnnot annot{};
    PDAnnot focused{};
    if (focus.GetFocusAnnot(&focused)) {
        AVDevRect rect{};
        view.GetAnnotRect(focused, &rect);
        const PDDoc pdDoc = view.GetAVDoc()->GetPDDoc();
        // The rectangle alone does not decide: the annotation must also be on the view's current
        // page. When the focus cannot be cleared, the click ends here and no other annotation sees
        // it.
        if (InsideWithEdges(rect, x, y) &&
            VX_ENTRY(gPDModelHFT, PDModel_DocFindAnnotPageNumber)(pdDoc, focused) == view.GetPageNum())
            annot = focused;
        else if (!focus.ClearFocusAnnot(false))
            return kHandled;
    }
    // When the focus annotation was hit, annot is already valid and the page view's search is
    // skipped.
    if (!IsValid(annot) && !view.IsAnnotAtPoint(x, y, &annot)) return kNoAnnot;
    if (!focus.IsFocusAnnot(annot)) {
        AVAnnotFocusRecord record;
        record.x = x;
        record.y = y;
        record.reason = kReasonClick;
        record.page = view.GetPageNum();
        // The record is passed by address and lives only to the end of this block. The result is
        // not looked at, so the click goes on to the handler even if the focus was not taken.
        focus.SetFocusAnnot(annot, reinterpret_cast<intptr_t>(&record));
    }
    const AVAnnotHandler handler = HandlerOf(annot);
    const auto click = ProcOf<ClickProc>(handler, right ? kAnnotRightClickProc : kAnnotClickProc);
    if (!click) return kNoProc;
    AVAnnotEventRecord event;
    event.x = x;
    event.y = y;
    event.modifiers = flags;
    event.clickCount = clickCount;
    event.toolType = tool;
    // Only an answer of exactly 1 counts as handled; any other value is reported as kRefused.
    return click(handler, annot, view.Handle(), &event) == 1 ? kHandled : kRefused;
}

ASBool CVxAVToolAnnots::RightClickOrMenu(CVxAVPageView& view, ASInt32 x, ASInt32 y, ASInt16 flags, ASInt16 clickCount,
                                         Atom tool, const char* menu)
{
    CVxAVAddNote::RememberPoint(x, y);
    const ClickResult annot = Click(view, x, y, flags, clickCount, tool, true);
    // An annotation that refuses the click or has no right-click procedure gives 0, and the tool's
    // menu stays closed; the menu is for points without an annotation.
    if (annot != kNoAnnot) return annot == kHandled ? 1 : 0;
    if (VX_ENTRY(gZevaDoriHFT, AVAppIsFullScreen_Internal)()) return 1;
    view.FocusAnnot().ClearFocusAnnot(false);
    CVxAVToolMenus::Show(view.Handle(), menu, x, y);
    return 1;
}

// The annotation selection comes before the focus annotation. A false answer lets the Hand tool go
// on and treat Tab as a focus move.
bool CVxAVToolAnnots::KeyDown(CVxAVPageView& view, ASUns16 key, ASInt16 flags)
{
    CQzAnnotSelection* selection = CQzAnnotSelection::FromDocSelection(view.GetAVDoc()->Handle(), false);
    if (selection && selection->NudgeByKey(static_cast<ASInt16>(key))) return true;
    PDAnnot focused{};
    if (!view.FocusAnnot().GetFocusAnnot(&focused)) return false;
    const AVAnnotHandler handler = HandlerOf(focused);
    const auto keyDown = ProcOf<KeyDownProc>(handler, kAnnotKeyDownProc);
    return keyDown && keyDown(handler, focused, view.Handle(), key, flags);
}

// Tries the likeliest places in turn: the current page, the page named by the annotation's P
// entry, then each visible page. Both outputs are always set; an index of -1 makes a forward
// search begin at the page's first annotation.
void CVxAVToolAnnots::FocusPlace(CVxAVPageView& view, PDAnnot focus, ASInt32* page, ASInt32* index)
{
    const PDDoc pdDoc = view.GetAVDoc()->GetPDDoc();
    *page = view.GetPageNum();
    *index = IndexOn(pdDoc, *page, focus);
    if (*index >= 0) return;
    const CosObj dict = VX_ENTRY(gPDModelHFT, PDModel_AnnotGetCosObj)(focus);
    const CosObj pageDict = VX_ENTRY(gCOSHFT, COS_DictGet)(dict, VX_ENTRY(gCoreHFT, Core_AtomFromString)("P"));
    // P is optional in a PDF annotation. Even when it names a page, IndexOn confirms that the
    // annotation is in that page's list; if it is not, the search goes on with the visible pages.
    if (VX_ENTRY(gCOSHFT, COS_ObjGetType)(pageDict) != 0) {
        const ASInt32 named = VX_ENTRY(gPDModelHFT, PDModel_AnnotGetPageNumber)(pageDict);
        if ((*index = IndexOn(pdDoc, named, focus)) >= 0) {
            *page = named;
            return;
        }
    }
    for (ASInt32 visible = view.GetFirstVisiblePage(); visible >= 0 && visible <= view.GetLastVisiblePage(); ++visible) {
        if ((*index = IndexOn(pdDoc, visible, focus)) >= 0) {
            *page = visible;
            return;
        }
    }
    *page = view.GetPageNum();
    *index = -1;
}

// Page, index and pagesLeft are both input and output, so a further call resumes after the last
// candidate. Going back from page 0 of 3 gives (0 + 2) % 3 = 2, which avoids a negative remainder.
bool CVxAVToolAnnots::NextCandidate(CVxAVPageView& view, bool forward, bool hadFocus, ASInt32 startPage,
                                    ASInt32 startIndex, ASInt32* page, ASInt32* index, ASInt32* pagesLeft,
                                    PDAnnot* annot)
{
    const PDDoc pdDoc = view.GetAVDoc()->GetPDDoc();
    const ASInt32 pages = VX_ENTRY(gPDModelHFT, PDModel_DocGetNumPages)(pdDoc);
    ASInt32 count = AnnotCount(pdDoc, *page);
    for (;;) {
        *index += forward ? 1 : -1;
        if (*index < 0 || *index >= count) {
            // Without a focus to start from, Tab looks only at the rest of the start page, while
            // Shift+Tab goes on to the pages before it.
            if (forward && !hadFocus) return false;
            // Every page once, then the start page again up to the start: the search ends even
            // when no annotation can take the focus.
            if (--*pagesLeft < 0) return false;
            *page = (*page + (forward ? 1 : pages - 1)) % pages;
            // The index is put just outside the new page's list, so that the next step lands on
            // its first or last annotation: with 4 annotations, going back starts at 4 and steps
            // to 3.
            count = AnnotCount(pdDoc, *page);
            *index = forward ? -1 : count;
            continue;
        }
        // Back at the starting annotation, the round is complete. A start index of -1 never
        // matches here, and then pagesLeft ends the search.
        if (*page == startPage && *index == startIndex) return false;
        *annot = AnnotAt(pdDoc, *page, *index);
        if (!(VX_ENTRY(gPDModelHFT, PDModel_AnnotGetFlags)(*annot) & kHiddenFlags)) return true;
    }
}

// The first candidate is found before the focus is cleared, because the starting place comes from
// the focused annotation. True means the key was used, even if the focus did not move.
bool CVxAVToolAnnots::MoveFocus(CVxAVPageView& view, bool forward)
{
    CVxAVPageViewFocusAnnot& focus = view.FocusAnnot();
    PDAnnot focused{};
    const bool hadFocus = focus.GetFocusAnnot(&focused);
    ASInt32 startPage = view.GetPageNum(), startIndex = -1;
    if (hadFocus) FocusPlace(view, focused, &startPage, &startIndex);
    if (startPage < 0) return true;
    ASInt32 page = startPage, index = startIndex;
    ASInt32 pagesLeft = VX_ENTRY(gPDModelHFT, PDModel_DocGetNumPages)(view.GetAVDoc()->GetPDDoc());
    PDAnnot candidate{};
    const bool found =
        NextCandidate(view, forward, hadFocus, startPage, startIndex, &page, &index, &pagesLeft, &candidate);
    // Tab leaves the focused annotation even when no other can take the focus.
    if (hadFocus && !focus.ClearFocusAnnot(false)) return true;
    // With no annotation to go to, the key is not taken: it moves the keyboard on, out of the page.
    if (!found) return false;
    // If an annotation still holds the focus after the clearing, it is left there and the key
    // counts as used.
    if (focus.GetFocusAnnot(&focused)) return true;
    AVDevRect aperture{};
    view.GetAperture(&aperture);
    // A key press has no point of its own, so the corner of the visible area is given instead.
    // Candidates are offered the focus in turn, and the view scrolls only to the one that accepts
    // it.
    do {
        AVAnnotFocusRecord record;
        record.x = aperture.left;
        record.y = aperture.top;
        record.reason = kReasonKeyboard;
        record.page = page;
        if (focus.SetFocusAnnot(candidate, reinterpret_cast<intptr_t>(&record))) {
            view.ScrollToAnnot(candidate);
            return true;
        }
    } while (NextCandidate(view, forward, hadFocus, startPage, startIndex, &page, &index, &pagesLeft, &candidate));
    return true;
}

bool CVxAVToolAnnots::IsAnnotAtPoint(CVxAVPageView& view, ASInt32 x, ASInt32 y, PDAnnot* annot)
{
    bool found = false;
    QZ_LOG_AND_GO_ON(kSource, "CVxAVToolHand::IsAnnotAtPoint", [&] {
        PDAnnot focused{};
        if (view.FocusAnnot().GetFocusAnnot(&focused)) {
            AVDevRect r{};
            view.GetAnnotRect(focused, &r);
            if (r.left <= x && x < r.right && r.top <= y && y < r.bottom) {
                *annot = focused;
                // The return leaves only the lambda, so the result has to be stored in found
                // before it.
                found = true;
                return;
            }
        }
        found = view.IsAnnotAtPoint(x, y, annot);
    });
    return found;
}

// The leave call for the old annotation comes before the enter call for the new one. While the
// pointer stays on the same annotation, only its cursor procedure is called.
bool CVxAVToolAnnots::AdjustCursor(CVxAVPageView& view, ASInt32 x, ASInt32 y)
{
    PDAnnot at{};
    const bool found = IsAnnotAtPoint(view, x, y, &at);
    // An annotation that is no longer valid gets no leave call. The variable is emptied before the
    // handler runs, so a nested call does not send the leave twice.
    if ((!found || !Equal(at, s_hovered)) && IsValid(s_hovered)) {
        const PDAnnot old = std::exchange(s_hovered, PDAnnot{});
        const AVAnnotHandler handler = HandlerOf(old);
        if (const auto leave = ProcOf<EnterLeaveProc>(handler, kAnnotMouseLeaveProc)) leave(handler, old, view.Handle());
    }
    if (!found) return false;
    const AVAnnotHandler handler = HandlerOf(at);
    if (!Equal(at, s_hovered)) {
        s_hovered = at;
        if (const auto enter = ProcOf<EnterLeaveProc>(handler, kAnnotMouseEnterProc)) enter(handler, at, view.Handle());
    }
    const auto cursor = ProcOf<CursorProc>(handler, kAnnotAdjustCursorProc);
    return cursor && cursor(handler, at, view.Handle(), x, y);
}

// The pointer position is asked from the view, as the wheel event brings none. False leaves the
// wheel to the calling tool.
bool CVxAVToolAnnots::Wheel(CVxAVPageView& view, ASInt32 down, ASInt32 amount)
{
    ASInt32 x = 0, y = 0;
    view.GetMousePosition(&x, &y);
    PDAnnot at{};
    if (!IsAnnotAtPoint(view, x, y, &at)) return false;
    const AVAnnotHandler handler = HandlerOf(at);
    const auto wheel = ProcOf<WheelProc>(handler, kAnnotWheelProc);
    return wheel && wheel(handler, at, view.Handle(), down, amount);
}

// No leave call is made; the handle is just dropped, so that later pointer moves do not compare
// against an annotation of a closed document.
void CVxAVToolAnnots::ForgetHovered()
{
    s_hovered = PDAnnot{};
}
