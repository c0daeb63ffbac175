#pragma once

#include <map>
#include <memory>
#include <mutex>

#include "VxHFT.h"

namespace vx::core {

// Table servers by name and the tables made for them. A table is an array of entries that
// holders keep by address, so a replaced entry is seen by every holder at once. Provide and
// destroy procedures run outside the lock: they call back into the registry.
class HFTServerRegistry {
public:
    static constexpr ASUns32 kDefaultVersion = 0x60000;

    HFTServerRegistry() = default;
    HFTServerRegistry(const HFTServerRegistry&) = delete;
    HFTServerRegistry& operator=(const HFTServerRegistry&) = delete;
    ~HFTServerRegistry();

    // Null when a server of that name exists already.
    HFTServer NewServer(Atom name, HFTServerProvideProc provide, HFTServerDestroyProc destroy,
                        void* clientData, ASUns32 version = kDefaultVersion);
    void DestroyServer(HFTServer server);
    Atom ServerName(HFTServer server);

    HFT NewTable(HFTServer server, ASInt32 slotCount);
    void DestroyTable(HFT table);
    void ReplaceEntry(HFT table, ASInt32 slot, HFTEntry entry);

    // The server's table, made on the first lookup; null for an unknown name. The version
    // word gets the server's version, or 0 when there is no table.
    HFT Lookup(Atom name, ASUns32* version);

private:
    struct Server {
        Atom name;
        HFTServerProvideProc provide;
        HFTServerDestroyProc destroy;
        void* clientData;
        ASUns32 version;
        HFT table = nullptr;
        bool providing = false;
    };
    struct Table {
        std::unique_ptr<HFTEntry[]> entries;
        ASInt32 slotCount;
    };

    Server& ServerOf(HFTServer server);
    // The server, when it is still registered under its name.
    Server* StillRegistered(Atom name, Server* server);
    HFT AskProvider(Server& server, std::unique_lock<std::mutex>& lock);

    std::mutex m_mutex;
    std::map<Atom, std::unique_ptr<Server>> m_servers;
    std::map<HFT, Table> m_tables;
};

}  // namespace vx::core
