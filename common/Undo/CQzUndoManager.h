// The library's own container of undo entries; it owns the entries and their actions.
#pragma once

#include "Utilities/CQzArray.h"
#include "CQzUndoEntry.h"

class CQzUndoManager {
public:
    CQzUndoManager() = default;
    CQzUndoManager(const CQzUndoManager&) = delete;
    CQzUndoManager& operator=(const CQzUndoManager&) = delete;
    virtual ~CQzUndoManager();

    // Takes ownership of the entry.
    void AddEntry(CQzUndoEntry* entry) { m_entries.Add(entry); }
    int GetCount() const { return m_entries.GetSize(); }

private:
    CQzArray m_entries;
};

// The one manager of this deliverable.
CQzUndoManager& QzUndoManager();
