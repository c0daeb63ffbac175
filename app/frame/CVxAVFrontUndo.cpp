/*
 * Each call looks the front document's undo manager up afresh and passes the request on to it, so
 * a change of front document takes effect with the next call. Without a manager, Undo and Redo do
 * nothing.
 */
#include "CVxAVFrontUndo.h"

#include "document/CVxAVDoc.h"
#include "document/CVxAVUndoManager.h"
#include "host/HostApplication.h"

namespace {

CVxAVUndoManager* FrontManager()
{
    const AVDoc front = TheHostApplication().frontDocument;
    return front ? CVxAVDoc::FromHandle(front)->GetCurrentUndoManager() : nullptr;
}

}  // namespace

int CVxAVFrontUndo::GetUndoCount()
{
    const CVxAVUndoManager* manager = FrontManager();
    return manager ? manager->GetUndoCount() : 0;
}

int CVxAVFrontUndo::GetRedoCount()
{
    const CVxAVUndoManager* manager = FrontManager();
    return manager ? manager->GetRedoCount() : 0;
}

void CVxAVFrontUndo::Undo(int sections)
{
    if (CVxAVUndoManager* manager = FrontManager()) manager->Undo(sections);
}

void CVxAVFrontUndo::Redo(int sections)
{
    if (CVxAVUndoManager* manager = FrontManager()) manager->Redo(sections);
}
