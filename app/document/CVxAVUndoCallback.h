// A change the client records with its own procedures; the client data goes to its free procedure
// when the action is deleted.
#pragma once

#include "CVxAVUndoAction.h"
#include "tables/ViewerRecords.h"

class CVxAVUndoCallback : public CVxAVUndoAction {
public:
    CVxAVUndoCallback(AVUndoProc undo, AVUndoProc redo, AVUndoFreeProc free, void* clientData, int64_t tag = kNoTag)
        : CVxAVUndoAction(tag), m_undo(undo), m_redo(redo), m_free(free), m_clientData(clientData)
    {
    }
    ~CVxAVUndoCallback() override;

    int Undo() override { return m_undo ? m_undo(m_clientData) : 0; }
    int Redo() override { return m_redo ? m_redo(m_clientData) : 0; }
    void* GetClientData() const override { return m_clientData; }

private:
    AVUndoProc m_undo;
    AVUndoProc m_redo;
    AVUndoFreeProc m_free;
    void* m_clientData;
};
