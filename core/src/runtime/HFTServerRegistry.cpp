/*
 * Keeps named servers and the entry tables made for them, all guarded by one mutex. A lookup
 * returns the table its server remembers, or else asks the server's provide procedure, which can
 * call NewTable while it runs. The mutex is not recursive, so it is released around provide and
 * destroy procedures. Since those may change the registry, a server is matched again by name and
 * address before its state is updated or it is erased.
 */
#include "HFTServerRegistry.h"

#include "errors/CoreErrors.h"

namespace vx::core {

HFTServerRegistry::~HFTServerRegistry() = default;

HFTServer HFTServerRegistry::NewServer(Atom name, HFTServerProvideProc provide, HFTServerDestroyProc destroy,
                                       void* clientData, ASUns32 version)
{
    if (!provide || name == kNoAtom) CoreErrors::Raise(kVxErrBadParameter);
    std::lock_guard lock(m_mutex);
    auto [it, added] = m_servers.emplace(name, nullptr);
    if (!added) return nullptr;
    it->second.reset(new Server{name, provide, destroy, clientData, version});
    return reinterpret_cast<HFTServer>(it->second.get());
}

// The caller must hold m_mutex. The walk is linear because the map is ordered by name, not by
// handle.
HFTServerRegistry::Server& HFTServerRegistry::ServerOf(HFTServer handle)
{
    // Found by address, never read through it: a stale handle must not be touched.
    for (auto& [name, server] : m_servers)
        if (reinterpret_cast<HFTServer>(server.get()) == handle) return *server;
    CoreErrors::Raise(kVxErrBadParameter);
}

void HFTServerRegistry::DestroyServer(HFTServer handle)
{
    std::unique_lock lock(m_mutex);
    Server& server = ServerOf(handle);
    // Copied while locked: the name is needed after the procedure, which could itself have removed
    // the server.
    HFTServerDestroyProc destroy = server.destroy;
    void* clientData = server.clientData;
    Atom name = server.name;
    lock.unlock();
    // The server stays known while its destroy procedure runs (it usually asks for the name),
    // and is forgotten even when that procedure fails.
    auto forget = [&] {
        lock.lock();
        // A different server that has taken the same name meanwhile is left alone.
        if (StillRegistered(name, &server)) m_servers.erase(name);
    };
    try {
        if (destroy) destroy(handle, clientData);
    } catch (...) {
        forget();
        throw;
    }
    forget();
}

Atom HFTServerRegistry::ServerName(HFTServer handle)
{
    std::lock_guard lock(m_mutex);
    return ServerOf(handle).name;
}

HFT HFTServerRegistry::NewTable(HFTServer handle, ASInt32 slotCount)
{
    std::lock_guard lock(m_mutex);
    // Only checks the handle. The server gets to know the table later, when its provider returns
    // it to AskProvider.
    ServerOf(handle);
    if (slotCount < 1) CoreErrors::Raise(kVxErrBadParameter);
    Table table{std::make_unique<HFTEntry[]>(static_cast<size_t>(slotCount)), slotCount};
    // Read before the move below; moving the owner leaves the array at this address.
    HFT entries = table.entries.get();
    m_tables.emplace(entries, std::move(table));
    return entries;
}

void HFTServerRegistry::DestroyTable(HFT table)
{
    std::lock_guard lock(m_mutex);
    if (!m_tables.erase(table)) CoreErrors::Raise(kVxErrBadParameter);
    // A server that remembered the table forgets it, so its next lookup asks the provider again.
    for (auto& [name, server] : m_servers)
        if (server->table == table) server->table = nullptr;
}

void HFTServerRegistry::ReplaceEntry(HFT table, ASInt32 slot, HFTEntry entry)
{
    std::lock_guard lock(m_mutex);
    auto found = m_tables.find(table);
    // Slot 0 is refused, so a table made with 4 slots accepts 1 to 3.
    if (found == m_tables.end() || slot < 1 || slot >= found->second.slotCount) CoreErrors::Raise(kVxErrBadParameter);
    table[slot] = entry;
}

HFT HFTServerRegistry::Lookup(Atom name, ASUns32* version)
{
    std::unique_lock lock(m_mutex);
    auto found = m_servers.find(name);
    HFT table = nullptr;
    ASUns32 tableVersion = 0;
    if (found != m_servers.end()) {
        Server& server = *found->second;
        table = server.table ? server.table : AskProvider(server, lock);
        if (table) tableVersion = server.version;
    }
    if (version) *version = tableVersion;
    return table;
}

HFTServerRegistry::Server* HFTServerRegistry::StillRegistered(Atom name, Server* server)
{
    auto found = m_servers.find(name);
    return found != m_servers.end() && found->second.get() == server ? server : nullptr;
}

// Enters and leaves with the lock held, also when the provider throws, because the caller's lock
// object goes on using it.
HFT HFTServerRegistry::AskProvider(Server& server, std::unique_lock<std::mutex>& lock)
{
    // A provider that looks its own name up again gets no table instead of endless recursion.
    if (server.providing) return nullptr;
    server.providing = true;
    Atom name = server.name;
    HFTServerProvideProc provide = server.provide;
    void* clientData = server.clientData;
    // The provider may destroy its own server meanwhile, so the server is found again after.
    auto stillThere = [&] { return StillRegistered(name, &server); };
    lock.unlock();
    HFT table = nullptr;
    try {
        table = provide(reinterpret_cast<HFTServer>(&server), clientData);
    } catch (...) {
        lock.lock();
        if (Server* same = stillThere()) same->providing = false;
        throw;
    }
    lock.lock();
    if (Server* same = stillThere()) {
        same->providing = false;
        // Only a table made by NewTable and not yet destroyed is remembered. With any other result
        // the provider is asked again at the next lookup.
        if (table && m_tables.count(table)) same->table = table;
    }
    return table;
}

}  // namespace vx::core
