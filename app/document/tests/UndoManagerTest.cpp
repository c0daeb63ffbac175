// The front document's undo history through the "ZevaDori" undo entries: sections, their order,
// the redo stack, the alternate history, the ribbon lists, saves, and what the Cos actions undo.
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "document/CVxAVUndoManager.h"
#include "HeadlessDocuments.h"
#include "host/HostApplication.h"
#include "ribbon/model/RibbonUndoButton.h"
#include "NativePath.h"
#include "VxTableCells.h"
#include "model/StandardIds.h"
#include "tables/ASTable.h"
#include "tables/COSTable.h"
#include "tables/CoreTable.h"
#include "tables/PDModelTable.h"
#include "tables/ZevaDoriEntries.h"

namespace {

namespace fs = std::filesystem;

// Global because the callbacks below are plain function pointers. Entries stand in the order of
// the calls.
std::vector<std::string> gLog;

// The pointer is never followed: it carries the action's number itself, so an action added with 3
// logs "u3" here.
ASInt32 LogUndo(void* n)
{
    gLog.push_back("u" + std::to_string(reinterpret_cast<intptr_t>(n)));
    return 1;
}

ASInt32 LogRedo(void* n)
{
    gLog.push_back("r" + std::to_string(reinterpret_cast<intptr_t>(n)));
    return 1;
}

void LogFree(void* n)
{
    gLog.push_back("f" + std::to_string(reinterpret_cast<intptr_t>(n)));
}

// The log since it was last taken.
std::vector<std::string> TakeLog()
{
    // The exchange leaves the log empty, so an expectation sees only what was logged since the one
    // before it.
    return std::exchange(gLog, {});
}

// Goes through the host table, as a plug-in would, and so works on the front document. It answers
// 1 for a section begun and 0 when there is no front document.
ASInt32 Begin(const char* name)
{
    return VX_ENTRY(gZevaDoriHFT, AVUndoBeginSection_Internal)(name);
}

// A callback action that logs "u<n>", "r<n>" and, when it goes, "f<n>".
ASInt32 AddLogged(intptr_t n)
{
    // Answers 0 when no section is open. The tests use that to show that a section has been
    // closed.
    return VX_ENTRY(gZevaDoriHFT, AVUndoAddCallback_Internal)(&LogUndo, &LogRedo, &LogFree, reinterpret_cast<void*>(n));
}

// Opens one document for a test and closes it afterwards. The tests add actions through the host
// table and read the result from the document's undo manager and from the log.
class UndoHistory : public HeadlessDocuments {
protected:
    void SetUp() override
    {
        HeadlessDocuments::SetUp();
        m_doc = Open(TextPdf("undo.pdf", {"Undo"}));
        ASSERT_TRUE(m_doc);
        // Entries left by an earlier test would otherwise turn up in this one's first expectation.
        gLog.clear();
    }
    void TearDown() override
    {
        // A test's finder refers to buttons on that test's stack, which are gone by now. It has to
        // go before the document is closed, or a change of the history could still ask for them.
        CVxAVUndoManager::SetButtonFinder({});
        Close(m_doc);
        HeadlessDocuments::TearDown();
    }

    // Asked for anew on each call, because the current manager changes when the alternate history
    // takes over or goes.
    CVxAVUndoManager& Current() { return *m_doc->GetCurrentUndoManager(); }

