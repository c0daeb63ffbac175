// The five page-view hook lists (drawing, click, right-click, key-down, cursor), each in
// registration order; a procedure may stand in a list more than once.
#pragma once

#include "Utilities/CQzArray.h"
#include "Utilities/QzCaller.h"
#include "tables/ViewerRecords.h"

struct PageViewProcRecord {
    void* proc = nullptr;
    void* clientData = nullptr;
};

enum PageViewHookList { kHookDrawing, kHookClick, kHookRightClick, kHookKeyDown, kHookCursor, kHookListCount };

class CVxAVPageViewHooks {
public:
    CVxAVPageViewHooks() = default;
    CVxAVPageViewHooks(const CVxAVPageViewHooks&) = delete;
    CVxAVPageViewHooks& operator=(const CVxAVPageViewHooks&) = delete;
    ~CVxAVPageViewHooks();

    // A null procedure raises 0x40060003 naming `function` and the line of the caller.
    void Register(PageViewHookList list, void* proc, void* clientData, const char* function,
                  int callerLine = __builtin_LINE());
    // Removes the first record with the procedure (and, when matchClientData, the client data);
    // false when none matched. A null procedure raises 0x40060003 naming `function` and the line
    // of the caller.
    bool Unregister(PageViewHookList list, void* proc, bool matchClientData, void* clientData, const char* function,
                    int callerLine = __builtin_LINE());
    int GetSize(PageViewHookList list) const { return m_lists[list].GetSize(); }

    // The page view's walks; a raising procedure is logged and the walk goes on.
    void CallDrawing(AVPageView pageView, const AVDevRect& updateRect) const;
    bool CallClick(PageViewHookList list, AVPageView pageView, ASInt32 x, ASInt32 y, ASInt16 flags,
                   ASInt16 clickCount) const;
    bool CallKeyDown(AVPageView pageView, ASUns16 key, ASInt16 flags) const;
    bool CallCursor(AVPageView pageView, ASInt32 x, ASInt32 y) const;

    // Frees the drawing list's records (at exit).
    void FreeDrawingList();

private:
    static void FreeRecords(CQzArray& list);
    const PageViewProcRecord* RecordAt(PageViewHookList list, int index) const;
    // Calls call(record) for each record until one returns true; true when one did. A raising
    // procedure is logged under the page view's function that walked, with the line of its walk.
    template <typename Call>
    bool Walk(PageViewHookList list, QzCaller caller, Call call) const;

    CQzArray m_lists[kHookListCount];
};
