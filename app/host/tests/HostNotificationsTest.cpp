// The notification table: order, duplicates, guarded handlers, delivered range and changes
// made by handlers while a broadcast runs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/CVxAVNotificationManagement.h"
#include "host/HostApplication.h"
#include "HostCore.h"
#include "VxErrors.h"
#include "VxRaise.h"
#include "tables/AVNotifications.h"

namespace {

// Handlers are stored in one table by selector, and a broadcast calls those of its selector in
// order of registration, passing the event's arguments and then each handler's client data. The
// handlers here write their name and arguments into gCalls as plain numbers, so that one
// comparison fits handlers of different shapes. Client data is the handler's name, which also
// makes registrations of one procedure distinct. The tests go on from order and keys to errors,
// argument shapes, undelivered selectors and changes during a broadcast, and end with the
// application's own wrapper.
struct Call {
    std::string handler;
    std::vector<intptr_t> arguments;
};

std::vector<Call> gCalls;

// The table stores handlers of different signatures under one type. The cast is sound only if the
// broadcast calls the handler with its real signature, so a handler must be registered for a
// selector of its own shape.
AVNotificationProc Generic(auto proc)
{
    return reinterpret_cast<AVNotificationProc>(proc);
}

// Removes const just to fit the client data's type; the handlers only read the text.
void* Name(const char* name)
{
    return const_cast<char*>(name);
}

void OnDoc(AVDoc doc, void* name)
{
    gCalls.push_back({static_cast<const char*>(name), {reinterpret_cast<intptr_t>(doc)}});
}

void OnPreference(const char* cabinet, const char* key, void* name)
{
    // The addresses are recorded, not the texts, so the test can tell that the very same pointers
    // came through.
    gCalls.push_back({static_cast<const char*>(name), {reinterpret_cast<intptr_t>(cabinet), reinterpret_cast<intptr_t>(key)}});
    // Raises after the call has been recorded, so the failing handler still appears in the list.
    if (std::string(static_cast<const char*>(name)) == "raising") vx::RaiseThroughCore(kVxErrGeneral, __FILE__, __LINE__, __func__);
}

void OnPageViewChanged(AVPageView pageView, ASInt32 flags, void* name)
{
    gCalls.push_back({static_cast<const char*>(name), {reinterpret_cast<intptr_t>(pageView), flags}});
}

void OnToolChanged(AVDoc doc, AVTool previous, AVTool next, void* name)
{
    gCalls.push_back({static_cast<const char*>(name),
                      {reinterpret_cast<intptr_t>(doc), reinterpret_cast<intptr_t>(previous), reinterpret_cast<intptr_t>(next)}});
}

void OnNone(void* name)
{
    gCalls.push_back({static_cast<const char*>(name), {}});
}

std::vector<std::string> HandlerNames()
{
    std::vector<std::string> names;
    for (const Call& c : gCalls) names.push_back(c.handler);
    return names;
}

class Notifications : public ::testing::Test {
protected:
    void SetUp() override
    {
        gCalls.clear();
        core.Reset();
    }

