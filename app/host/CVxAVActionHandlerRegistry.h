// Action handlers by type atom; a later registration of a type replaces the earlier one.
#pragma once

#include <vector>

#include "Utilities/CQzArray.h"
#include "tables/ViewerRecords.h"

class CVxAVActionHandlerRegistry {
public:
    CVxAVActionHandlerRegistry() = default;
    CVxAVActionHandlerRegistry(const CVxAVActionHandlerRegistry&) = delete;
    CVxAVActionHandlerRegistry& operator=(const CVxAVActionHandlerRegistry&) = delete;
    ~CVxAVActionHandlerRegistry() { RemoveAll(); }

    // Raises 0x40060003 for null or wrongly sized procs, a null type name or a null or empty UI name.
    bool RegisterActionHandler(AVActionHandlerProcs* procs, void* clientData, const char* typeName,
                               const char* uiName);
    AVActionHandler GetActionHandlerByType(Atom type) const;
    void UnregisterActionHandler(Atom type);
    // Stops after the first call that returns 0; returns the last result, 0 for an empty list.
    ASBool EnumActionHandlers(AVActionEnumProc proc, void* clientData) const;
    int GetSize() const { return m_handlers.GetSize(); }
    // Frees every record, the replaced ones too (at exit).
    void RemoveAll();

private:
    AVActionHandler HandlerAt(int index) const { return static_cast<AVActionHandler>(m_handlers.ElementAt(index)); }
    static void Free(AVActionHandler handler);

    CQzArray m_handlers;
    // Replaced records stay readable until exit: plug-ins may still hold their handles.
    std::vector<AVActionHandler> m_replaced;
};
