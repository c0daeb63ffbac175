// Annotation handlers by subtype atom; a later handler of a subtype shadows the earlier one.
#pragma once

#include "Utilities/CQzArray.h"
#include "tables/ViewerRecords.h"

class CVxAVAnnotHandlerRegistry {
public:
    // Raises 0x40060003 for a null record, a wrong size, a null GetType or the type 0.
    bool RegisterAnnotHandler(AVAnnotHandler handler);
    AVAnnotHandler GetAnnotHandlerByType(Atom type) const;
    int GetSize() const { return m_handlers.GetSize(); }
    AVAnnotHandler HandlerAt(int index) const { return static_cast<AVAnnotHandler>(m_handlers.ElementAt(index)); }
    // At exit; the records are the registrants'.
    void RemoveAll() { m_handlers.RemoveAll(); }

private:
    CQzArray m_handlers;
};