    HostCore& core = HostCore::Started();
    // A new table for each test, so no registration is carried over to the next.
    CVxNotificationManagement table;
};

TEST_F(Notifications, HandlersRunOldestFirstWithTheDocumentThenTheirClientData)
{
    for (const char* name : {"A", "B", "C"})
        table.CreateNotification(AVDocClosed_Selector, nullptr, Generic(&OnDoc), Name(name));
    // Not a real document; the handlers treat it as a number and do not follow it.
    auto* doc = reinterpret_cast<AVDoc>(0x1234);
    EXPECT_EQ(table.BroadcastNotification(AVDocClosed_Selector, doc), 1);
    EXPECT_EQ(HandlerNames(), (std::vector<std::string>{"A", "B", "C"}));
    for (const Call& c : gCalls) EXPECT_EQ(c.arguments, std::vector<intptr_t>{0x1234});
}

TEST_F(Notifications, RegistrationsAreKeyedByOwnerProcedureAndClientData)
{
    int owner = 0;
    table.CreateNotification(1008, &owner, Generic(&OnDoc), Name("A"));
    // Owner, procedure and client data are all the same as in the line before, so it is refused.
    // Changing the client data or the owner, as the next two lines do, makes a new registration;
    // code 0 means nothing was raised.
    EXPECT_EQ(RaisedCode([&] { table.CreateNotification(1008, &owner, Generic(&OnDoc), Name("A")); }), kVxErrGeneral);
    EXPECT_EQ(RaisedCode([&] { table.CreateNotification(1008, &owner, Generic(&OnDoc), Name("B")); }), 0);
    EXPECT_EQ(RaisedCode([&] { table.CreateNotification(1008, nullptr, Generic(&OnDoc), Name("A")); }), 0);

    // The procedure differs here and the selector in the next line; a removal that matches no
    // registration raises instead of passing quietly.
    EXPECT_EQ(RaisedCode([&] { table.DestroyNotification(1008, &owner, Generic(&OnNone), Name("A")); }), kVxErrGeneral);
    EXPECT_EQ(RaisedCode([&] { table.DestroyNotification(1009, &owner, Generic(&OnDoc), Name("A")); }), kVxErrGeneral);
    EXPECT_EQ(table.DestroyNotification(1008, &owner, Generic(&OnDoc), Name("A")), 1);
    table.BroadcastNotification(1008, nullptr);
    // Of A and B with the owner and A without one, the first is gone. The A that still answers is
    // the one with the null owner.
    EXPECT_EQ(HandlerNames(), (std::vector<std::string>{"B", "A"}));
}

TEST_F(Notifications, SelectorsOutsideTheTableRaise)
{
    // One selector past the end of the table and one before its start; registering and
    // broadcasting both refuse them.
    for (ASInt32 selector : {1123, -1}) {
        EXPECT_EQ(RaisedCode([&] { table.CreateNotification(selector, nullptr, Generic(&OnNone), nullptr); }),
                  kVxErrGeneral);
        EXPECT_EQ(RaisedCode([&] { table.BroadcastNotification(selector); }), kVxErrGeneral);
    }
}

TEST_F(Notifications, ARaisingHandlerIsLoggedAndTheOthersGetTheSameArguments)
{
    for (const char* name : {"first", "raising", "last"})
        table.CreateNotification(AVAppPreferenceChanged_Selector, nullptr, Generic(&OnPreference), Name(name));
    const char* cabinet = "kPreferences";
    const char* key = "kPrefFormsHighlightFormFields";
    // A handler's failure does not change the result: the broadcast still gives 1 and goes on to
    // the last handler.
    EXPECT_EQ(table.BroadcastNotification(AVAppPreferenceChanged_Selector, cabinet, key), 1);
    ASSERT_EQ(HandlerNames(), (std::vector<std::string>{"first", "raising", "last"}));
    for (const Call& c : gCalls)
        EXPECT_EQ(c.arguments, (std::vector<intptr_t>{reinterpret_cast<intptr_t>(cabinet), reinterpret_cast<intptr_t>(key)}));
    // One raise leaves one log line, which has to carry the error code and name the method that
    // caught it.
    ASSERT_EQ(core.log.size(), 1u);
    EXPECT_NE(core.log[0].find("Exception handled: 0x40000001"), std::string::npos);
    EXPECT_NE(core.log[0].find("CVxNotificationManagement::BroadcastNotification"), std::string::npos);
}

TEST_F(Notifications, EachShapeReachesItsHandlers)
{
    auto* pageView = reinterpret_cast<AVPageView>(0x77);
    auto* doc = reinterpret_cast<AVDoc>(0x55);
    auto* previous = reinterpret_cast<AVTool>(0x66);
    table.CreateNotification(AVPageViewChanged_Selector, nullptr, Generic(&OnPageViewChanged), Name("changed"));
    table.CreateNotification(AVDocActiveToolChanged_Selector, nullptr, Generic(&OnToolChanged), Name("tool"));
    table.CreateNotification(AVAppInitialized_Selector, nullptr, Generic(&OnNone), Name("init"));
    // The flags are passed as a 16-bit value but taken by the handler as a 32-bit one, so they
    // must arrive widened and still equal to 15.
    table.BroadcastNotification(AVPageViewChanged_Selector, pageView, static_cast<ASInt16>(15));
    // The null tool must arrive as a real third argument, recorded as 0, and not be left out.
    table.BroadcastNotification(AVDocActiveToolChanged_Selector, doc, previous, nullptr);
    table.BroadcastNotification(AVAppInitialized_Selector);
    ASSERT_EQ(gCalls.size(), 3u);
    EXPECT_EQ(gCalls[0].arguments, (std::vector<intptr_t>{0x77, 15}));
    EXPECT_EQ(gCalls[1].arguments, (std::vector<intptr_t>{0x55, 0x66, 0}));
    EXPECT_TRUE(gCalls[2].arguments.empty());
}

TEST_F(Notifications, SelectorsAboveTheDeliveredRangeAreHeldButNeverDelivered)
{
    table.CreateNotification(1050, nullptr, Generic(&OnNone), Name("held"));
    table.CreateNotification(1040, nullptr, Generic(&OnNone), Name("held"));
    // The result 1 says that the broadcast was accepted, not that a handler ran.
    EXPECT_EQ(table.BroadcastNotification(1050), 1);
    EXPECT_EQ(table.BroadcastNotification(1040), 1);
    EXPECT_TRUE(gCalls.empty());
}

// A handler that changes the registrations of the selector it is called for.
CVxNotificationManagement* gTable = nullptr;

void Newcomer(void* name)
{
    OnNone(name);
}

// Makes three changes within one call: it adds a handler, removes one whose turn is still to come
// and removes itself while it is running.
void Changer(void* name)
{
    OnNone(name);
    gTable->CreateNotification(AVAppInitialized_Selector, nullptr, Generic(&Newcomer), Name("new"));
    gTable->DestroyNotification(AVAppInitialized_Selector, nullptr, Generic(&OnNone), Name("C"));
    gTable->DestroyNotification(AVAppInitialized_Selector, nullptr, Generic(&Changer), name);
}

TEST_F(Notifications, ABroadcastWalksTheHandlersRegisteredWhenItBegan)
{
    gTable = &table;
    table.CreateNotification(AVAppInitialized_Selector, nullptr, Generic(&OnNone), Name("A"));
    table.CreateNotification(AVAppInitialized_Selector, nullptr, Generic(&Changer), Name("changer"));
    table.CreateNotification(AVAppInitialized_Selector, nullptr, Generic(&OnNone), Name("B"));
    table.CreateNotification(AVAppInitialized_Selector, nullptr, Generic(&OnNone), Name("C"));
    // A runs, then the changer adds "new" and removes C and itself, then B runs. The walk has to
    // cope with its list changing underneath it.
    table.BroadcastNotification(AVAppInitialized_Selector);
    // The newcomer waits for the next broadcast; the removed C is not called; nobody runs twice.
    EXPECT_EQ(HandlerNames(), (std::vector<std::string>{"A", "changer", "B"}));

    gCalls.clear();
    table.BroadcastNotification(AVAppInitialized_Selector);
    // What remains registered is A and B, with the newcomer at the end because it was added last.
    EXPECT_EQ(HandlerNames(), (std::vector<std::string>{"A", "B", "new"}));
}

TEST_F(Notifications, TheApplicationsBroadcastLogsAFailureAndGivesZero)
{
    HostApplication& app = TheHostApplication();
    // The table raises for this selector, as tested above; the application's method catches that,
    // logs it under its own name and returns 0.
    EXPECT_EQ(app.BroadcastNotification(1123), 0);
    ASSERT_EQ(core.log.size(), 1u);
    EXPECT_NE(core.log[0].find("CVxAVApp::BroadcastNotification"), std::string::npos);
    // A selector that is held but not delivered is no failure, so the wrapper passes on the
    // table's 1.
    EXPECT_EQ(app.BroadcastNotification(1050), 1);
}

}  // namespace
