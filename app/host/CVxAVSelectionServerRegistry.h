// Selection servers by type atom; the first server of a type stays in force, except that a
// registrant's server takes the place of one the program put in only to stand in for a missing one.
#pragma once

#include <vector>

#include "Utilities/CQzArray.h"
#include "tables/ViewerRecords.h"

class CVxAVSelectionServerRegistry {
public:
    // 1 when added, 0 when a server of the type exists; raises 0x40060003 for a malformed record.
    ASInt32 RegisterSelectionServer(AVSelectionServer server);
    // The program's own server of a type no Part gives it: added as above, and given up to the
    // first server of its type registered after it.
    ASInt32 RegisterStandIn(AVSelectionServer server);
    AVSelectionServer GetSelectionServerByType(Atom type) const;
    int GetSize() const { return m_servers.GetSize(); }

private:
    CQzArray m_servers;
    std::vector<AVSelectionServer> m_standIns;
};
