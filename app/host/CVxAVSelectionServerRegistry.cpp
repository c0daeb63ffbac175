#include "CVxAVSelectionServerRegistry.h"

#include "HostErrors.h"
#include "TypedRecordList.h"
#include "VxErrors.h"

namespace {

Atom TypeOfServer(AVSelectionServer server)
{
    return server->GetType();
}

}  // namespace

ASInt32 CVxAVSelectionServerRegistry::RegisterSelectionServer(AVSelectionServer server)
{
    if (!server || server->size != sizeof(AVSelectionServerRecord) || !server->GetType)
        HostRaise(kVxErrBadRecord, "CVxAVApp", __LINE__, "CVxAVApp::RegisterSelectionServer");
    if (vx::host::IndexOfType<AVSelectionServerRecord>(m_servers, TypeOfServer(server), TypeOfServer) >= 0) return 0;
    m_servers.Add(server);
    return 1;
}

AVSelectionServer CVxAVSelectionServerRegistry::GetSelectionServerByType(Atom type) const
{
    return vx::host::FindByType<AVSelectionServerRecord>(m_servers, type, TypeOfServer);
}
