// A page view's focus annotation: the annotation that receives keyboard operations. Its
// annotation handler takes the focus (operation 0) and gives it up (operation 1); a subtype
// without a handler cannot take the focus.
#pragma once

#include <cstdint>

#include "VxTypes.h"
#include "tables/PDModelTable.h"

class CVxAVPageView;

class CVxAVPageViewFocusAnnot {
public:
    static constexpr ASInt32 kTakeFocus = 0;
    static constexpr ASInt32 kLoseFocus = 1;

    explicit CVxAVPageViewFocusAnnot(CVxAVPageView& view) : m_view(view) {}

    // A null out raises 0x40000003; false when no valid annotation has the focus.
    bool GetFocusAnnot(PDAnnot* out) const;
    bool IsFocusAnnot(PDAnnot annot) const;
    // `value` goes to the handler (a focus record of the tools). False when the page storage is
    // missing, the focus holder refuses to give it up, or the annotation is invalid or hidden.
    bool SetFocusAnnot(PDAnnot annot, intptr_t value);
    // Without force the handler may keep the focus.
    bool ClearFocusAnnot(bool force);
    bool FocusAnnotPerformOp(ASInt32 operation, intptr_t value);
    // The page storage was cleared: no handler is asked.
    void Reset() { m_annot = PDAnnot{}; }

private:
    bool HasFocus() const { return m_annot.id != 0; }
    bool AskHandler(PDAnnot annot, ASInt32 operation, intptr_t value, bool query) const;
    void BroadcastDone(PDAnnot annot, ASInt32 operation);

    CVxAVPageView& m_view;
    PDAnnot m_annot;
};
