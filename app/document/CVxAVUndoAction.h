// One recorded change of a document: Undo takes it back and Redo makes it again (1 when done, 0
// when not). A change of the document's objects runs under a guard: a failure is logged and gives 0.
#pragma once

#include <cstdint>

#include "Utilities/QzGuard.h"

class CVxAVUndoAction {
public:
    static constexpr int64_t kNoTag = -1;

    CVxAVUndoAction() = default;
    explicit CVxAVUndoAction(int64_t tag) : m_tag(tag) {}
    CVxAVUndoAction(const CVxAVUndoAction&) = delete;
    CVxAVUndoAction& operator=(const CVxAVUndoAction&) = delete;
    virtual ~CVxAVUndoAction() = default;

    virtual int Undo() { return 0; }
    virtual int Redo() { return 0; }
    // The client's id of the action, kNoTag when it gave none.
    int64_t GetTag() const { return m_tag; }
    // What the client handed over with the action; only callback actions carry some.
    virtual void* GetClientData() const { return nullptr; }

protected:
    // 1 when the change ran through, 0 (logged) when the core refused it.
    template <class Change>
    static int Guarded(const char* source, const char* function, int line, Change&& change)
    {
        int done = 0;
        QzLogAndGoOn(source, function, line, [&] { done = change(); });
        return done;
    }

private:
    int64_t m_tag = kNoTag;
};