    std::unique_ptr<CVxAVDoc> m_doc;
};

// Section A holds actions 1 and 2, section B holds 3. Undo runs a section's actions backwards,
// redo runs them in the order they were added.
TEST_F(UndoHistory, SectionsUndoNewestFirstAndRedoOldestFirst)
{
    ASSERT_EQ(Begin("A"), 1);
    AddLogged(1);
    AddLogged(2);
    Begin("B");
    AddLogged(3);
    EXPECT_EQ(Current().GetUndoNames(), (std::vector<std::wstring>{L"A", L"B"}));
    struct Step {
        // This type picks the form without arguments; a later test calls Undo with a count.
        int (CVxAVUndoManager::*op)();
        std::vector<std::string> log;
        int undoCount, redoCount;
    };
    // The first undo takes B: it logs "u3" and leaves one section on either stack. The second
    // takes A: "u2", "u1", then 0 and 2. The third finds nothing to undo, logs nothing and leaves
    // the counts alone. The redos mirror this.
    const Step steps[] = {
        {&CVxAVUndoManager::Undo, {"u3"}, 1, 1},       {&CVxAVUndoManager::Undo, {"u2", "u1"}, 0, 2},
        {&CVxAVUndoManager::Undo, {}, 0, 2},           {&CVxAVUndoManager::Redo, {"r1", "r2"}, 1, 1},
        {&CVxAVUndoManager::Redo, {"r3"}, 2, 0},       {&CVxAVUndoManager::Redo, {}, 2, 0},
    };
    for (const Step& step : steps) {
        // The answer is 1 even for the steps that find their stack empty, so only the log and the
        // counts tell whether anything was done.
        EXPECT_EQ((Current().*step.op)(), 1);
        EXPECT_EQ(TakeLog(), step.log);
        EXPECT_EQ(Current().GetUndoCount(), step.undoCount);
        EXPECT_EQ(Current().GetRedoCount(), step.redoCount);
    }
    // No section is open after an undo or redo: actions are refused until the next one begins.
    EXPECT_EQ(AddLogged(4), 0);
    EXPECT_EQ(TakeLog(), std::vector<std::string>{});
}

TEST_F(UndoHistory, ANewSectionDropsTheRedoHistoryAndACancelTakesItsActionsBack)
{
    Begin("A");
    AddLogged(1);
    Current().Undo();
    TakeLog();
    Begin("B");
    // A sits on the redo stack after its undo. Beginning B drops that stack at once, before B has
    // any action, and A's action is freed without being run again.
    EXPECT_EQ(TakeLog(), std::vector<std::string>{"f1"});
    EXPECT_EQ(Current().GetRedoCount(), 0);
    AddLogged(2);
    AddLogged(3);
    EXPECT_EQ(VX_ENTRY(gZevaDoriHFT, AVUndoCancelSection_Internal)(), 1);
    // A cancel first undoes the open section's actions, newest first, and only then frees them, in
    // the same order.
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"u3", "u2", "f3", "f2"}));
    EXPECT_EQ(AddLogged(4), 0);
    // The first cancel closed the section, so there is none left to take back.
    EXPECT_EQ(VX_ENTRY(gZevaDoriHFT, AVUndoCancelSection_Internal)(), 0);
    EXPECT_EQ(Current().GetUndoCount(), 0);
}

TEST_F(UndoHistory, TheUndoButtonsListsFollowTheStacksAndTheirChoiceCounts)
{
    vx::ribbon::RibbonUndoButton undo(vx::fw::StandardIds::EditUndo, L"Undo");
    vx::ribbon::RibbonUndoButton redo(vx::fw::StandardIds::EditRedo, L"Redo");
    // The finder holds references to the two local buttons. Any id other than EditUndo gets the
    // redo button.
    CVxAVUndoManager::SetButtonFinder([&](int id) { return id == vx::fw::StandardIds::EditUndo ? &undo : &redo; });
    for (intptr_t n = 1; n <= 3; ++n) {
        // Names the sections "A", "B" and "C" for n from 1 to 3.
        Begin(std::string(1, static_cast<char>('A' + n - 1)).c_str());
        AddLogged(n);
    }
    EXPECT_EQ(undo.GetActions(), (std::vector<std::wstring>{L"A", L"B", L"C"}));
    // The count chosen on the button is used by the next Undo without an argument: 2 takes C and
    // then B. Both lists run from the bottom of the stack to its top, so redo shows C before B,
    // and B is redone first.
    undo.ChooseActions(2);
    Current().Undo();
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"u3", "u2"}));
    EXPECT_EQ(undo.GetActions(), std::vector<std::wstring>{L"A"});
    EXPECT_EQ(redo.GetActions(), (std::vector<std::wstring>{L"C", L"B"}));
    // A plain command, as from a shortcut, takes one section.
    Current().Redo();
    EXPECT_EQ(TakeLog(), std::vector<std::string>{"r2"});
    // A count the caller chose goes as far as the stack does.
    EXPECT_EQ(Current().Undo(5), 1);
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"u2", "u1"}));
    EXPECT_EQ(redo.GetActions(), (std::vector<std::wstring>{L"C", L"B", L"A"}));
}

