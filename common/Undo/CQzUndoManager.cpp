/*
 * Frees the library's undo entries at destruction, the last added first, popping and deleting each
 * entry's actions before the entry itself.
 */
#include "CQzUndoManager.h"

#include "CQzUndoAction.h"

CQzUndoManager::~CQzUndoManager()
{
    for (int i = m_entries.GetSize() - 1; i >= 0; --i) {
        auto* entry = static_cast<CQzUndoEntry*>(m_entries.ElementAt(i));
        void* action = nullptr;
        while (entry->actions.Pop(&action)) delete static_cast<CQzUndoAction*>(action);
        delete entry;
    }
    m_entries.RemoveAll();
}

CQzUndoManager& QzUndoManager()
{
    static CQzUndoManager manager;
    return manager;
}
