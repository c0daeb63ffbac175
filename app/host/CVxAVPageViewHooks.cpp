/*
 * Stores procedures with their client data in one list per kind of page-view event and calls them
 * when the page view draws or gets input. The Call functions share Walk, which goes through a list
 * in order, logs a procedure that throws and stops at the first one that reports the event as
 * handled. The lists own their records but not the client data the records point to.
 */
#include "CVxAVPageViewHooks.h"

#include "HostErrors.h"
#include "VxErrors.h"
#include "VxGuard.h"

namespace {

constexpr const char* kSource = "CVxAVApp";
// The walks are the page view's dispatch.
constexpr const char* kPageViewSource = "CVxAVPageView";

// The records hold untyped pointers, so the caller must name the procedure type that belongs to
// the record's list; nothing checks it at run time.
template <typename Proc>
Proc As(const PageViewProcRecord* record)
{
    return reinterpret_cast<Proc>(record->proc);
}

}  // namespace

CVxAVPageViewHooks::~CVxAVPageViewHooks()
{
    for (CQzArray& list : m_lists) FreeRecords(list);
}

void CVxAVPageViewHooks::FreeRecords(CQzArray& list)
{
    for (int i = 0; i < list.GetSize(); ++i) delete static_cast<PageViewProcRecord*>(list.ElementAt(i));
    list.RemoveAll();
}

const PageViewProcRecord* CVxAVPageViewHooks::RecordAt(PageViewHookList list, int index) const
{
    return static_cast<const PageViewProcRecord*>(m_lists[list].ElementAt(index));
}

void CVxAVPageViewHooks::Register(PageViewHookList list, void* proc, void* clientData, const char* function,
                                  int callerLine)
{
    if (!proc) HostRaise(kVxErrBadRecord, kSource, callerLine, function);
    m_lists[list].Add(new PageViewProcRecord{proc, clientData});
}

bool CVxAVPageViewHooks::Unregister(PageViewHookList list, void* proc, bool matchClientData, void* clientData,
                                    const char* function, int callerLine)
{
    if (!proc) HostRaise(kVxErrBadRecord, kSource, callerLine, function);
    for (int i = 0; i < m_lists[list].GetSize(); ++i) {
        const PageViewProcRecord* record = RecordAt(list, i);
        // Without matchClientData the first record of the procedure goes, whatever its client
        // data. If P stands with A and then with B, asking for P with B matched skips the first
        // record and removes the second.
        if (record->proc != proc || (matchClientData && record->clientData != clientData)) continue;
        m_lists[list].RemoveAt(i);
        delete record;
        return true;
    }
    return false;
}

template <typename Call>
bool CVxAVPageViewHooks::Walk(PageViewHookList list, QzCaller caller, Call call) const
{
    // The size is read again on each turn, so a procedure that a hook adds to the end of this list
    // is reached in the same walk.
    for (int i = 0; i < m_lists[list].GetSize(); ++i) {
        const PageViewProcRecord* record = RecordAt(list, i);
        try {
            if (call(record)) return true;
        } catch (...) {
            // A procedure that throws counts as not having handled the event, and the walk moves
            // on to the next record.
            vx::LogHandledException(kPageViewSource, caller.function, caller.line);
        }
    }
    return false;
}

void CVxAVPageViewHooks::CallDrawing(AVPageView pageView, const AVDevRect& updateRect) const
{
    Walk(kHookDrawing, "CVxAVPageView::DrawRegisteredDrawProcs", [&](const PageViewProcRecord* r) {
        // Each procedure gets a fresh copy, so one that changes the rectangle does not alter what
        // the next one sees.
        AVDevRect copy = updateRect;
        As<AVPageViewDrawProc>(r)(pageView, &copy, r->clientData);
        // Drawing is never consumed: returning false takes the walk through the whole list.
        return false;
    });
}

bool CVxAVPageViewHooks::CallClick(PageViewHookList list, AVPageView pageView, ASInt32 x, ASInt32 y, ASInt16 flags,
                                   ASInt16 clickCount) const
{
    // The list argument picks click or right-click, as both use the same procedure type. A nonzero
    // result ends the walk and is reported as handled.
    return Walk(list, "CVxAVPageView::ProcessRegisteredClickProcs", [&](const PageViewProcRecord* r) {
        return As<AVPageViewClickProc>(r)(pageView, x, y, flags, clickCount, r->clientData) != 0;
    });
}

bool CVxAVPageViewHooks::CallKeyDown(AVPageView pageView, ASUns16 key, ASInt16 flags) const
{
    return Walk(kHookKeyDown, "CVxAVPageView::ProcessRegisteredKeyDownProcs", [&](const PageViewProcRecord* r) {
        return As<AVPageViewKeyDownProc>(r)(pageView, key, flags, r->clientData) != 0;
    });
}

bool CVxAVPageViewHooks::CallCursor(AVPageView pageView, ASInt32 x, ASInt32 y) const
{
    return Walk(kHookCursor, "CVxAVPageView::ProcessRegisteredCursorProcs", [&](const PageViewProcRecord* r) {
        return As<AVPageViewCursorProc>(r)(pageView, x, y, r->clientData) != 0;
    });
}

void CVxAVPageViewHooks::FreeDrawingList()
{
    // The emptied list stays usable, and the destructor later finds no drawing records to free
    // twice.
    FreeRecords(m_lists[kHookDrawing]);
}
