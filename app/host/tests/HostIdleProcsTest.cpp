// Idle procedures: driven by the main window's timers, served from the idle handler, one pending
// tick at a time, never while a mouse button is down; a timer whose tick waits rests.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "host/CVxAVIdleProcs.h"
#include "FakeTimerSource.h"
#include "host/HostApplication.h"
#include "HostCore.h"
#include "VxTableCells.h"
#include "tables/ZevaDoriEntries.h"

namespace {

// A registered idle procedure owns a timer in the timer source: OnTimer notes which timer ticked
// and OnIdle later runs the procedure that belongs to it. The tests play both parts by hand, with
// FakeTimerSource in place of the main window, its map of running timers open to inspection and
// its mouse button settable. Record appends its client data to gRuns, so the order and number of
// runs can be compared as a list of strings. The last two tests cover an object without a timer
// source and the host table entries that lead to the application's own object.
std::vector<std::string> gRuns;

// The client data must point to a terminated string, since it is turned into a std::string without
// a null check.
void Record(void* clientData)
{
    gRuns.push_back(static_cast<const char*>(clientData));
}

// Public so that a table of cases can act on it.
class IdleProcsTest : public ::testing::Test {
public:
    void SetUp() override
    {
        gRuns.clear();
        // The source has to be in place before the procedures are registered, because a timer can
        // be started only when there is a source to start it in.
        procs.SetTimerSource(&source);
        procs.Register(&Record, fast, 100);
        procs.Register(&Record, slow, 1000);
    }

    // The id is looked up anew at each call, and a period without a running timer gives 0. A test
    // that stops a timer therefore saves its id first.
    std::uintptr_t Fast() const { return source.IdWithPeriod(100); }
    std::uintptr_t Slow() const { return source.IdWithPeriod(1000); }

