// An in-process core for plug-in and loader tests: atoms, table servers, texts, cabinets and an
// exception log, reached through its tables like the real core. Not thread-safe.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "VxHFT.h"

// Puts the fake procedure `proc` into the slot of the entry `name`.
#define FAKE_PUT(table, name, proc) (table)[name##_Slot] = reinterpret_cast<HFTEntry>(&proc)

class FakePluginCore {
public:
    static FakePluginCore& Instance();

    // Forgets atoms, servers, lookups and the log; keeps serving "AS" and "ASExtra".
    void Reset();

    HFT CoreTable() const;
    HFT ASTable() const;
    HFT ASExtraTable() const;

    // A server under `name` whose table has no entries.
    void PublishEmpty(const char* name);
    bool HasServer(const std::string& name) const { return m_servers.count(name) == 1; }
    // How often the server's provide procedure made its table.
    int ProvideCount(const std::string& name) const;

    // The names asked for through Core_GetHFT, in order.
    const std::vector<std::string>& Lookups() const { return m_lookups; }
    const std::vector<std::string>& ExceptionLog() const { return m_log; }
    // Cabinets made and neither destroyed nor handed to a parent.
    int LiveCabinets() const { return m_liveCabinets; }

private:
    struct Server {
        std::string name;
        HFTServerProvideProc provide;
        HFTServerDestroyProc destroy;
        void* clientData;
        HFT table = nullptr;
        int provideCount = 0;
    };

    FakePluginCore();
    HFTServer NewServer(const char* name, HFTServerProvideProc provide, HFTServerDestroyProc destroy,
                        void* clientData);

    static HFT GetHFT(Atom name, ASUns32* version);
    static void RaiseError(ASErrorCode code, const char* file, int line, const char* function);
    static Atom AtomFromString(const char* text);
    static const char* AtomToString(Atom atom);
    static void WriteExceptionLog(const char* text);
    static HFTServer HFTProviderNew(const char* name, HFTServerProvideProc provide, HFTServerDestroyProc destroy,
                                    void* clientData);
    static HFT HFTNew(HFTServer server, ASInt32 slotCount);
    static void HFTDestroy(HFT table);
    static void HFTProviderDestroy(HFTServer server);
    static HFT ProvideEmpty(HFTServer server, void* clientData);

    std::vector<std::string> m_atoms;
    std::map<std::string, std::unique_ptr<Server>> m_servers;
    std::map<HFT, std::unique_ptr<HFTEntry[]>> m_tables;
    std::vector<std::string> m_lookups;
    std::vector<std::string> m_log;
    int m_liveCabinets = 0;
    std::vector<HFTEntry> m_core, m_as, m_asExtra;
    friend class FakeCabinet;
};
