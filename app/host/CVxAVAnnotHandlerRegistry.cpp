/*
 * Keeps the registrants' own record pointers and finds them by asking each for its type, so a
 * record has to stay valid while listed.
 */
#include "CVxAVAnnotHandlerRegistry.h"

#include "HostErrors.h"
#include "TypedRecordList.h"
#include "VxErrors.h"

namespace {

Atom TypeOfHandler(AVAnnotHandler handler)
{
    return handler->GetType(handler);
}

}  // namespace

bool CVxAVAnnotHandlerRegistry::RegisterAnnotHandler(AVAnnotHandler handler)
{
    // The order matters: null, size and GetType are tested before TypeOfHandler calls through the
    // record.
    if (!handler || handler->size != sizeof(AVAnnotHandlerRecord) || !handler->GetType ||
        TypeOfHandler(handler) == 0)
        HostRaise(kVxErrBadRecord, "CVxAVApp", __LINE__, "CVxAVApp::RegisterAnnotHandler");
    vx::host::InsertShadowing(m_handlers, handler, TypeOfHandler);
    return true;
}

AVAnnotHandler CVxAVAnnotHandlerRegistry::GetAnnotHandlerByType(Atom type) const
{
    return vx::host::FindByType<AVAnnotHandlerRecord>(m_handlers, type, TypeOfHandler);
}
