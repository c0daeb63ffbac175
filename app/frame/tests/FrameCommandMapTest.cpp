// The main window's command map: which route each id reaches, and the rules that enable it.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "frame/CVxAVFrameCommandMap.h"
#include "model/CommandRoute.h"

namespace {

using R = CVxAVFrameRoute;

// Checks a command table in two ways: by looking rows up directly by id, and by installing the
// table on a router and sending commands and state queries through it. The class here is the
// receiving end: it logs execute and update calls with their route and id, and its public fields
// decide the document count, the handler's answer and the routes without work. The fixture wires a
// new router to a new recorder for each test, so the logs start empty and a test steers the rules
// by changing those fields between queries.
class RecordingTargets : public CVxAVFrameCommandTargets {
public:
    void ExecuteRoute(CVxAVFrameRoute route, const vx::fw::CommandEvent& event) override
    {
        executed.push_back({route, event.id});
    }
    void UpdateRoute(CVxAVFrameRoute route, vx::fw::CommandState& state) override
    {
        updated.push_back({route, state.Id()});
        state.Enable(handlerEnables);
    }
    int OpenDocumentCount() const override { return documents; }
    // The id is ignored, so a route is available or not as a whole. An empty set means that all
    // routes have their work.
    bool IsRouteAvailable(CVxAVFrameRoute route, int) const override { return !unavailable.count(route); }

    std::vector<std::pair<CVxAVFrameRoute, int>> executed, updated;
    int documents = 0;
    bool handlerEnables = true;
    std::set<CVxAVFrameRoute> unavailable;
};

struct RouteCase {
    int id;
    R route;
};

// The ids sit on both sides of a boundary: 23500 is still PanelLaunch while 23501 is already
// LeftPane, so a bound that is off by one shows up here. 32841 maps to Nothing although 32838 and
// 32843 are both TabGroup, so those ids cannot be treated as one plain range.
TEST(FrameCommandMap, EveryRangeEdgeReachesItsRoute)
{
    const RouteCase cases[] = {
        {21000, R::RibbonElement}, {21999, R::RibbonElement}, {22000, R::RibbonElement}, {22001, R::MenuItem},
        {23000, R::MenuItem},      {23401, R::PanelLaunch},   {23500, R::PanelLaunch},   {23501, R::LeftPane},
        {23550, R::LeftPane},      {23551, R::BottomPane},    {23600, R::BottomPane},    {23601, R::RightPane},
        {23650, R::RightPane},     {23701, R::PanelToolBar},  {24000, R::PanelToolBar},  {32882, R::ColorScheme},
        {32884, R::ColorScheme},   {32838, R::TabGroup},      {32843, R::TabGroup},      {32841, R::Nothing},
        {57600, R::NewDocument},   {327, R::BackstagePage},   {57672, R::BackstagePage}, {57607, R::Print},
        {33140, R::CloseOthers},   {33141, R::CloseAll},      {33093, R::Tool},          {33015, R::ZoomInOut},
        {32887, R::PageLayout},    {33024, R::FullScreen},    {33021, R::Fit},           {33067, R::Rotate},
        {32852, R::GoToPage},      {32856, R::GoToPage},      {32854, R::PageBox},       {32872, R::ZoomBox},
        {33048, R::ZoomTo},        {33060, R::ZoomTo},        {32867, R::ZoomStepIn},    {32869, R::ZoomStepOut},
        {33078, R::Search},        {57632, R::Edit},          {57642, R::Edit},          {33105, R::Edit},
        {57643, R::Undo},          {57644, R::Redo},          {120, R::InfoBar},         {33097, R::AccountNote},
    };
    for (const RouteCase& c : cases) {
        const CVxAVFrameCommandMap::Row* row = CVxAVFrameCommandMap::Find(c.id);
        // Fatal, because the next line reads through the pointer.
        ASSERT_NE(row, nullptr) << c.id;
        EXPECT_EQ(row->route, c.route) << c.id;
    }
    // Ids that must have no row, some directly beside a range: 20999 lies one below 21000, 24001
    // one above 24000.
    for (int id : {20999, 23001, 23300, 24001, 57645, 32849})
        EXPECT_EQ(CVxAVFrameCommandMap::Find(id), nullptr) << id;
    // 32849 only takes the fit commands' state.
    ASSERT_NE(CVxAVFrameCommandMap::Find(32849, true), nullptr);
    EXPECT_EQ(CVxAVFrameCommandMap::Find(32849, true)->route, R::Fit);
}

class FrameCommandRouting : public ::testing::Test {
protected:
    void SetUp() override { CVxAVFrameCommandMap::Install(router, targets); }
    // Builds a route with this one router for the query, so the answer comes from the targets'
    // fields as they stand at that moment.
    vx::fw::CommandState Query(int id) { return vx::fw::CommandRoute({&router}).Query(id); }

    // Declared before the router: members are destroyed in reverse order, so the targets outlive
    // the router they were installed on.
    RecordingTargets targets;
    vx::fw::CommandRouter router;
};

TEST_F(FrameCommandRouting, CommandsReachTheTargetsWithTheirRoute)
{
    EXPECT_TRUE(router.Execute({22000, vx::fw::CommandOrigin::Mouse}));
    EXPECT_TRUE(router.Execute({23500, vx::fw::CommandOrigin::Accelerator}));
    // Plain lookup finds no row for either id, so Execute returns false and neither may appear in
    // the log compared below.
    EXPECT_FALSE(router.Execute({32849}));
    EXPECT_FALSE(router.Execute({24001}));
    const std::vector<std::pair<R, int>> expected = {{R::RibbonElement, 22000}, {R::PanelLaunch, 23500}};
    EXPECT_EQ(targets.executed, expected);
}

TEST_F(FrameCommandRouting, RulesFollowTheDocumentsAndTheAvailableWork)
{
    // 35037 does nothing and is always enabled; 354 wants a document, 33141 two of them.
    EXPECT_TRUE(Query(35037).IsEnabled());
    EXPECT_FALSE(Query(354).IsEnabled());
    EXPECT_FALSE(Query(33141).IsEnabled());
    targets.documents = 1;
    EXPECT_TRUE(Query(354).IsEnabled());
    EXPECT_FALSE(Query(33141).IsEnabled());
    targets.documents = 2;
    EXPECT_TRUE(Query(33141).IsEnabled());

    // Handler rows ask the route; the answer stands unless the route's work is missing.
    targets.handlerEnables = false;
    EXPECT_FALSE(Query(57643).IsEnabled());
    targets.handlerEnables = true;
    EXPECT_TRUE(Query(57643).IsEnabled());
    targets.unavailable = {R::Undo, R::InfoBar};
    EXPECT_FALSE(Query(57643).IsEnabled());
    EXPECT_FALSE(Query(120).IsEnabled()) << "an always-enabled command whose work is missing";
    // Three entries for the four kinds of state tried: the third query of 57643 reaches the
    // handler even though Undo is unavailable, and the answer is overruled afterwards. The ids
    // 35037, 354, 33141 and 120 leave no entry, since their rules are settled without the handler.
    const std::vector<std::pair<R, int>> updated = {{R::Undo, 57643}, {R::Undo, 57643}, {R::Undo, 57643}};
    EXPECT_EQ(targets.updated, updated);
}

}  // namespace