    char fast[5] = "fast";
    char slow[5] = "slow";
    FakeTimerSource source;
    // Declared after source, so it is destroyed before the source it points to.
    CVxAVIdleProcs procs;
};

TEST_F(IdleProcsTest, EachTickRunsItsOwnProcedureOnceAtTheNextIdle)
{
    ASSERT_EQ(source.periods.size(), 2u);
    ASSERT_NE(Fast(), Slow());
    procs.OnTimer(Slow());
    procs.OnIdle();
    // Nothing is pending any more, so this second idle adds no run; otherwise "slow" would be
    // listed twice.
    procs.OnIdle();
    procs.OnTimer(Fast());
    procs.OnIdle();
    EXPECT_EQ(gRuns, (std::vector<std::string>{"slow", "fast"}));
}

TEST_F(IdleProcsTest, TicksThatDoNotSurviveRunNothing)
{
    struct Case {
        const char* name;
        void (*act)(IdleProcsTest& t);
        std::vector<std::string> runs;
    };
    const Case cases[] = {
        {"a later tick replaces a pending one",
         [](IdleProcsTest& t) { t.procs.OnTimer(t.Fast()), t.procs.OnTimer(t.Slow()); }, {"slow"}},
        {"a tick while a button is down is not kept",
         [](IdleProcsTest& t) { t.source.mouseDown = true, t.procs.OnTimer(t.Fast()), t.source.mouseDown = false; }, {}},
        {"a pending tick is dropped when a button is down at idle time",
         [](IdleProcsTest& t) { t.procs.OnTimer(t.Fast()), t.source.mouseDown = true; }, {}},
        {"another timer of the frame matches no procedure", [](IdleProcsTest& t) { t.procs.OnTimer(7); }, {}},
        {"cleared before the main loop", [](IdleProcsTest& t) { t.procs.OnTimer(t.Fast()), t.procs.ClearPending(); }, {}},
    };
    for (const Case& c : cases) {
        gRuns.clear();
        c.act(*this);
        procs.OnIdle();
        // With the button up again, a tick that the first idle had merely put off would run at the
        // second and spoil the comparison.
        source.mouseDown = false;
        procs.OnIdle();
        EXPECT_EQ(gRuns, c.runs) << c.name;
    }
}

// A modal loop runs no idle procedure: a short period must not keep waking the program meanwhile.
TEST_F(IdleProcsTest, ATimerWhoseTickWaitsUnservedRestsUntilTheMainLoopIsIdle)
{
    const std::uintptr_t fastId = Fast();
    const std::uintptr_t slowId = Slow();
    procs.OnTimer(fastId);
    // The first tick is still waiting when this one comes, which is what stops the fast timer; the
    // slow one has no waiting tick and goes on.
    procs.OnTimer(fastId);
    EXPECT_EQ(source.periods.count(fastId), 0u);
    EXPECT_EQ(source.periods.count(slowId), 1u);
    procs.OnIdle();
    EXPECT_EQ(gRuns, std::vector<std::string>{"fast"});
    // Serving the tick starts the timer again under its old id and with its old period of 100.
    EXPECT_EQ(source.periods[fastId], 100);

    procs.OnTimer(slowId);
    procs.OnTimer(slowId);
    // The slow timer is resting with a tick pending at this point, so the idle that follows must
    // neither run the removed procedure nor start its timer again.
    procs.Unregister(&Record, slow);
    procs.OnIdle();
    EXPECT_EQ(source.periods.count(slowId), 0u) << "an unregistered procedure's timer stays stopped";
}

TEST_F(IdleProcsTest, UnregisteringNeedsTheProcedureAndItsClientData)
{
    const std::uintptr_t fastId = Fast();
    // Both records use Record, but neither has null client data, so no record matches and the two
    // timers stay.
    procs.Unregister(&Record, nullptr);
    EXPECT_EQ(source.periods.size(), 2u);
    procs.Unregister(&Record, fast);
    EXPECT_EQ(source.periods.count(fastId), 0u);
    // A tick for a timer that was just stopped can still come in; its id now belongs to no record
    // and is ignored.
    procs.OnTimer(fastId);
    procs.OnIdle();
    EXPECT_TRUE(gRuns.empty());
}

// A procedure receives nothing but its client data, so one that wants to unregister needs the
// object from here. It is valid only while the test that sets it runs.
CVxAVIdleProcs* gProcs = nullptr;

// Its record goes away while OnIdle is still in the call, so the loop must not depend on that
// record afterwards.
void UnregisterItself(void* clientData)
{
    gRuns.push_back("once");
    gProcs->Unregister(&UnregisterItself, clientData);
}

void Raise(void*)
{
    // An int is caught by no handler written for a class type, so OnIdle has to stop exceptions of
    // other kinds as well.
    throw 0;
}

TEST_F(IdleProcsTest, AProcedureMayUnregisterItselfAndOneThatRaisesDoesNotStopTheLoop)
{
    gProcs = &procs;
    procs.Register(&UnregisterItself, nullptr, 50);
    procs.Register(&Raise, nullptr, 60);
    procs.OnTimer(source.IdWithPeriod(50));
    procs.OnIdle();
    EXPECT_EQ(source.IdWithPeriod(50), 0u);
    procs.OnTimer(source.IdWithPeriod(60));
    EXPECT_NO_THROW(procs.OnIdle());
    EXPECT_EQ(gRuns, std::vector<std::string>{"once"});
}

TEST(IdleProcsWithoutWindow, RecordsAreKeptWithoutTimersAndFreedAtExit)
{
    CVxAVIdleProcs procs;
    char data[2] = "x";
    procs.Register(&Record, data, 100);
    FakeTimerSource source;
    procs.SetTimerSource(&source);
    procs.Unregister(&Record, data);
    EXPECT_TRUE(source.periods.empty());
    procs.Register(&Record, data, 100);
    // With the source taken away, FreeAll has nothing to stop the timer with. The later Unregister
    // finds no record, so the one timer started above is still in the source at the end.
    procs.SetTimerSource(nullptr);
    procs.FreeAll();
    procs.SetTimerSource(&source);
    procs.Unregister(&Record, data);
    EXPECT_EQ(source.periods.size(), 1u) << "a freed record's timer is left to the window";
}

TEST(IdleProcEntries, PlugInsRegisterAndUnregisterThroughTheHostTable)
{
    HostCore::Started().Reset();
    FakeTimerSource source;
    CVxAVIdleProcs& procs = TheHostApplication().idleProcs;
    procs.SetTimerSource(&source);
    char data[6] = "entry";
    gRuns.clear();

    VX_ENTRY(gZevaDoriHFT, AVAppRegisterIdleProc_Internal)(&Record, data, 250);
    procs.OnTimer(source.IdWithPeriod(250));
    procs.OnIdle();
    VX_ENTRY(gZevaDoriHFT, AVAppUnregisterIdleProc_Internal)(&Record, data);

    EXPECT_EQ(gRuns, std::vector<std::string>{"entry"});
    EXPECT_TRUE(source.periods.empty());
    // The application's object outlives this test, while the source is a local; left in place, the
    // pointer would dangle.
    procs.SetTimerSource(nullptr);
}

}  // namespace
