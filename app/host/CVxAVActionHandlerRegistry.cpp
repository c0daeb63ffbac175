/*
 * Owns one record for each registered action type, built from the caller's procedures and a
 * converted copy of the UI name. A record moves from the active list to the replaced list when its
 * type is registered again or unregistered, and RemoveAll frees both lists. The name block comes
 * from the core's allocator and the record from new, so Free has to release each in its own way.
 */
#include "CVxAVActionHandlerRegistry.h"

#include <cstring>

#include "Converters/CCT2PDF.h"
#include "Converters/CPDF2CT.h"
#include "HostErrors.h"
#include "TypedRecordList.h"
#include "VxErrors.h"
#include "VxTableCells.h"
#include "tables/ASTable.h"
#include "tables/CoreTable.h"

namespace {

Atom TypeOfHandler(AVActionHandler handler)
{
    return handler->type;
}

// The UI name as a PDF text string in a core block, two zero bytes after it.
unsigned char* CopyUIName(const char* uiName)
{
    const CPDF2CT wide(reinterpret_cast<const unsigned char*>(uiName), -1);
    const CCT2PDF pdf(wide.Get() ? wide.Get() : L"");
    const size_t length = static_cast<size_t>(pdf.m_length);
    // The two extra bytes end the text whether it uses one or two bytes a character: 10 bytes of
    // text take a block of 12.
    auto* block = static_cast<unsigned char*>(VX_ENTRY(gASHFT, AS_MemAlloc)(length + 2));
    if (!block) VX_HOST_RAISE(kVxErrNoMemory, "CVxAVApp");
    std::memset(block, 0, length + 2);
    if (pdf.Get()) std::memcpy(block, pdf.Get(), length);
    return block;
}

}  // namespace

bool CVxAVActionHandlerRegistry::RegisterActionHandler(AVActionHandlerProcs* procs, void* clientData,
                                                       const char* typeName, const char* uiName)
{
    // The size field is compared before any procedure is used, so a record built to another layout
    // is refused.
    if (!procs || procs->size != sizeof(AVActionHandlerProcs) || !typeName || !uiName || !*uiName)
        HostRaise(kVxErrBadRecord, "CVxAVApp", __LINE__, "CVxAVApp::RegisterActionHandler");
    const Atom type = VX_ENTRY(gCoreHFT, Core_AtomFromString)(typeName);
    // Retiring the old record first keeps at most one active record for each type.
    UnregisterActionHandler(type);
    // The procedures and the client data are kept as pointers, so the registrant has to keep them
    // alive as long as the record.
    auto* handler = new AVActionHandlerRecord{procs, clientData, type, nullptr, 0};
    try {
        handler->uiName = CopyUIName(uiName);
    } catch (...) {
        // The name is still null here, so deleting the record releases everything.
        delete handler;
        throw;
    }
    m_handlers.Add(handler);
    return true;
}

AVActionHandler CVxAVActionHandlerRegistry::GetActionHandlerByType(Atom type) const
{
    return vx::host::FindByType<AVActionHandlerRecord>(m_handlers, type, TypeOfHandler);
}

void CVxAVActionHandlerRegistry::UnregisterActionHandler(Atom type)
{
    const int index = vx::host::IndexOfType<AVActionHandlerRecord>(m_handlers, type, TypeOfHandler);
    if (index < 0) return;
    // The handle is saved before RemoveAt, because afterwards the index no longer leads to it.
    m_replaced.push_back(HandlerAt(index));
    m_handlers.RemoveAt(index);
}

ASBool CVxAVActionHandlerRegistry::EnumActionHandlers(AVActionEnumProc proc, void* clientData) const
{
    ASBool result = 0;
    // The size is read again on each turn, so a callback that changes the list does not leave the
    // loop with an old bound.
    for (int i = 0; i < m_handlers.GetSize(); ++i) {
        const AVActionHandler handler = HandlerAt(i);
        result = proc(handler->type, handler->uiName, clientData);
        if (!result) break;
    }
    return result;
}

void CVxAVActionHandlerRegistry::Free(AVActionHandler handler)
{
    // Without the core (after it terminated) the names can no longer be given back.
    if (handler->uiName && gASHFT.table) VX_ENTRY(gASHFT, AS_MemFree)(handler->uiName);
    delete handler;
}

void CVxAVActionHandlerRegistry::RemoveAll()
{
    while (m_handlers.GetSize() > 0) {
        Free(HandlerAt(0));
        m_handlers.RemoveAt(0);
    }
    for (AVActionHandler handler : m_replaced) Free(handler);
    m_replaced.clear();
}
