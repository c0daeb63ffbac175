/*
 * Gives and takes a page view's keyboard focus by asking the annotation's handler in two steps: a
 * query whether the operation is allowed, then the operation itself. SetFocusAnnot makes the old
 * holder give up the focus before the new annotation is tried. An operation the handler accepted
 * is broadcast to the application. The shared state is m_annot, where a zero id means that nothing
 * has the focus.
 */
#include "CVxAVPageViewFocusAnnot.h"

#include "CVxAVPageView.h"
#include "host/HostApplication.h"
#include "host/HostErrors.h"
#include "Utilities/QzGuard.h"
#include "VxTableCells.h"
#include "tables/AVNotifications.h"
#include "tables/ZevaDoriEntries.h"

namespace {

constexpr const char* kSource = "CVxAVPageView";
constexpr ASInt32 kHiddenFlag = 0x2;

using OperationProc = ASBool (*)(AVAnnotHandler handler, PDAnnot annot, AVPageView pageView, ASInt32 operation,
                                 intptr_t value);

bool IsValid(PDAnnot annot)
{
    return VX_ENTRY(gPDModelHFT, PDModel_AnnotIsValid)(annot) != 0;
}

AVAnnotHandler HandlerOf(PDAnnot annot)
{
    return VX_ENTRY(gZevaDoriHFT, AVAppGetAnnotHandlerByType_Internal)(VX_ENTRY(gPDModelHFT, PDModel_AnnotGetSubtype)(annot));
}

}  // namespace

bool CVxAVPageViewFocusAnnot::GetFocusAnnot(PDAnnot* out) const
{
    RequireArgument(out, kSource, "CVxAVPageView::GetFocusAnnot");
    if (!HasFocus() || !IsValid(m_annot)) return false;
    *out = m_annot;
    return true;
}

bool CVxAVPageViewFocusAnnot::IsFocusAnnot(PDAnnot annot) const
{
    return VX_ENTRY(gPDModelHFT, PDModel_AnnotEqual)(annot, m_annot) != 0;
}

// `query` picks the slot of the handler's second procedure table. A missing handler, an empty slot
// and a result other than exactly 1 all count as a refusal.
bool CVxAVPageViewFocusAnnot::AskHandler(PDAnnot annot, ASInt32 operation, intptr_t value, bool query) const
{
    const AVAnnotHandler handler = HandlerOf(annot);
    const auto proc = handler ? reinterpret_cast<OperationProc>(handler->procs2[query ? kAnnotOperationQueryProc : kAnnotOperationProc])
                              : nullptr;
    return proc && proc(handler, annot, m_view.Handle(), operation, value) == 1;
}

void CVxAVPageViewFocusAnnot::BroadcastDone(PDAnnot annot, ASInt32 operation)
{
    TheHostApplication().BroadcastNotification(AVPageViewAnnotOperationDone_Selector, m_view.Handle(), annot,
                                               static_cast<ASInt32>(static_cast<ASInt16>(operation)));
}

bool CVxAVPageViewFocusAnnot::SetFocusAnnot(PDAnnot annot, intptr_t value)
{
    if (!m_view.IsStorageBuilt()) return false;
    if (HasFocus() && !ClearFocusAnnot(false)) return false;
    if (!IsValid(annot) || (VX_ENTRY(gPDModelHFT, PDModel_AnnotGetFlags)(annot) & kHiddenFlag)) return false;
    // Set before the handler is asked, since FocusAnnotPerformOp works on m_annot; a refusal
    // empties it again.
    m_annot = annot;
    if (FocusAnnotPerformOp(kTakeFocus, value)) return true;
    m_annot = PDAnnot{};
    return false;
}

bool CVxAVPageViewFocusAnnot::ClearFocusAnnot(bool force)
{
    if (!HasFocus()) return false;
    const PDAnnot annot = m_annot;
    bool cleared = false;
    QZ_LOG_AND_GO_ON(kSource, "CVxAVPageView::ClearFocusAnnot", [&] {
        if (!HandlerOf(annot) && !force) return;
        if (!force && !AskHandler(annot, kLoseFocus, 0, true)) return;
        // Emptied before the handler runs, so code it calls back into already finds no focus here.
        m_annot = PDAnnot{};
        cleared = AskHandler(annot, kLoseFocus, 0, false);
        if (cleared) BroadcastDone(annot, kLoseFocus);
    });
    // A forced clear always takes the focus away.
    if (force) m_annot = PDAnnot{};
    // True needs an accepted operation and no new focus set by the handler or a listener in the
    // meantime.
    return cleared && !HasFocus();
}

bool CVxAVPageViewFocusAnnot::FocusAnnotPerformOp(ASInt32 operation, intptr_t value)
{
    bool done = false;
    QZ_LOG_AND_GO_ON(kSource, "CVxAVPageView::FocusAnnotPerformOp", [&] {
        // Works on a copy, so the broadcast names the annotation that was asked even if the
        // handler changes the focus.
        const PDAnnot annot = m_annot;
        if (!HasFocus() || !IsValid(annot)) return;
        if (!AskHandler(annot, operation, value, true) || !AskHandler(annot, operation, value, false)) return;
        BroadcastDone(annot, operation);
        done = true;
    });
    return done;
}
