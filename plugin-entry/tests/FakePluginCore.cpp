/*
 * Plays the core for plug-in tests: it hands out tables by name, numbers atoms, and records
 * lookups and log lines. The table entries are static functions with no context argument, so they
 * reach their state through the one Instance. A server is registered under a name, and GetHFT asks
 * it for its table on the first lookup and keeps the answer. Reset returns names, servers and
 * records to the starting state between tests.
 */
#include "FakePluginCore.h"

#include "CVxException.h"
#include "FakeCabinet.h"
#include "tables/ASExtraTable.h"
#include "tables/ASTable.h"
#include "tables/CoreTable.h"

namespace {

constexpr ASUns32 kFakeTableVersion = 0x60000;


// For tables that already exist: the client data is the table itself.
HFT ProvideFixed(HFTServer, void* clientData) { return static_cast<HFT>(clientData); }

}  // namespace

FakePluginCore& FakePluginCore::Instance()
{
    static FakePluginCore core;
    return core;
}

FakePluginCore::FakePluginCore()
    : m_core(vx::SlotCountOf(kCoreTableSlots)),
      m_as(vx::SlotCountOf(kASTableSlots)),
      m_asExtra(vx::SlotCountOf(kASExtraTableSlots))
{
    // The entries are filled once, as Reset leaves these three tables alone and only registers
    // servers for two of them.
    FAKE_PUT(m_core, Core_GetHFT, GetHFT);
    FAKE_PUT(m_core, Core_RaiseError, RaiseError);
    FAKE_PUT(m_core, Core_AtomFromString, AtomFromString);
    FAKE_PUT(m_core, Core_AtomToString, AtomToString);
    FAKE_PUT(m_core, Core_WriteExceptionLog, WriteExceptionLog);
    FAKE_PUT(m_as, AS_HFTProviderNew, HFTProviderNew);
    FAKE_PUT(m_as, AS_HFTNew, HFTNew);
    FAKE_PUT(m_as, AS_HFTDestroy, HFTDestroy);
    FAKE_PUT(m_as, AS_HFTProviderDestroy, HFTProviderDestroy);
    FakeCabinet::FillTable(m_asExtra.data());
    Reset();
}

// Atoms, server handles and tables from HFTNew obtained earlier are invalid afterwards. The
// servers are dropped without running their destroy procedures.
void FakePluginCore::Reset()
{
    m_atoms.clear();
    m_servers.clear();
    m_tables.clear();
    m_lookups.clear();
    m_log.clear();
    NewServer("AS", &ProvideFixed, nullptr, m_as.data());
    NewServer("ASExtra", &ProvideFixed, nullptr, m_asExtra.data());
}

HFT FakePluginCore::CoreTable() const { return const_cast<HFTEntry*>(m_core.data()); }
HFT FakePluginCore::ASTable() const { return const_cast<HFTEntry*>(m_as.data()); }
HFT FakePluginCore::ASExtraTable() const { return const_cast<HFTEntry*>(m_asExtra.data()); }

// Lets a lookup by this name succeed with a table that has a single slot and no entries put into
// it.
void FakePluginCore::PublishEmpty(const char* name) { NewServer(name, &ProvideEmpty, nullptr, nullptr); }

HFTServer FakePluginCore::NewServer(const char* name, HFTServerProvideProc provide, HFTServerDestroyProc destroy,
                                    void* clientData)
{
    // A name has one owner. PIExportHFT takes this null as a sign that it must not hand out the
    // table.
    if (m_servers.count(name)) return nullptr;
    auto& server = m_servers[name];
    server.reset(new Server{name, provide, destroy, clientData});
    return reinterpret_cast<HFTServer>(server.get());
}

int FakePluginCore::ProvideCount(const std::string& name) const
{
    auto found = m_servers.find(name);
    return found == m_servers.end() ? 0 : found->second->provideCount;
}

HFT FakePluginCore::GetHFT(Atom name, ASUns32* version)
{
    FakePluginCore& core = Instance();
    // An atom that was never issued, or dates from before a Reset, may lie outside the list, and
    // at() then throws.
    const std::string& text = core.m_atoms.at(name);
    // Recorded before the search, so names without a server show up too.
    core.m_lookups.push_back(text);
    auto found = core.m_servers.find(text);
    Server* server = found == core.m_servers.end() ? nullptr : found->second.get();
    // A table is provided once and then reused, so provideCount stays at 1 after repeated lookups.
    // A provider that returned null is asked again next time.
    if (server && !server->table) {
        ++server->provideCount;
        server->table = server->provide(reinterpret_cast<HFTServer>(server), server->clientData);
    }
    HFT table = server ? server->table : nullptr;
    if (version) *version = table ? kFakeTableVersion : 0;
    return table;
}

void FakePluginCore::RaiseError(ASErrorCode code, const char*, int, const char*) { CVxException::Throw(code); }

// An atom is the text's index in the list, so equal texts get the same atom: "AS", "Core", "AS" on
// an empty list gives 0, 1, 0.
Atom FakePluginCore::AtomFromString(const char* text)
{
    std::vector<std::string>& atoms = Instance().m_atoms;
    for (size_t i = 0; i < atoms.size(); ++i)
        if (atoms[i] == text) return i;
    atoms.push_back(text);
    return atoms.size() - 1;
}

const char* FakePluginCore::AtomToString(Atom atom)
{
    const std::vector<std::string>& atoms = Instance().m_atoms;
    return atom < atoms.size() ? atoms[atom].c_str() : nullptr;
}

void FakePluginCore::WriteExceptionLog(const char* text) { Instance().m_log.push_back(text); }

HFTServer FakePluginCore::HFTProviderNew(const char* name, HFTServerProvideProc provide,
                                         HFTServerDestroyProc destroy, void* clientData)
{
    return Instance().NewServer(name, provide, destroy, clientData);
}

HFT FakePluginCore::HFTNew(HFTServer, ASInt32 slotCount)
{
    auto entries = std::make_unique<HFTEntry[]>(slotCount);
    HFT table = entries.get();
    // Stored under its own address so that HFTDestroy can free it given only the table. Moving the
    // pointer does not move the slots.
    Instance().m_tables[table] = std::move(entries);
    return table;
}

void FakePluginCore::HFTDestroy(HFT table) { Instance().m_tables.erase(table); }

void FakePluginCore::HFTProviderDestroy(HFTServer handle)
{
    auto* server = reinterpret_cast<Server*>(handle);
    // The copy keeps the key alive while erase deletes the server that holds the original.
    const std::string name = server->name;
    // Runs while the server still exists, since the callback receives its handle. For a plug-in's
    // own table this is where DestroyOwnTable frees the slots.
    if (server->destroy) server->destroy(handle, server->clientData);
    Instance().m_servers.erase(name);
}

HFT FakePluginCore::ProvideEmpty(HFTServer server, void*) { return HFTNew(server, 1); }
