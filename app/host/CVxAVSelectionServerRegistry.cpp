/*
 * Registers selection servers so that each type atom has one server in force. A second server of a
 * type is refused unless the current one is listed in m_standIns, in which case the newcomer
 * replaces it. The pointers are stored as given, so a server must outlive its registration.
 */
#include "CVxAVSelectionServerRegistry.h"

#include <algorithm>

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
    const int index = vx::host::IndexOfType<AVSelectionServerRecord>(m_servers, TypeOfServer(server), TypeOfServer);
    if (index < 0) {
        m_servers.Add(server);
        return 1;
    }
    const auto standIn = std::find(m_standIns.begin(), m_standIns.end(), m_servers.ElementAt(index));
    if (standIn == m_standIns.end()) return 0;
    m_standIns.erase(standIn);
    m_servers.RemoveAt(index);
    m_servers.InsertAt(index, server);
    return 1;
}

ASInt32 CVxAVSelectionServerRegistry::RegisterStandIn(AVSelectionServer server)
{
    const ASInt32 added = RegisterSelectionServer(server);
    if (added) m_standIns.push_back(server);
    return added;
}

AVSelectionServer CVxAVSelectionServerRegistry::GetSelectionServerByType(Atom type) const
{
    return vx::host::FindByType<AVSelectionServerRecord>(m_servers, type, TypeOfServer);
}