TEST_F(UndoHistory, TheAlternateHistoryGoesWhenTheMainOneComesBack)
{
    Begin("Main");
    AddLogged(1);
    // A secondary section makes the alternate manager the current one, while the main history
    // keeps its single section.
    EXPECT_EQ(VX_ENTRY(gZevaDoriHFT, AVUndoBeginSecondarySection_Internal)("Typing"), 1);
    EXPECT_EQ(m_doc->GetCurrentUndoManager(), m_doc->GetAlternateUndoManager());
    AddLogged(2);
    EXPECT_EQ(m_doc->GetMainUndoManager()->GetUndoCount(), 1);
    // An ordinary section belongs to the main history. Beginning it switches back and empties the
    // alternate one, which frees action 2 without undoing it.
    Begin("Main again");
    EXPECT_EQ(TakeLog(), std::vector<std::string>{"f2"});
    EXPECT_EQ(m_doc->GetCurrentUndoManager(), m_doc->GetMainUndoManager());
    EXPECT_EQ(Current().GetUndoNames(), (std::vector<std::wstring>{L"Main", L"Main again"}));
    VX_ENTRY(gZevaDoriHFT, AVUndoBeginSecondarySection_Internal)("Typing");
    AddLogged(3);
    // Goes back to the main history in the same way, but begins no section.
    EXPECT_EQ(VX_ENTRY(gZevaDoriHFT, AVUndoRestorePrimary_Internal)(), 1);
    EXPECT_EQ(TakeLog(), std::vector<std::string>{"f3"});
    EXPECT_EQ(m_doc->GetCurrentUndoManager(), m_doc->GetMainUndoManager());
}

TEST_F(UndoHistory, TheLastActionTellsItsIdAndData)
{
    // Three answers have to be told apart: 0 while nothing has been recorded, the id of an action
    // added with one, and -1 for an action without an id or when there is no front document.
    EXPECT_EQ(VX_ENTRY(gZevaDoriHFT, AVUndoGetLastActionID_Internal)(), 0);
    Begin("A");
    VX_ENTRY(gZevaDoriHFT, AVUndoAddCallbackWithID_Internal)(&LogUndo, &LogRedo, nullptr, reinterpret_cast<void*>(7),
                                                             AVUndoActionID{42});
    EXPECT_EQ(VX_ENTRY(gZevaDoriHFT, AVUndoGetLastActionID_Internal)(), 42);
    EXPECT_EQ(VX_ENTRY(gZevaDoriHFT, AVUndoGetSectionData_Internal)(), reinterpret_cast<void*>(7));
    AddLogged(1);
    EXPECT_EQ(VX_ENTRY(gZevaDoriHFT, AVUndoGetLastActionID_Internal)(), -1);
    HostApplication& app = TheHostApplication();
    // Only EXPECT checks stand before the document is put back. An ASSERT would leave the test
    // with the front document still null.
    const AVDoc front = std::exchange(app.frontDocument, nullptr);
    EXPECT_EQ(VX_ENTRY(gZevaDoriHFT, AVUndoGetLastActionID_Internal)(), -1);
    EXPECT_EQ(VX_ENTRY(gZevaDoriHFT, AVUndoBeginSection_Internal)("No document"), 0);
    app.frontDocument = front;
}

TEST_F(UndoHistory, ASaveEmptiesTheHistoryButACopySaveOrAFailedSaveKeepsIt)
{
    Begin("A");
    AddLogged(1);
    Change(*m_doc);
    const std::wstring copy = vx::NativePath::FromBytes(PathOf("recovered.pdf"));
    const ASFileSys fileSys = VX_ENTRY(gASHFT, AS_GetDefaultFileSys)();
    const ASPathName pathName =
        VX_ENTRY(gASHFT, AS_FileSysCreatePathName)(fileSys, VX_ENTRY(gCoreHFT, Core_AtomFromString)("Wstring"),
                                                   copy.c_str(), nullptr);
    // Saving with kPDSaveCopy writes to another path and must leave the undo history as it is.
    VX_ENTRY(gPDModelHFT, PDModel_DocSave)(m_doc->GetPDDoc(), kPDSaveFull | kPDSaveCopy, pathName, fileSys, nullptr,
                                           nullptr);
    VX_ENTRY(gASHFT, AS_FileSysReleasePathName)(fileSys, pathName);
    EXPECT_EQ(Current().GetUndoCount(), 1);
    // The path lies in a folder that this test does not create, so the save cannot succeed and the
    // section has to stay.
    m_doc->SetSaveAsPrompt([this](vx::fw::Document&) { return vx::NativePath::FromBytes(PathOf("gone/a.pdf")); });
    m_doc->OnFileSaveAs();
    EXPECT_EQ(Current().GetUndoCount(), 1);
    EXPECT_EQ(TakeLog(), std::vector<std::string>{});
    // A save that succeeds empties the history, and the action is freed, not undone: the log gets
    // "f1" and no "u1".
    EXPECT_TRUE(m_doc->DoFileSave());
    EXPECT_EQ(Current().GetUndoCount(), 0);
    EXPECT_EQ(TakeLog(), std::vector<std::string>{"f1"});
}

