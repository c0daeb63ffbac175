// The application's tools by type atom: index 0 is the default tool, and a later record of a
// type stands before (shadows) the earlier one.
#pragma once

#include "Utilities/CQzArray.h"
#include "tables/ViewerRecords.h"

class CVxAVToolRegistry {
public:
    // Raises 0x40060003 for a null record, a wrong size or a null GetType.
    bool RegisterTool(AVTool tool);
    AVTool GetToolByType(Atom type) const;
    AVTool GetDefaultTool() const;
    int GetSize() const { return m_tools.GetSize(); }
    AVTool ToolAt(int index) const;
    // The records belong to their registrants and are not freed.
    void RemoveAll() { m_tools.RemoveAll(); }

    // The last tool applied to a front document; new documents start with it.
    AVTool ToolForNewDocuments() const { return m_toolForNewDocuments; }
    void SetToolForNewDocuments(AVTool tool) { m_toolForNewDocuments = tool; }

    // Calls every registered record's Exit procedure, from index 0; one that fails is logged.
    void CallExitProcedures() const;

private:
    CQzArray m_tools;
    AVTool m_toolForNewDocuments = nullptr;
};
