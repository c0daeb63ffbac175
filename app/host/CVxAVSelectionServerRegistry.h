// Selection servers by type atom; the first server of a type stays in force.
#pragma once

#include "Utilities/CQzArray.h"
#include "tables/ViewerRecords.h"

class CVxAVSelectionServerRegistry {
public:
    // 1 when added, 0 when a server of the type exists; raises 0x40060003 for a malformed record.
    ASInt32 RegisterSelectionServer(AVSelectionServer server);
    AVSelectionServer GetSelectionServerByType(Atom type) const;
    int GetSize() const { return m_servers.GetSize(); }

private:
    CQzArray m_servers;
};