// Copies the array's integers out, so that one comparison checks length, order and values
// together.
std::vector<int> Values(CosObj array)
{
    std::vector<int> values;
    for (ASInt32 i = 0; i < VX_ENTRY(gCOSHFT, COS_ArrayLength)(array); ++i)
        values.push_back(VX_ENTRY(gCOSHFT, COS_IntegerValue)(VX_ENTRY(gCOSHFT, COS_ArrayGet)(array, i)));
    return values;
}

TEST_F(UndoHistory, CosAdditionsComeAndGoAndAnInsertionComesBackBetweenItsNeighbours)
{
    const CosDoc cos = VX_ENTRY(gPDModelHFT, PDModel_DocGetCosDoc)(m_doc->GetPDDoc());
    auto integer = [cos](int v) { return VX_ENTRY(gCOSHFT, COS_NewInteger)(cos, 0, v); };
    const CosObj array = VX_ENTRY(gCOSHFT, COS_NewArray)(cos, 1, 4);
    // Inserting at the current length appends, which gives 1, 2, 3.
    for (int v : {1, 2, 3}) VX_ENTRY(gCOSHFT, COS_ArrayInsert)(array, VX_ENTRY(gCOSHFT, COS_ArrayLength)(array), integer(v));
    const CosObj dict = VX_ENTRY(gCOSHFT, COS_NewDict)(cos, 1, 2);
    const Atom absent = VX_ENTRY(gCoreHFT, Core_AtomFromString)("Absent");
    const Atom present = VX_ENTRY(gCoreHFT, Core_AtomFromString)("Present");
    VX_ENTRY(gCOSHFT, COS_DictPut)(dict, present, integer(5));

    Begin("Edit");
    const CosObj inserted = integer(99);
    VX_ENTRY(gCOSHFT, COS_ArrayInsert)(array, 1, inserted);
    // The array insertion is recorded after it is made, together with its position. The dictionary
    // changes are recorded before COS_DictPut: the old value 5 is not passed in, so it has to be
    // read while the key still holds it.
    VX_ENTRY(gZevaDoriHFT, AVUndoAddCosAdd_Internal)(array, 1, inserted);
    VX_ENTRY(gZevaDoriHFT, AVUndoAddCosAddEx_Internal)(dict, absent, integer(7));
    VX_ENTRY(gCOSHFT, COS_DictPut)(dict, absent, integer(7));
    VX_ENTRY(gZevaDoriHFT, AVUndoAddCosAddEx_Internal)(dict, present, integer(8));
    VX_ENTRY(gCOSHFT, COS_DictPut)(dict, present, integer(8));
    // -1 stands for a missing key; no value put in by this test is -1.
    auto valueOf = [dict](Atom key) {
        return VX_ENTRY(gCOSHFT, COS_DictKnown)(dict, key) ? VX_ENTRY(gCOSHFT, COS_IntegerValue)(VX_ENTRY(gCOSHFT, COS_DictGet)(dict, key)) : -1;
    };

    // Undo removes 99, removes the key that was not there before, and gives the other key its 5
    // back.
    Current().Undo();
    EXPECT_EQ(Values(array), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(valueOf(absent), -1);
    EXPECT_EQ(valueOf(present), 5);
    Current().Redo();
    EXPECT_EQ(Values(array), (std::vector<int>{1, 99, 2, 3}));
    EXPECT_EQ(valueOf(absent), 7);
    EXPECT_EQ(valueOf(present), 8);

    // Added at the end: redone at the end the array has then.
    Begin("Append");
    const CosObj appended = integer(42);
    VX_ENTRY(gCOSHFT, COS_ArrayInsert)(array, VX_ENTRY(gCOSHFT, COS_ArrayLength)(array), appended);
    // A position of -1 records an addition at the end. With 4 appended between undo and redo, 42
    // comes back after it; the fixed index 4 would have given 1, 99, 2, 3, 42, 4.
    VX_ENTRY(gZevaDoriHFT, AVUndoAddCosAdd_Internal)(array, -1, appended);
    Current().Undo();
    VX_ENTRY(gCOSHFT, COS_ArrayInsert)(array, VX_ENTRY(gCOSHFT, COS_ArrayLength)(array), integer(4));
    Current().Redo();
    EXPECT_EQ(Values(array), (std::vector<int>{1, 99, 2, 3, 4, 42}));
}

}  // namespace
