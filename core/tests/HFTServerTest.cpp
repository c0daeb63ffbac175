/*
 * Checks servers that supply function tables by name, from their creation through lookup and
 * replaced entries to their destruction. The fixture creates one server whose callbacks receive a
 * PluginServer as client data and record there what the core asked of them. The table is made by
 * Provide at the first lookup, later lookups return the same one, and Destroy frees it when the
 * server goes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CVxException.h"
#include "CoreSession.h"
#include "VxErrors.h"
#include "tables/ASTable.h"
#include "tables/CoreTable.h"

namespace {
// What a plug-in's server does, recorded for the test.
struct PluginServer {
    // Set by the fixture before it creates the server, because the callbacks reach the core only
    // through this pointer and session.
    HFTCell* as = nullptr;
    int provided = 0;
    std::vector<std::string> destroyedNames;
    HFT table = nullptr;
    CoreSession* session = nullptr;
};

int EntryOne() { return 1; }
int EntryTwo() { return 2; }

HFT Provide(HFTServer server, void* clientData)
{
    auto& plugin = *static_cast<PluginServer*>(clientData);
    ++plugin.provided;
    // Four slots, of which only slot 1 gets an entry. The tests rely on slots 0 and 3 staying null
    // and on 4 being out of range.
    plugin.table = VX_ENTRY(*plugin.as, AS_HFTNew)(server, 4);
    plugin.table[1] = reinterpret_cast<HFTEntry>(&EntryOne);
    return plugin.table;
}

void Destroy(HFTServer server, void* clientData)
{
    auto& plugin = *static_cast<PluginServer*>(clientData);
    // The server still answers for its name during this callback; it is forgotten afterwards.
    Atom name = VX_ENTRY(*plugin.as, AS_HFTProviderGetName)(server);
    plugin.destroyedNames.push_back(VX_ENTRY(plugin.session->core, Core_AtomToString)(name));
    VX_ENTRY(*plugin.as, AS_HFTDestroy)(plugin.table);
}
}  // namespace

class HFTServers : public ::testing::Test {
protected:
    void SetUp() override
    {
        plugin.as = &session.as;
        plugin.session = &session;
        server = VX_ENTRY(session.as, AS_HFTProviderNew)("WebDav", &Provide, &Destroy, &plugin);
        ASSERT_NE(server, nullptr);
    }

    CoreSession session;
    PluginServer plugin;
    HFTServer server = nullptr;
};

TEST_F(HFTServers, ProvideRunsOnceOnTheFirstLookup)
{
    EXPECT_EQ(plugin.provided, 0);
    HFTCell first = session.Lookup("WebDav");
    HFTCell second = session.Lookup("WebDav");
    EXPECT_EQ(plugin.provided, 1);
    ASSERT_NE(first.table, nullptr);
    EXPECT_EQ(second.table, first.table);
    EXPECT_EQ(first.version, 0x60000u);
    EXPECT_EQ(first.table[0], nullptr);
    EXPECT_EQ(first.table[3], nullptr);
    EXPECT_EQ(session.AtomOf("WebDav"), VX_ENTRY(session.as, AS_HFTProviderGetName)(server));
}

TEST_F(HFTServers, ASecondServerOfTheSameNameIsRefused)
{
    EXPECT_EQ(VX_ENTRY(session.as, AS_HFTProviderNew)("WebDav", &Provide, &Destroy, &plugin), nullptr);
}

TEST_F(HFTServers, ReplacedEntryIsSeenThroughAHeldPointer)
{
    HFT held = session.Lookup("WebDav").table;
    // The entry changes inside the existing table, so code that kept the table pointer calls the
    // new procedure without another lookup.
    VX_ENTRY(session.as, AS_HFTReplaceEntry)(held, 1, reinterpret_cast<HFTEntry>(&EntryTwo), 0);
    EXPECT_EQ(reinterpret_cast<int (*)()>(held[1])(), 2);
    EXPECT_EQ(session.Lookup("WebDav").table, held);

    // Slot 0 cannot be replaced, 4 is one past the end of the four slots and -1 lies before them.
    for (ASInt32 slot : {0, 4, -1})
        EXPECT_EQ(RaisedCode([&] {
                      VX_ENTRY(session.as, AS_HFTReplaceEntry)(held, slot, reinterpret_cast<HFTEntry>(&EntryOne), 0);
                  }),
                  kVxErrBadParameter)
            << "slot " << slot;
}

TEST_F(HFTServers, ProviderDestroyCallsDestroyWithTheNameAndForgetsTheServer)
{
    // Makes Provide run, so that plugin.table is set by the time Destroy passes it to
    // AS_HFTDestroy.
    session.Lookup("WebDav");
    VX_ENTRY(session.as, AS_HFTProviderDestroy)(server);
    EXPECT_EQ(plugin.destroyedNames, std::vector<std::string>{"WebDav"});
    HFTCell after = session.Lookup("WebDav");
    EXPECT_EQ(after.table, nullptr);
    EXPECT_EQ(after.version, 0u);
    // The name is free again, whereas a second server was refused while the first one existed.
    EXPECT_NE(VX_ENTRY(session.as, AS_HFTProviderNew)("WebDav", &Provide, &Destroy, &plugin), nullptr);
}

TEST_F(HFTServers, ProviderThatLooksItselfUpGetsNoTableInsteadOfRecursing)
{
    // Only a lambda without captures converts to a plain function pointer, so the session is
    // reached through a static that is set on each run.
    static CoreSession* current;
    current = &session;
    auto selfLookup = [](HFTServer, void*) -> HFT { return current->Lookup("Loop").table; };
    VX_ENTRY(session.as, AS_HFTProviderNew)("Loop", selfLookup, nullptr, nullptr);
    // The inner lookup comes while the provider is still running and gets null. The provider
    // returns that null, so the outer lookup has no table either.
    EXPECT_EQ(session.Lookup("Loop").table, nullptr);
}

TEST_F(HFTServers, ServerIsForgottenEvenWhenItsDestroyProcedureRaises)
{
    auto raising = [](HFTServer, void*) { CVxException::Throw(kVxErrGeneral); };
    HFTServer other = VX_ENTRY(session.as, AS_HFTProviderNew)("Evernote", &Provide, raising, &plugin);
    EXPECT_EQ(RaisedCode([&] { VX_ENTRY(session.as, AS_HFTProviderDestroy)(other); }), kVxErrGeneral);
    EXPECT_EQ(session.Lookup("Evernote").table, nullptr);
    // The error from the callback does not keep the server alive: its name finds nothing and its
    // handle is no longer accepted.
    EXPECT_EQ(RaisedCode([&] { VX_ENTRY(session.as, AS_HFTProviderGetName)(other); }), kVxErrBadParameter);
}
