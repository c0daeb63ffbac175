/*
 * Tests how a command id finds its handler: in one CommandRouter by single id or range, then along
 * a CommandRoute that asks several routers in order. It also tests the state queries that follow
 * the same route, and EventGuard, which turns an exception from a handler into log text and a
 * false result. The handlers mostly just record that they ran, and the tests compare that record
 * with the expected one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/CommandRoute.h"
#include "model/EventGuard.h"

using namespace vx::fw;

namespace {

// The frame's id ranges: the handler a command reaches is named by the range it falls in.
struct RangeCase {
    int id;
    // An empty string means that no handler may take the id.
    const char* handler;
};

class FrameRanges : public ::testing::Test {
protected:
    void SetUp() override
    {
        AddRange(21000, 22000, "runtime");
        AddRange(22001, 23000, "menu");
        AddRange(23401, 23500, "launch");
        AddRange(23501, 23650, "pane");
        AddRange(23701, 24000, "panel");
        frame.On(57607, [this](const CommandEvent&) { reached = "print"; });
    }
    void AddRange(int first, int last, const char* name)
    {
        // The handler keeps the bare pointer, which stays valid because the names passed in are
        // string literals.
        frame.OnRange(first, last, [this, name](const CommandEvent&) { reached = name; });
    }
    CommandRouter frame;
    std::string reached;
};

TEST_F(FrameRanges, IdsAtRangeEdgesReachTheirHandler)
{
    // Both ends of each range belong to it: 22000 is still "runtime" and 22001 already "menu". The
    // ids with an empty name lie in gaps or just outside the ranges.
    const RangeCase cases[] = {{21000, "runtime"}, {22000, "runtime"}, {22001, "menu"},  {23000, "menu"},
                               {23401, "launch"},  {23500, "launch"},  {23501, "pane"},  {23650, "pane"},
                               {23701, "panel"},   {24000, "panel"},   {57607, "print"}, {20999, ""},
                               {23001, ""},        {23400, ""},        {23700, ""},      {24001, ""}};
    for (const RangeCase& c : cases) {
        // An unhandled command writes nothing, so the name from the case before would otherwise
        // remain.
        reached.clear();
        bool handled = frame.Execute({c.id, CommandOrigin::Mouse});
        EXPECT_EQ(reached, c.handler) << c.id;
        // The first character is zero just for the empty name, so Execute must return true exactly
        // when a handler is expected.
        EXPECT_EQ(handled, *c.handler != 0) << c.id;
    }
}

TEST(CommandRouter, FirstEntryWinsAndRemoveDropsOnlyTheSingleId)
{
    CommandRouter router;
    std::vector<int> calls;
    router.On(5, [&](const CommandEvent&) { calls.push_back(1); });
    router.OnRange(1, 10, [&](const CommandEvent&) { calls.push_back(2); });
    router.Execute({5});
    router.Remove(5);
    router.Execute({5});
    // Id 5 matches both entries and the earlier one runs. Remove(5) takes the single entry but
    // leaves the range 1 to 10, which gets the second call.
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
}

TEST(CommandRouter, EventCarriesOriginAndNotification)
{
    CommandRouter router;
    CommandEvent seen;
    router.On(33074, [&](const CommandEvent& e) { seen = e; });
    int control = 0;
    router.Execute({33074, CommandOrigin::Control, 0x300, &control});
    EXPECT_EQ(seen.origin, CommandOrigin::Control);
    EXPECT_EQ(seen.notifyCode, 0x300);
    EXPECT_EQ(seen.control, &control);
}

class Chain : public ::testing::Test {
protected:
    CommandRouter view, document, frame;
    // The order is the order of asking. The null stands for an absent target, which the route has
    // to pass over to reach the frame.
    CommandRoute Route() const { return CommandRoute({&view, &document, nullptr, &frame}); }
};

TEST_F(Chain, CommandGoesToTheFirstTargetThatHandlesIt)
{
    std::string reached;
    frame.On(7, [&](const CommandEvent&) { reached = "frame"; });
    document.On(7, [&](const CommandEvent&) { reached = "document"; });
    EXPECT_TRUE(Route().Execute({7}));
    EXPECT_EQ(reached, "document");
    // No router knows 8, so the route reports it as unhandled.
    EXPECT_FALSE(Route().Execute({8}));
}

TEST_F(Chain, UpdateRules)
{
    frame.On(1, [](const CommandEvent&) {});                       // handler only: enabled
    frame.On(2, [](const CommandEvent&) {});
    // The view is asked before the frame, so its rule disables command 2 although the frame could
    // handle it.
    view.OnUpdate(2, [](CommandState& s) { s.Enable(false); });    // view's update rule decides
    document.OnUpdate(3, [](CommandState& s) {                     // sets check and text only
        s.SetCheck();
        s.SetText(L"Zoom 100%");
    });
    CommandRoute route = Route();

    EXPECT_TRUE(route.Query(1).IsEnabled());
    EXPECT_FALSE(route.Query(2).IsEnabled());
    CommandState third = route.Query(3);
    // No router handles command 3, yet it is enabled: an update rule that does not touch the
    // enabled state leaves it on.
    EXPECT_TRUE(third.IsEnabled());
    EXPECT_EQ(third.GetCheck(), CommandState::Checked);
    EXPECT_EQ(third.GetText(), L"Zoom 100%");
    CommandState unknown = route.Query(4);
    EXPECT_FALSE(unknown.IsEnabled());
    // With neither handler nor rule the check is unset, which differs from being set to unchecked.
    EXPECT_FALSE(unknown.GetCheck().has_value());
}

// The sink is a plain function that can carry no state of its own, so the text is gathered in a
// global.
std::string g_log;
void Collect(const char* text) { g_log += text; }

TEST(EventGuard, LogsAndSwallowsWhatAHandlerThrows)
{
    g_log.clear();
    vx::ExceptionLogSink() = Collect;
    CommandRouter router;
    // Two kinds of exception: the library's own is logged with its code, a standard one as
    // "system".
    router.On(1, [](const CommandEvent&) { CVxException::Throw(0x40000003); });
    router.On(2, [](const CommandEvent&) { throw std::runtime_error("x"); });

    EXPECT_FALSE(EventGuard::Run("model\\Test", [&] { router.Execute({1}); }));
    EXPECT_NE(g_log.find("Exception handled: 0x40000003"), std::string::npos);
    EXPECT_NE(g_log.find("File: model\\Test"), std::string::npos);
    EXPECT_FALSE(EventGuard::Run("model\\Test", [&] { router.Execute({2}); }));
    EXPECT_NE(g_log.find("Exception handled: system"), std::string::npos);
    EXPECT_TRUE(EventGuard::Run("model\\Test", [] {}));
    // The sink is shared beyond this test, so it is reset to keep later ones from writing to
    // g_log.
    vx::ExceptionLogSink() = nullptr;
}

}  // namespace
