// Application entries reached through the "ZevaDori" table, and the application utilities.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "host/CVxAVCommandIds.h"
#include "host/CVxAVUtils.h"
#include "host/HostApplication.h"
#include "HostCore.h"
#include "LoopbackHttpServer.h"
#include "host/PlugInTableCells.h"
#include "NativePath.h"
#include "ReplacedEntry.h"
#include "ScratchHome.h"
#include "TestPaths.h"
#include "VxErrors.h"
#include "VxRaise.h"
#include "VxTableCells.h"
#include "tables/COSTable.h"
#include "tables/JavaScriptTable.h"
#include "tables/ZevaDoriEntries.h"
#include "tables/ZevaDoriSlots.h"

namespace fs = std::filesystem;

namespace {

// Works on the one application object and the one started core that all these tests share, so the
// core is reset before a test and the fields that tests fill are emptied after it.
class AppEntries : public ::testing::Test {
protected:
    void SetUp() override { core.Reset(); }
    void TearDown() override
    {
        // The tests put made-up handles and addresses of locals in here, which must not be met by
        // a later test.
        TheHostApplication().frontDocument = nullptr;
        TheHostApplication().mainWindow = nullptr;
        TheHostApplication().documents.RemoveAll();
    }

    // Members are built in the order of declaration, so the scratch home is in place before the
    // core is asked for.
    ScratchHome scratch;
    HostCore& core = HostCore::Started();
};

TEST_F(AppEntries, CommandIdsByNameWithTheirOwnSpelling)
{
    auto byName = VX_ENTRY(gZevaDoriHFT, AVAppGetCommandIDByName_Internal);
    struct Case {
        const char* name;
        ASInt32 id;
    };
    // Names are matched exactly, letter case included: "Hand" gives 33092 and "hand" gives -1, the
    // answer for an unknown name. "Toogle" is the spelling that has an id, so correcting it would
    // lose the command.
    for (Case c : {Case{"Hand", 33092}, {"Toogle", 111}, {"Toggle", -1}, {"Print", 57607},
                   {"Selection:DeselectAll", 57632}, {"AnnotDefaultProps", 332}, {"hand", -1}}) {
        EXPECT_EQ(byName(core.AtomOf(c.name)), c.id) << c.name;
        EXPECT_EQ(CVxAVCommandIds::ByName(core.AtomOf(c.name)), c.id) << c.name;
    }
}

TEST_F(AppEntries, VersionAndLanguage)
{
    // Both start with values other than the expected 9 and 0, so each has to be written by the
    // entry.
    ASInt16 major = 0, minor = -1;
    VX_ENTRY(gZevaDoriHFT, AVAppGetVersion_Internal)(&major, &minor);
    EXPECT_EQ(major, 9);
    EXPECT_EQ(minor, 0);

    char language[8];
    // Filled with a letter so that a missing terminator would show in the comparison.
    std::memset(language, 'x', sizeof language);
    VX_ENTRY(gZevaDoriHFT, AVAppGetLanguage_Internal)(language);
    EXPECT_STREQ(language, "EN");
    // Of this longer code only "DEU" reaches the caller's buffer.
    TheHostApplication().languageCode = L"DEU-CH";
    VX_ENTRY(gZevaDoriHFT, AVAppGetLanguage_Internal)(language);
    EXPECT_STREQ(language, "DEU");
    // TearDown does not touch the language, so it is cleared here for the tests that follow.
    TheHostApplication().languageCode.clear();
}

ASBool Visit(AVDoc doc, void* visited)
{
    // Recorded before the answer is given, so the document that stops the walk is itself in the
    // list.
    static_cast<std::vector<AVDoc>*>(visited)->push_back(doc);
    return reinterpret_cast<intptr_t>(doc) != 2;
}

TEST_F(AppEntries, DocumentsAreEnumeratedUntilTheProcedureSaysStop)
{
    HostApplication& app = TheHostApplication();
    EXPECT_EQ(VX_ENTRY(gZevaDoriHFT, AVAppGetActiveDoc_Internal)(), nullptr);
    // The entries only pass the handles on, so small integers serve as documents.
    for (intptr_t d : {1, 2, 3}) app.documents.Add(reinterpret_cast<void*>(d));
    app.frontDocument = reinterpret_cast<AVDoc>(3);
    EXPECT_EQ(VX_ENTRY(gZevaDoriHFT, AVAppGetActiveDoc_Internal)(), reinterpret_cast<AVDoc>(3));
    std::vector<AVDoc> visited;
    VX_ENTRY(gZevaDoriHFT, AVAppEnumDocs_Internal)(&Visit, &visited);
    // The procedure answers 0 at document 2, so 3 is not visited.
    EXPECT_EQ(visited, (std::vector<AVDoc>{reinterpret_cast<AVDoc>(1), reinterpret_cast<AVDoc>(2)}));
}

TEST_F(AppEntries, TheMainFrameWindowIsTheOneStartUpKept)
{
    EXPECT_EQ(VX_ENTRY(gZevaDoriHFT, AVAppGetMainFrameWindow_Internal)(), nullptr);
    int frame = 0;
    // Any address will do as a window handle here, as it is only stored and returned.
    TheHostApplication().mainWindow = reinterpret_cast<HWND>(&frame);
    EXPECT_EQ(VX_ENTRY(gZevaDoriHFT, AVAppGetMainFrameWindow_Internal)(), reinterpret_cast<HWND>(&frame));
}

// Closes document 3 when it visits document 1.
ASBool VisitAndClose(AVDoc doc, void* visited)
{
    static_cast<std::vector<AVDoc>*>(visited)->push_back(doc);
    // Changes the list while the entry is still walking over it.
    if (reinterpret_cast<intptr_t>(doc) == 1) TheHostApplication().documents.Remove(reinterpret_cast<void*>(3));
    return 1;
}

TEST_F(AppEntries, ADocumentClosedDuringTheWalkIsNotVisited)
{
    for (intptr_t d : {1, 2, 3}) TheHostApplication().documents.Add(reinterpret_cast<void*>(d));
    std::vector<AVDoc> visited;
    VX_ENTRY(gZevaDoriHFT, AVAppEnumDocs_Internal)(&VisitAndClose, &visited);
    // Document 3 was listed when the walk began, so a walk over an unchecked copy of the list
    // would still visit it.
    EXPECT_EQ(visited, (std::vector<AVDoc>{reinterpret_cast<AVDoc>(1), reinterpret_cast<AVDoc>(2)}));
}

TEST_F(AppEntries, NullArgumentsRaiseABadParameter)
{
    // RaisedCode runs the call and gives the code of the error it raised, so these calls must
    // raise and not just return.
    EXPECT_EQ(RaisedCode([] { VX_ENTRY(gZevaDoriHFT, AVAppEnumDocs_Internal)(nullptr, nullptr); }), kVxErrBadParameter);
    EXPECT_EQ(RaisedCode([] { VX_ENTRY(gZevaDoriHFT, AVAppEnumActionHandlers_Internal)(nullptr, nullptr); }),
              kVxErrBadParameter);
    EXPECT_EQ(RaisedCode([] { VX_ENTRY(gZevaDoriHFT, AVAppGetLanguage_Internal)(nullptr); }), kVxErrBadParameter);
    EXPECT_EQ(RaisedCode([] { VX_ENTRY(gZevaDoriHFT, AVAppSetPreference_Internal)(nullptr, 1); }), kVxErrBadParameter);
    EXPECT_EQ(RaisedCode([] { VX_ENTRY(gZevaDoriHFT, AVRectHandleHitTest_Internal)(nullptr, 0, 0, 0); }),
              kVxErrBadParameter);
}

int gHostCalls = 0;

void CountCall(void*)
{
    ++gHostCalls;
}

TEST_F(AppEntries, NotificationsUpTo1000GoToTheCoreAndAboveToTheHost)
{
    // The registry takes procedures of one general type, hence the cast.
    auto proc = reinterpret_cast<AVNotificationProc>(&CountCall);
    auto reg = VX_ENTRY(gZevaDoriHFT, AVAppRegisterNotification_Internal);
    auto unreg = VX_ENTRY(gZevaDoriHFT, AVAppUnregisterNotification_Internal);
    int owner = 0;
    // 1000 is the last selector that belongs to the core; the next registration uses one above it.
    reg(1000, &owner, proc, &owner);
    reg(AVAppInitialized_Selector, &owner, proc, &owner);
    // One entry, not two: the registration above the limit did not reach the core.
    ASSERT_EQ(core.coreNotifications.size(), 1u);
    EXPECT_EQ(core.coreNotifications[0].selector, 1000);
    gHostCalls = 0;
    TheHostApplication().BroadcastNotification(AVAppInitialized_Selector);
    EXPECT_EQ(gHostCalls, 1);

    unreg(1000, &owner, proc, &owner);
    unreg(AVAppInitialized_Selector, &owner, proc, &owner);
    EXPECT_FALSE(core.coreNotifications.back().registered);
    TheHostApplication().BroadcastNotification(AVAppInitialized_Selector);
    // Still 1, so the broadcast after the removal called nothing.
    EXPECT_EQ(gHostCalls, 1);
    // Removing a registration that is already gone raises an error and is not silently ignored.
    EXPECT_EQ(RaisedCode([&] { unreg(AVAppInitialized_Selector, &owner, proc, &owner); }), kVxErrGeneral);
}

// Tools through the table, with the document's own entry faked.
struct ToolSet {
    AVDoc doc;
    AVTool tool;
    ASBool persistent;
};
std::vector<ToolSet> gToolSets;

// Only notes the request, because the document handle in these tests is a number and not a real
// document.
void FakeDocSetActiveTool(AVDoc doc, AVTool tool, ASBool persistent)
{
    gToolSets.push_back({doc, tool, persistent});
}

// The tool's type atom, under which the lookup by type has to find it.
Atom TypeOne(AVTool)
{
    return 1;
}

TEST_F(AppEntries, SettingTheActiveToolActsOnTheFrontDocumentOnly)
{
    // The application's entry reaches a document through this slot of the table, so replacing it
    // shows what the document was asked to do.
    const ReplacedEntry documentSide(gZevaDoriHFT, kZevaDoriSlotCount, AVDocSetActiveTool_Internal_Slot,
                                     reinterpret_cast<HFTEntry>(&FakeDocSetActiveTool));
    HostApplication& app = TheHostApplication();
    AVToolRecord tool;
    tool.GetType = &TypeOne;
    auto setTool = VX_ENTRY(gZevaDoriHFT, AVAppSetActiveTool_Internal);
    const AVTool before = app.tools.ToolForNewDocuments();
    // With no front document the call does nothing at all: the tool for new documents stays as it
    // was too.
    setTool(&tool, 1);
    EXPECT_TRUE(gToolSets.empty());
    EXPECT_EQ(app.tools.ToolForNewDocuments(), before);

    VX_ENTRY(gZevaDoriHFT, AVAppRegisterTool_Internal)(&tool);
    EXPECT_EQ(VX_ENTRY(gZevaDoriHFT, AVAppGetToolByType_Internal)(1), &tool);
    app.frontDocument = reinterpret_cast<AVDoc>(7);
    // A null tool asks for the default one. It goes to the front document and also becomes the
    // tool for new documents.
    setTool(nullptr, 0);
    ASSERT_EQ(gToolSets.size(), 1u);
    EXPECT_EQ(gToolSets[0].doc, reinterpret_cast<AVDoc>(7));
    EXPECT_EQ(gToolSets[0].tool, VX_ENTRY(gZevaDoriHFT, AVAppGetDefaultTool_Internal)());
    EXPECT_EQ(app.tools.ToolForNewDocuments(), gToolSets[0].tool);
    // A missing tool record has its own error code, unlike the null arguments tested above.
    EXPECT_EQ(RaisedCode([] { VX_ENTRY(gZevaDoriHFT, AVAppRegisterTool_Internal)(nullptr); }), kVxErrBadRecord);
}

TEST_F(AppEntries, RibbonCategoriesAreCachedAsAtomsAndWindowColoursStartLight)
{
    HostApplication& app = TheHostApplication();
    app.CacheRibbonCategoryAtoms();
    EXPECT_EQ(app.ribbonCategoryAtoms[0], core.AtomOf("AVRibbon:Home:Category"));
    // This name ends in a small-letter "category", unlike its neighbours. Atoms stand for exact
    // texts, so the difference matters.
    EXPECT_EQ(app.ribbonCategoryAtoms[5], core.AtomOf("AVRibbon:Help:category"));
    EXPECT_EQ(app.ribbonCategoryAtoms[8], core.AtomOf("AVRibbon:Cloud:Category"));
    EXPECT_EQ(app.windowColors[0], 0xEDEDEDu);
    EXPECT_EQ(app.windowColors[1], 0xFCFCFCu);
}

TEST_F(AppEntries, UntitledFilesAreNewAndOnlyOursAreDeleted)
{
    const std::string folder = scratch.Temp().string() + "/";
    // Numbers 1 and 4 are taken before the first call, so the two new files get the first free
    // numbers, 2 and 3.
    std::ofstream(folder + "Untitled1.pdf") << "another instance's";
    std::ofstream(folder + "Untitled4.pdf") << "left over";
    const std::wstring first = CVxAVUtils::CreateUntitledFile(folder);
    const std::wstring second = CVxAVUtils::CreateUntitledFile(folder);
    EXPECT_EQ(vx::NativePath::ToPath(first).filename(), "Untitled2.pdf");
    EXPECT_EQ(vx::NativePath::ToPath(second).filename(), "Untitled3.pdf");
    // A folder text of 246 characters gives an empty name, which callers have to check for.
    EXPECT_TRUE(CVxAVUtils::CreateUntitledFile(std::string(246, 'a')).empty());

    ASPathName pathName = CVxAVUtils::CreateUntitledTempPathName();
    ASSERT_NE(pathName, nullptr);
    // The text is read before the path name is released below; the caller owns the path name and
    // has to release it.
    const fs::path inPrivate = vx::NativePath::ToPath(core.PathText(pathName));
    VX_ENTRY(gASHFT, AS_FileSysReleasePathName)(nullptr, pathName);
    // Number 1 is free here although the folder above has an Untitled1.pdf, so this file lies in
    // another folder.
    EXPECT_EQ(inPrivate.filename(), "Untitled1.pdf");
    EXPECT_TRUE(fs::exists(inPrivate));

    // Removes the three files made above, in both folders. Untitled1.pdf and Untitled4.pdf match
    // the naming pattern but were not made by these calls, so they must stay.
    CVxAVUtils::DeleteUntitledTempFiles();
    EXPECT_FALSE(fs::exists(vx::NativePath::ToPath(first)));
    EXPECT_FALSE(fs::exists(vx::NativePath::ToPath(second)));
    EXPECT_FALSE(fs::exists(inPrivate));
    EXPECT_TRUE(fs::exists(folder + "Untitled1.pdf"));
    EXPECT_TRUE(fs::exists(folder + "Untitled4.pdf"));
}

TEST(AppUtilities, ColourValuesBecomeColorRefs)
{
    struct Case {
        AVColorValue color;
        COLORREF expected;
    };
    // A COLORREF keeps red in the lowest byte and blue in the third, so pure red is 0x0000FF. Half
    // intensity is 127.5 and is cut to 127, or 0x7F: {0, 0.5, 1} gives blue FF, green 7F, red 00.
    // Colour space 2 is not handled and gives 0, whatever its components.
    const Case cases[] = {
        {{kAVColorSpaceGray, {0.5}}, 0x7F7F7F},
        {{kAVColorSpaceRGB, {1, 0, 0}}, 0x0000FF},
        {{kAVColorSpaceRGB, {0, 0.5, 1}}, 0xFF7F00},
        {{kAVColorSpaceGray, {1}}, 0xFFFFFF},
        {{2, {1, 1, 1}}, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(CVxAVUtils::ColorToColorRef(c.color), c.expected);
}

TEST_F(AppEntries, FormBoxesAreNormalisedAndMatricesDefaultToTheIdentity)
{
    ASDoubleRect rect;
    // Starts as something other than the identity, so the checks below show that the default was
    // really written.
    ASDoubleMatrix matrix{2, 0, 0, 2, 5, 5};
    CosSyntax cos = core.NewDocument();
    // The corners come in the wrong order and mix whole and real numbers. Left is the smaller of
    // 200 and 10, and top is the larger of 50.5 and 300, since y grows upwards in PDF.
    ASSERT_TRUE(CVxAVUtils::LoadFormObjData(cos.Parse("<< /BBox [200 50.5 10 300.0] >>"), &rect, &matrix));
    EXPECT_EQ(rect.left, 10);
    EXPECT_EQ(rect.top, 300);
    EXPECT_EQ(rect.right, 200);
    EXPECT_EQ(rect.bottom, 50.5);
    EXPECT_EQ(matrix.a, 1);
    EXPECT_EQ(matrix.e, 0);

    const std::string box = "/BBox [0.0 0.0 1.0 1.0]";
    const std::string scaled = "/Matrix [3.0 0.0 0.0 3.0 7.0 8.0]";
    ASSERT_TRUE(CVxAVUtils::LoadFormObjData(cos.Parse("<< " + box + " " + scaled + " >>"), &rect, &matrix));
    // The six numbers fill a to f in order, so a is 3 and f is 8.
    EXPECT_EQ(matrix.a, 3);
    EXPECT_EQ(matrix.f, 8);

    ASSERT_TRUE(CVxAVUtils::LoadFormObjData(cos.Parse("<< " + box + " /Matrix 5 >>"), &rect, &matrix));
    EXPECT_EQ(matrix.a, 1) << "a matrix that is no array";
    // An absent matrix or one of the wrong type is an ordinary case and leaves nothing in the log.
    EXPECT_TRUE(core.log.empty());

    {
        // Only the matrix is looked up by whether it is there.
        const ReplacedEntry failing(gCOSHFT, vx::SlotCountOf(kCOSTableSlots), COS_DictKnown_Slot,
                                    reinterpret_cast<HFTEntry>(+[](CosObj, Atom) -> ASBool {
                                        // Raises while the matrix is being looked for. The loader
                                        // has to catch this, keep the box it has read and still
                                        // report success.
                                        vx::RaiseThroughCore(kVxErrBadParameter, __FILE__, __LINE__, __func__);
                                    }));
        ASSERT_TRUE(CVxAVUtils::LoadFormObjData(cos.Parse("<< " + box + " " + scaled + " >>"), &rect, &matrix));
    }
    EXPECT_EQ(matrix.a, 1) << "the matrix that could not be read";
    EXPECT_FALSE(CVxAVUtils::LoadFormObjData(cos.Parse("7"), &rect, &matrix)) << "no dictionary, no box";
    // The log was empty before the failing lookup, so both entries come from the last two calls.
    EXPECT_EQ(core.log.size(), 2u);
}

TEST_F(AppEntries, TheCatalogAsksForFullScreenAndACentredWindow)
{
    // A document whose catalog has these entries besides its own.
    const auto withCatalog = [this](const std::string& entries) {
        CosSyntax cos = core.NewDocument();
        const CosObj root = VX_ENTRY(gCOSHFT, COS_DocGetRoot)(cos.Doc());
        const CosObj given = cos.Parse("<< " + entries + " >>");
        // Only these two keys are copied into the document's own root, which keeps the entries it
        // already had.
        for (const char* key : {"PageMode", "ViewerPreferences"})
            if (VX_ENTRY(gCOSHFT, COS_DictKnown)(given, core.AtomOf(key))) cos.Put(root, key, cos.Get(given, key));
        return cos.Doc();
    };
    const CosDoc plain = withCatalog("/PageMode /UseOutlines");
    const CosDoc wanting = withCatalog("/PageMode /FullScreen /ViewerPreferences << /CenterWindow true >>");
    const CosDoc declining = withCatalog("/ViewerPreferences << /CenterWindow false >>");
    // Both entries have the wrong type, which has to count as not set and must not raise.
    const CosDoc broken = withCatalog("/PageMode 1 /ViewerPreferences 2");
    EXPECT_FALSE(CVxAVUtils::IsFullScreenModeSet(plain));
    EXPECT_TRUE(CVxAVUtils::IsFullScreenModeSet(wanting));
    EXPECT_FALSE(CVxAVUtils::IsFullScreenModeSet(broken));
    EXPECT_FALSE(CVxAVUtils::IsCenterWindowSet(plain));
    EXPECT_TRUE(CVxAVUtils::IsCenterWindowSet(wanting));
    // The key is present here, so it is the value that decides and not its presence.
    EXPECT_FALSE(CVxAVUtils::IsCenterWindowSet(declining));
    EXPECT_FALSE(CVxAVUtils::IsCenterWindowSet(broken));
}

std::wstring Wide(const std::string& text)
{
    // Widens byte by byte, which is right only for ASCII; the addresses used here are.
    return std::wstring(text.begin(), text.end());
}

TEST(AppUtilities, AnAddressIsReachableWhenItAnswers200Or304)
{
    LoopbackHttpServer server;
    const std::string port = std::to_string(server.Port());
    struct Case {
        std::string url;
        bool reachable;
    };
    // A redirect counts by where it leads, so "/moved" is reachable. The ftp address names a live
    // port and a path that answers 200, so it fails by its scheme alone.
    const Case cases[] = {
        {server.Url("/200"), true},
        {server.Url("/304"), true},
        {server.Url("/moved"), true},
        {server.Url("/404"), false},
        {server.Url("/500"), false},
        // The server speaks no TLS, so no certificate can be verified.
        {"https://127.0.0.1:" + port + "/200", false},
        {"ftp://127.0.0.1:" + port + "/200", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(CVxAVUtils::IsURLReachable(Wide(c.url)), c.reachable) << c.url;

    // The inner block ends the second server before its address is tried, so nothing listens on
    // that port any more.
    std::string closed;
    {
        LoopbackHttpServer gone;
        closed = gone.Url("/200");
    }
    EXPECT_FALSE(CVxAVUtils::IsURLReachable(Wide(closed)));
}

// The fixture server prints its port, then how the one connection it takes ended.
TEST(AppUtilities, AnHttpsAddressWhoseCertificateNobodyVouchesForIsUnreachable)
{
    const std::string fixtures = vxtest::SourcePath("app/host/tests/fixtures");
    // The command goes through the shell; the quotes keep a folder name with spaces together.
    const std::string command = "python3 '" + fixtures + "/tls_once_server.py'";
    FILE* server = popen(command.c_str(), "r");
    ASSERT_NE(server, nullptr);
    char line[256] = {};
    // Waits until the server has printed its port, so the request below does not come too early.
    // No output gives 0, which the next check reports.
    const int port = std::fgets(line, sizeof line, server) ? std::atoi(line) : 0;
    EXPECT_NE(port, 0);
    EXPECT_FALSE(CVxAVUtils::IsURLReachable(L"https://127.0.0.1:" + std::to_wstring(port) + L"/"));
    // The second line appears only after the connection has ended, so it is read after the request
    // and before the pipe is closed.
    const std::string outcome = std::fgets(line, sizeof line, server) ? line : "";
    pclose(server);
    // Asks for a line that begins with "refused": the connection must have ended that way on the
    // server's side, as an unreachable result alone could have other causes.
    EXPECT_EQ(outcome.rfind("refused", 0), 0u) << outcome;
}

TEST(AppUtilities, LanguageIdentifiersGiveTheirCodes)
{
    EXPECT_STREQ(CVxAVUtils::LanguageCodeOf(2052), L"ZH");
    EXPECT_STREQ(CVxAVUtils::LanguageCodeOf(3082), L"ES");
    EXPECT_STREQ(CVxAVUtils::LanguageCodeOf(2068), L"NB");
    EXPECT_STREQ(CVxAVUtils::LanguageCodeOf(1033), L"EN");
    // An identifier of 0 falls back to English.
    EXPECT_STREQ(CVxAVUtils::LanguageCodeOf(0), L"EN");
}

TEST_F(AppEntries, MarkupTypesWithPopupOnRequest)
{
    EXPECT_TRUE(CVxAVUtils::IsMarkupAnnotType(core.AtomOf("Highlight"), false));
    EXPECT_TRUE(CVxAVUtils::IsMarkupAnnotType(core.AtomOf("Ink"), false));
    // The flag matters for Popup alone among these types: FreeText and Link stay outside even when
    // it is set.
    EXPECT_FALSE(CVxAVUtils::IsMarkupAnnotType(core.AtomOf("Popup"), false));
    EXPECT_TRUE(CVxAVUtils::IsMarkupAnnotType(core.AtomOf("Popup"), true));
    EXPECT_FALSE(CVxAVUtils::IsMarkupAnnotType(core.AtomOf("FreeText"), true));
    EXPECT_FALSE(CVxAVUtils::IsMarkupAnnotType(core.AtomOf("Link"), true));
}

// A "JavaScript" table that records what it is asked to run.
std::vector<std::string> gScripts;

void RunText(void*, const char* text, void*)
{
    gScripts.emplace_back(text);
}

void EventBegin(JSEventRecord* event)
{
    // Only the file's name is kept, because the scratch folder's path is not known in advance.
    gScripts.push_back(std::string("begin ") + event->eventName + " " + event->objectType + " " +
                       fs::path(event->targetName).filename().string());
}

void EventEnd(JSEventRecord*)
{
    gScripts.emplace_back("end");
}

void WriteScript(const fs::path& file, const std::string& text)
{
    // Binary mode and the string's own length write the text byte for byte, including a zero byte
    // inside it.
    std::ofstream(file, std::ios::binary) << text;
}

// The modifier keys as the "ZevaDori" table answers them (this test program has no display), and
// the flags each script's event carried.
ASInt16 gModifiers = 0;
std::vector<std::pair<ASInt32, ASInt32>> gCtrlShift;

ASInt16 HeldModifiers()
{
    return gModifiers;
}

TEST_F(AppEntries, FolderScriptsRunGlobThenConfigThenTheOthersEachOnce)
{
    const ReplacedEntry modifiers(gZevaDoriHFT, kZevaDoriSlotCount, AVSysGetModifiers_Internal_Slot,
                                  reinterpret_cast<HFTEntry>(&HeldModifiers));
    // Slot 0 stays empty; slots 1 to 3 run a text, begin an event and end it. The array is local,
    // so the cell has to be cleared again before the test returns.
    HFTEntry table[4] = {nullptr, reinterpret_cast<HFTEntry>(&RunText), reinterpret_cast<HFTEntry>(&EventBegin),
                         reinterpret_cast<HFTEntry>(&EventEnd)};
    gJavaScriptHFT.table = table;
    const fs::path user = scratch.UserData() / "Velox/Zenit/9.0/JavaScripts";
    const fs::path common = scratch.CommonData() / "Velox/Zenit/9.0/JavaScripts";
    fs::create_directories(user);
    fs::create_directories(common);
    // Written in another order than the expected one, so the result cannot simply follow the order
    // of creation.
    WriteScript(user / "b.js", "b();");
    // The length is given because the text has a zero byte inside: 9 characters, the zero and 7
    // more make 17. The script is expected to run only up to the zero.
    WriteScript(user / "config.js", std::string("config();\0ignored", 17));
    WriteScript(user / "glob.js", "glob();");
    WriteScript(user / "a.js", "a();");
    WriteScript(user / "notes.txt", "not a script");
    WriteScript(common / "all.js", "all();");

    gScripts.clear();
    // The first call runs the script in the common folder, the second those in the user's folder.
    CVxAVUtils::ProcessFolderLevelJavaScripts(1);
    CVxAVUtils::ProcessFolderLevelJavaScripts(0);
    gJavaScriptHFT.table = nullptr;
    // Each script's text stands between its own begin and end. glob.js and config.js do not come
    // up again among the others, which follow by name, and notes.txt is passed over.
    EXPECT_EQ(gScripts, (std::vector<std::string>{
                            "begin Init App all.js", "all();", "end",
                            "begin Init App glob.js", "glob();", "end",
                            "begin Init App config.js", "config();", "end",
                            "begin Init App a.js", "a();", "end",
                            "begin Init App b.js", "b();", "end"}));
}

void FlagsAtBegin(JSEventRecord* event)
{
    // Replaces the other begin procedure in the table, so that only the key flags of an event are
    // kept.
    gCtrlShift.emplace_back(event->ctrlDown, event->shiftDown);
}

TEST_F(AppEntries, AScriptRunsWithTheHeldCtrlAndShiftAndAFileThatCannotBeOpenedRunsNothing)
{
    HFTEntry table[4] = {nullptr, reinterpret_cast<HFTEntry>(&RunText), reinterpret_cast<HFTEntry>(&FlagsAtBegin),
                         reinterpret_cast<HFTEntry>(&EventEnd)};
    gJavaScriptHFT.table = table;
    const ReplacedEntry modifiers(gZevaDoriHFT, kZevaDoriSlotCount, AVSysGetModifiers_Internal_Slot,
                                  reinterpret_cast<HFTEntry>(&HeldModifiers));
    fs::create_directories(scratch.UserData());
    const fs::path script = scratch.UserData() / "keys.js";
    WriteScript(script, "keys();");
    struct Case {
        ASInt16 modifiers;
        ASInt32 ctrl;
        ASInt32 shift;
    };
    // Shift 1, Ctrl 2, Space 0x40.
    for (const Case& c : {Case{0, 0, 0}, Case{1, 0, 1}, Case{2, 1, 0}, Case{3, 1, 1}, Case{0x40, 0, 0}}) {
        gModifiers = c.modifiers;
        gCtrlShift.clear();
        CVxAVUtils::ProcessJavaScriptFromFile(script);
        // Exactly one pair, so the script began exactly one event.
        EXPECT_EQ(gCtrlShift, (std::vector<std::pair<ASInt32, ASInt32>>{{c.ctrl, c.shift}})) << c.modifiers;
    }
    // The runs above left their texts and ends in the list; emptied, it shows whether the missing
    // file adds anything.
    gScripts.clear();
    gCtrlShift.clear();
    CVxAVUtils::ProcessJavaScriptFromFile(scratch.UserData() / "gone.js");
    gJavaScriptHFT.table = nullptr;
    EXPECT_TRUE(gCtrlShift.empty()) << "no event for a file that is not there";
    // Neither a text nor an "end" was recorded, so the event is not closed without having begun.
    EXPECT_TRUE(gScripts.empty());
}

}  // namespace
