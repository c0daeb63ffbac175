// The tool, annotation-handler, selection-server and action-handler registries and the
// page-view hook lists, with each one's rule for a second registration of a type.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "host/CVxAVActionHandlerRegistry.h"
#include "host/CVxAVAnnotHandlerRegistry.h"
#include "host/CVxAVPageViewHooks.h"
#include "host/CVxAVSelectionServerRegistry.h"
#include "host/CVxAVToolRegistry.h"
#include "HostCore.h"
#include "VxErrors.h"
#include "VxRaise.h"

namespace {

// Records whose type is kept beside them.
struct TypedTool {
    // The record has to stay the first member: ToolType receives a pointer to it and casts that
    // pointer back to the whole TypedTool to reach the type behind it.
    AVToolRecord record;
    Atom type;
};

// ToolExit appends here and the tests compare the whole sequence, so SetUp has to empty it before
// each test.
std::vector<std::string> gExits;

Atom ToolType(AVTool tool)
{
    return reinterpret_cast<TypedTool*>(tool)->type;
}

// Logs the type number, with an apostrophe when cursor is not zero. That tells two tools of one
// type apart: MakeTool(1) logs "1" and MakeTool(1, 1) logs "1'".
void ToolExit(AVTool tool)
{
    gExits.push_back(std::to_string(ToolType(tool)) + (tool->cursor ? "'" : ""));
}

// The registry hands back the very address it was given, so keep the result in a named variable
// for as long as a registry may use its record.
TypedTool MakeTool(Atom type, int mark = 0)
{
    TypedTool tool{{}, type};
    tool.record.GetType = &ToolType;
    tool.record.Exit = &ToolExit;
    tool.record.cursor = mark;
    return tool;
}

class Registries : public ::testing::Test {
protected:
    void SetUp() override
    {
        gExits.clear();
        // The tests compare absolute values such as one log entry or no live blocks, and the core
        // is shared through HostCore::Started(), so each test has to begin from a reset core.
        core.Reset();
    }
    HostCore& core = HostCore::Started();
};

TEST_F(Registries, MalformedToolsAreRefusedAndLeaveTheListAsItWas)
{
    CVxAVToolRegistry tools;
    TypedTool hand = MakeTool(1);
    tools.RegisterTool(&hand.record);
    TypedTool shortRecord = MakeTool(2);
    // Each bad record breaks a single rule: this one has its GetType but states a size four bytes
    // short, the next has its full size but no GetType.
    shortRecord.record.size = sizeof(AVToolRecord) - 4;
    TypedTool noType = MakeTool(3);
    noType.record.GetType = nullptr;
    // The cast gives the braced list a single element type; a bare nullptr beside record pointers
    // would leave the type of the list undeducible.
    for (AVTool bad : {static_cast<AVTool>(nullptr), &shortRecord.record, &noType.record})
        EXPECT_EQ(RaisedCode([&] { tools.RegisterTool(bad); }), kVxErrBadRecord);
    EXPECT_EQ(tools.GetSize(), 1);
}

TEST_F(Registries, ALaterToolOfATypeShadowsTheEarlierAndEveryToolExits)
{
    CVxAVToolRegistry tools;
    EXPECT_EQ(tools.GetDefaultTool(), nullptr);
    TypedTool hand = MakeTool(1), zoom = MakeTool(2), select = MakeTool(3), newHand = MakeTool(1, 1),
              newSelect = MakeTool(3, 1);
    // A tool of a new type goes to the end, one of a known type directly ahead of the earlier one.
    // After three calls the list is hand, zoom, select; newSelect makes it hand, zoom, newSelect,
    // select; newHand then goes to the front.
    for (TypedTool* t : {&hand, &zoom, &select, &newSelect, &newHand}) tools.RegisterTool(&t->record);

    EXPECT_EQ(tools.GetSize(), 5);
    EXPECT_EQ(tools.GetDefaultTool(), &newHand.record);
    EXPECT_EQ(tools.GetToolByType(3), &newSelect.record);
    EXPECT_EQ(tools.ToolAt(3), &newSelect.record);
    EXPECT_EQ(tools.ToolAt(4), &select.record);
    EXPECT_EQ(tools.GetToolByType(9), nullptr);
    tools.CallExitProcedures();
    // Shadowed tools are hidden from lookup by type but stay in the list, so all five exit, in
    // list order and not in the order of registration.
    EXPECT_EQ(gExits, (std::vector<std::string>{"1'", "1", "2", "3'", "3"}));
}

void FailingExit(AVTool tool)
{
    // The log entry comes before the raise, so that "2" in gExits proves this exit was entered.
    ToolExit(tool);
    vx::RaiseThroughCore(kVxErrGeneral, "Test", __LINE__, __func__);
}

TEST_F(Registries, AToolThatFailsAsItExitsLeavesTheOthersTheirExit)
{
    CVxAVToolRegistry tools;
    TypedTool hand = MakeTool(1), failing = MakeTool(2), select = MakeTool(3);
    failing.record.Exit = &FailingExit;
    for (TypedTool* t : {&hand, &failing, &select}) tools.RegisterTool(&t->record);
    // The raise has to be stopped around each single exit. Were it caught around the whole loop,
    // "3" would be missing; were it not caught at all, it would leave this call.
    tools.CallExitProcedures();
    EXPECT_EQ(gExits, (std::vector<std::string>{"1", "2", "3"}));
}

// Annotation handlers: the type stands in the last procedure word before the record's end.
struct TypedAnnotHandler {
    // First member for the same reason as in TypedTool: AnnotType casts the handler pointer back
    // to the whole struct.
    AVAnnotHandlerRecord record;
    Atom type;
};

Atom AnnotType(AVAnnotHandler handler)
{
    return reinterpret_cast<TypedAnnotHandler*>(handler)->type;
}

TEST_F(Registries, AnnotHandlersShadowAndRefuseMalformedRecords)
{
    CVxAVAnnotHandlerRegistry handlers;
    TypedAnnotHandler ink{{}, 5}, newInk{{}, 5}, zero{{}, 0}, shortRecord{{}, 6};
    // All four get a GetType, so the later refusals have one cause each: zero answers type 0, and
    // shortRecord answers the unused type 6 but states too small a size.
    for (TypedAnnotHandler* h : {&ink, &newInk, &zero, &shortRecord}) h->record.GetType = &AnnotType;
    shortRecord.record.size = 128;
    handlers.RegisterAnnotHandler(&ink.record);
    handlers.RegisterAnnotHandler(&newInk.record);
    EXPECT_EQ(handlers.GetAnnotHandlerByType(5), &newInk.record);
    // The earlier handler moves to index 1 and stays registered, which is why the size below is 2.
    EXPECT_EQ(handlers.HandlerAt(1), &ink.record);
    EXPECT_EQ(RaisedCode([&] { handlers.RegisterAnnotHandler(&zero.record); }), kVxErrBadRecord);
    EXPECT_EQ(RaisedCode([&] { handlers.RegisterAnnotHandler(&shortRecord.record); }), kVxErrBadRecord);
    EXPECT_EQ(handlers.GetSize(), 2);
}

Atom TextType()
{
    // A selection server's GetType takes no argument, so it cannot read a type kept beside the
    // record as the tools do; each type needs a function of its own.
    return HostCore::Started().AtomOf("Text");
}

Atom ImageType()
{
    return HostCore::Started().AtomOf("Image");
}

TEST_F(Registries, TheFirstSelectionServerOfATypeStaysInForce)
{
    CVxAVSelectionServerRegistry servers;
    AVSelectionServerRecord text, image, pluginText, malformed;
    text.GetType = pluginText.GetType = &TextType;
    image.GetType = &ImageType;
    EXPECT_EQ(servers.RegisterSelectionServer(&text), 1);
    EXPECT_EQ(servers.RegisterSelectionServer(&image), 1);
    // The result is 1 when the server was taken and 0 when its type already had one. This is the
    // opposite of the tools, where the later registration wins.
    EXPECT_EQ(servers.RegisterSelectionServer(&pluginText), 0);
    EXPECT_EQ(servers.GetSelectionServerByType(TextType()), &text);
    EXPECT_EQ(RaisedCode([&] { servers.RegisterSelectionServer(&malformed); }), kVxErrBadRecord);
    // With a GetType in place the wrong size is the only fault left, so the second refusal cannot
    // come from the same check as the first.
    malformed.GetType = &ImageType;
    malformed.size = 108;
    EXPECT_EQ(RaisedCode([&] { servers.RegisterSelectionServer(&malformed); }), kVxErrBadRecord);
    EXPECT_EQ(servers.GetSize(), 2);
}

// The program's own server of a type stands in only until a registrant brings one.
TEST_F(Registries, ARegistrantsSelectionServerTakesThePlaceOfTheProgramsStandIn)
{
    CVxAVSelectionServerRegistry servers;
    AVSelectionServerRecord standIn, plugIn, later, text;
    standIn.GetType = plugIn.GetType = later.GetType = &ImageType;
    text.GetType = &TextType;
    EXPECT_EQ(servers.RegisterSelectionServer(&text), 1);
    EXPECT_EQ(servers.RegisterStandIn(&standIn), 1);
    EXPECT_EQ(servers.GetSelectionServerByType(ImageType()), &standIn);
    EXPECT_EQ(servers.RegisterSelectionServer(&plugIn), 1);
    EXPECT_EQ(servers.GetSelectionServerByType(ImageType()), &plugIn);
    EXPECT_EQ(servers.RegisterSelectionServer(&later), 0) << "the registrant's server stays in force";
    EXPECT_EQ(servers.RegisterStandIn(&standIn), 0) << "a stand-in never displaces a registrant's";
    EXPECT_EQ(servers.GetSelectionServerByType(ImageType()), &plugIn);
    EXPECT_EQ(servers.GetSize(), 2);
}

struct Enumerated {
    std::vector<std::string> names;
    // Larger than any list in these tests, so by default CollectHandler never asks to stop.
    int stopAfter = 100;
};

ASBool CollectHandler(Atom, const unsigned char* uiName, void* clientData)
{
    auto* seen = static_cast<Enumerated*>(clientData);
    seen->names.emplace_back(reinterpret_cast<const char*>(uiName));
    // The name is stored before the test, so stopAfter 1 keeps one name: the size is then 1, 1 < 1
    // is false, and the zero ends the enumeration.
    return static_cast<int>(seen->names.size()) < seen->stopAfter;
}

TEST_F(Registries, ASecondActionHandlerOfATypeReplacesTheFirstWhoseHandleStaysReadable)
{
    CVxAVActionHandlerRegistry handlers;
    AVActionHandlerProcs first, second;
    // Only the addresses matter: they show which registration's client data is in force.
    int data1 = 0, data2 = 0;
    handlers.RegisterActionHandler(&first, &data1, "URI", "Open a web link");
    // Fetched before the second registration and read after it, so the replaced handler may not be
    // freed at the moment of replacement.
    AVActionHandler old = handlers.GetActionHandlerByType(core.AtomOf("URI"));
    handlers.RegisterActionHandler(&second, &data2, "URI", "Web link");

    ASSERT_EQ(handlers.GetSize(), 1);
    AVActionHandler now = handlers.GetActionHandlerByType(core.AtomOf("URI"));
    EXPECT_EQ(now->procs, &second);
    EXPECT_EQ(now->clientData, &data2);
    EXPECT_STREQ(reinterpret_cast<const char*>(now->uiName), "Web link");
    EXPECT_STREQ(reinterpret_cast<const char*>(old->uiName), "Open a web link");

    // Releases the replaced handler along with the current one, as the count of zero shows;
    // neither old nor now may be read after this.
    handlers.RemoveAll();
    EXPECT_EQ(core.liveBlocks, 0);
}

TEST_F(Registries, ActionHandlerRegistrationChecksItsArguments)
{
    CVxAVActionHandlerRegistry handlers;
    AVActionHandlerProcs procs, shortProcs;
    shortProcs.size = 44;
    // Each refused call spoils a different argument and leaves the others usable, so a dropped
    // check shows up as one failing line.
    EXPECT_EQ(RaisedCode([&] { handlers.RegisterActionHandler(nullptr, nullptr, "GoTo", "Go"); }), kVxErrBadRecord);
    EXPECT_EQ(RaisedCode([&] { handlers.RegisterActionHandler(&shortProcs, nullptr, "GoTo", "Go"); }), kVxErrBadRecord);
    EXPECT_EQ(RaisedCode([&] { handlers.RegisterActionHandler(&procs, nullptr, nullptr, "Go"); }), kVxErrBadRecord);
    EXPECT_EQ(RaisedCode([&] { handlers.RegisterActionHandler(&procs, nullptr, "GoTo", ""); }), kVxErrBadRecord);
    EXPECT_EQ(RaisedCode([&] { handlers.RegisterActionHandler(&procs, nullptr, "", "Nameless"); }), 0);
    EXPECT_NE(handlers.GetActionHandlerByType(core.AtomOf("")), nullptr);
}

TEST_F(Registries, EnumeratingActionHandlersStopsAtTheFirstZero)
{
    CVxAVActionHandlerRegistry handlers;
    AVActionHandlerProcs procs;
    Enumerated none;
    EXPECT_EQ(handlers.EnumActionHandlers(&CollectHandler, &none), 0);
    EXPECT_TRUE(none.names.empty());
    for (const char* type : {"GoTo", "URI", "Launch"}) handlers.RegisterActionHandler(&procs, nullptr, type, type);
    Enumerated all, first;
    first.stopAfter = 1;
    handlers.EnumActionHandlers(&CollectHandler, &all);
    handlers.EnumActionHandlers(&CollectHandler, &first);
    // The enumeration follows the order of registration.
    EXPECT_EQ(all.names, (std::vector<std::string>{"GoTo", "URI", "Launch"}));
    EXPECT_EQ(first.names, std::vector<std::string>{"GoTo"});
}

// Page-view hooks: the client data names the procedure's registration.
std::vector<std::string> gHookCalls;

// The nonzero answer claims the event, so hooks registered later are not called for it.
ASBool Taking(AVPageView, ASInt32, ASInt32, ASInt16, ASInt16, void* name)
{
    gHookCalls.emplace_back(static_cast<const char*>(name));
    return 1;
}

ASBool Passing(AVPageView, ASInt32, ASInt32, ASInt16, ASInt16, void* name)
{
    gHookCalls.emplace_back(static_cast<const char*>(name));
    return 0;
}

// Logs first, then raises and so gives no answer. The walk goes on to the next hook as if this one
// had returned 0.
ASBool Raising(AVPageView, ASInt32, ASInt32, ASInt16, ASInt16, void* name)
{
    gHookCalls.emplace_back(static_cast<const char*>(name));
    vx::RaiseThroughCore(kVxErrGeneral, __FILE__, __LINE__, __func__);
}

// Records its name and the rectangle it was given, then spoils its copy.
void Drawing(AVPageView, AVDevRect* update, void* name)
{
    gHookCalls.emplace_back(std::string(static_cast<const char*>(name)) + " " + std::to_string(update->left) + "," +
                            std::to_string(update->top) + "," + std::to_string(update->right) + "," +
                            std::to_string(update->bottom));
    *update = AVDevRect{-1, -1, -1, -1};
}

// Brings procedures of different signatures to the one pointer type Register takes. The signature
// is lost on the way, so nothing checks that a procedure suits the hook kind it is registered for.
void* Proc(auto proc)
{
    return reinterpret_cast<void*>(proc);
}

// Casting away const is harmless here because the hook procedures only read the name.
void* Name(const char* name)
{
    return const_cast<char*>(name);
}

TEST_F(Registries, TheFirstInputHookThatHandlesAnEventEndsTheWalk)
{
    CVxAVPageViewHooks hooks;
    // SetUp clears gExits but not this list, so each hook test has to empty it itself.
    gHookCalls.clear();
    hooks.Register(kHookClick, Proc(&Raising), Name("raising"), "register");
    hooks.Register(kHookClick, Proc(&Passing), Name("passing"), "register");
    hooks.Register(kHookClick, Proc(&Taking), Name("first"), "register");
    hooks.Register(kHookClick, Proc(&Taking), Name("second"), "register");
    EXPECT_TRUE(hooks.CallClick(kHookClick, nullptr, 1, 2, 0, 1));
    EXPECT_EQ(gHookCalls, (std::vector<std::string>{"raising", "passing", "first"}));
    // The one entry is from the raising hook: its error is logged inside the walk and does not
    // reach the caller.
    EXPECT_EQ(core.log.size(), 1u);
    EXPECT_FALSE(hooks.CallClick(kHookRightClick, nullptr, 1, 2, 0, 1));
}

TEST_F(Registries, HookRemovalTakesTheFirstMatchAndDrawingExMatchesTheClientData)
{
    CVxAVPageViewHooks hooks;
    hooks.Register(kHookDrawing, Proc(&Drawing), Name("one"), "register");
    hooks.Register(kHookDrawing, Proc(&Drawing), Name("two"), "register");
    hooks.Register(kHookDrawing, Proc(&Drawing), Name("three"), "register");
    // With the client data compared, the middle registration goes although "one" has the same
    // procedure. The next call compares the procedure alone and takes the first match, "one",
    // which leaves "three".
    EXPECT_TRUE(hooks.Unregister(kHookDrawing, Proc(&Drawing), true, Name("two"), "remove"));
    EXPECT_TRUE(hooks.Unregister(kHookDrawing, Proc(&Drawing), false, nullptr, "remove"));
    gHookCalls.clear();
    hooks.CallDrawing(nullptr, AVDevRect{1, 2, 30, 40});
    EXPECT_EQ(gHookCalls, std::vector<std::string>{"three 1,2,30,40"});
    // Each procedure gets a copy of its own: what one writes the next does not see.
    hooks.Register(kHookDrawing, Proc(&Drawing), Name("four"), "register");
    gHookCalls.clear();
    hooks.CallDrawing(nullptr, AVDevRect{1, 2, 30, 40});
    EXPECT_EQ(gHookCalls, (std::vector<std::string>{"three 1,2,30,40", "four 1,2,30,40"}));

    // Removing a hook that was never registered answers false; a null procedure, below, raises for
    // both registering and removing.
    EXPECT_FALSE(hooks.Unregister(kHookKeyDown, Proc(&Drawing), false, nullptr, "remove"));
    EXPECT_EQ(RaisedCode([&] { hooks.Register(kHookCursor, nullptr, nullptr, "register"); }), kVxErrBadRecord);
    EXPECT_EQ(RaisedCode([&] { hooks.Unregister(kHookCursor, nullptr, false, nullptr, "remove"); }), kVxErrBadRecord);
}

}  // namespace
