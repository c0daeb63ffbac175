// The document's commands and entries in the running window: Save and Save As from their
// shortcuts, documents made from core documents without a file, closing through the table.
#include <filesystem>

#include "host/CVxAVPathName.h"
#include "host/CVxAVUtils.h"
#include "DocumentTest.h"
#include "FileBytes.h"
#include "Converters/CASText2CT.h"
#include "Converters/CCT2ASText.h"
#include "host/HostApplication.h"
#include "NativePath.h"
#include "ReplacedEntry.h"
#include "ScratchRegistry.h"
#include "VxTableCells.h"
#include "model/Accelerator.h"
#include "model/StandardIds.h"
#include "tables/ASTable.h"
#include "tables/CoreTable.h"
#include "tables/PDModelTable.h"
#include "tables/ZevaDoriEntries.h"
#include "ui/DocumentGroupArea.h"

namespace {

namespace fs = std::filesystem;
using vx::fw::StandardIds;

// Changes the core document directly, without any command, which is enough to make the document
// count as modified. The 7 is the length of "Changed".
void Change(CVxAVDoc& doc)
{
    VX_ENTRY(gPDModelHFT, PDModel_DocSetInfoText)(doc.GetPDDoc(), "Title", "Changed", 7);
}

// Asks the frame's accelerator table which command a key combination stands for. A combination
// without a command gives 0, so a missing shortcut shows up as a failed comparison.
int ShortcutFor(CVxAVAppFrame& frame, std::uint8_t modifiers, std::uint16_t key)
{
    return frame.Accelerators().Translate(modifiers, key).value_or(0);
}

using DocumentCommands = DocumentTest;

TEST_F(DocumentCommands, CtrlSSavesTheFrontDocumentOnlyWhenItChanged)
{
    using vx::fw::Accelerator;
    const std::string path = TextPdf("keys.pdf", {"Keys"});
    // Kept to compare with the start of the file after the save.
    const std::string before = vxtest::FileBytes(path);
    CVxAVDoc* doc = Open(path);
    ASSERT_NE(doc, nullptr);
    const int save = ShortcutFor(Frame(), Accelerator::Control, 'S');
    EXPECT_EQ(save, StandardIds::FileSave);
    EXPECT_EQ(ShortcutFor(Frame(), Accelerator::Control | Accelerator::Shift, 'S'), StandardIds::FileSaveAs);
    // An unchanged document has nothing to save, so the command is off until Change below.
    EXPECT_FALSE(Frame().QueryCommand(save).IsEnabled());
    Change(*doc);
    EXPECT_TRUE(Frame().QueryCommand(save).IsEnabled());
    EXPECT_TRUE(Frame().ExecuteCommand({save, vx::fw::CommandOrigin::Accelerator}));
    EXPECT_FALSE(doc->IsModified());
    // Saving over the same file leaves the old bytes in place and puts the changes after them, so
    // the file must still begin with its former content.
    EXPECT_EQ(vxtest::FileBytes(path).substr(0, before.size()), before);
    EXPECT_TRUE(s_alerts.empty());
}

TEST_F(DocumentCommands, SaveAsRenamesTheDocumentAndItsTab)
{
    CVxAVDoc* doc = Open(TextPdf("draft.pdf", {"Draft"}));
    ASSERT_NE(doc, nullptr);
    const std::string target = PathOf("final.pdf");
    // The prompt stands in for the Save dialog. It holds target by reference and so must not be
    // called once this test has returned.
    doc->SetSaveAsPrompt([&](vx::fw::Document&) { return vx::NativePath::FromBytes(target); });
    EXPECT_TRUE(Frame().ExecuteCommand({StandardIds::FileSaveAs, vx::fw::CommandOrigin::Accelerator}));
    EXPECT_EQ(doc->PathName(), vx::NativePath::FromBytes(target));
    // The title is the file name without its extension, and the window's title has to follow it.
    EXPECT_EQ(doc->Title(), L"final");
    EXPECT_NE(Frame().GetTitle().ToStdWstring().find(L"final"), std::wstring::npos);
    EXPECT_TRUE(fs::exists(target));
}

// The Save dialog of the test: the user chose this file of this computer at its first showing and
// cancels any showing after that, whose proposed name is noted.
std::wstring gSaveChoice;
// Flags of the latest showing; each call of the dialog overwrites them.
ASUns32 gSaveFlags = 0;
// Has to be set back to 0 before each Save As, since the count alone decides whether the dialog
// chooses or cancels.
int gSaveShowings = 0;
std::wstring gProposedAgain;
// Placed in the table through a cast, so the compiler does not check its signature against the
// slot; the two must be kept alike by hand. It returns 1 with file system and path filled in for a
// choice, and 0 with both untouched for a cancel.
ASBool ChooseSaveTarget(AVOpenSaveDialogParams* params, ASFileSys* fileSys, ASPathName* path, ASInt16*)
{
    gSaveFlags = params->flags;
    // Compares the count before raising it: the first call sees 0 and goes on to choose, the
    // second sees 1 and cancels.
    if (gSaveShowings++ > 0) {
        gProposedAgain = CASText2CT(params->initialFileName).Get();
        return 0;
    }
    *fileSys = VX_ENTRY(gASHFT, AS_GetDefaultFileSys)();
    *path = VX_ENTRY(gASHFT, AS_FileSysCreatePathName)(*fileSys, VX_ENTRY(gCoreHFT, Core_AtomFromString)("Wstring"),
                                                       gSaveChoice.c_str(), nullptr);
    return 1;
}

// The questions asked, and the answer given to each.
std::vector<std::wstring> gQuestions;
// 0 stands for No and 1 for Yes; the value holds for every question until the test changes it.
ASBool gAnswer = 0;
ASBool Answer(ASText question)
{
    const CASText2CT text(question);
    gQuestions.push_back(text.Get() ? text.Get() : L"");
    return gAnswer;
}

// Opens the file anew through the core and not through a tab, so the count is that of the file on
// disk and not of a document in memory. The document is closed again before returning.
ASInt32 PageCount(const std::string& path)
{
    const CVxAVPathName name(vx::NativePath::FromBytes(path));
    const PDDoc pdDoc = VX_ENTRY(gPDModelHFT, PDModel_DocOpen)(name.Get(), name.FileSys(), nullptr, 1);
    const ASInt32 pages = VX_ENTRY(gPDModelHFT, PDModel_DocGetNumPages)(pdDoc);
    VX_ENTRY(gPDModelHFT, PDModel_DocClose)(pdDoc);
    return pages;
}

// Save As over the file of another tab asks first, naming that tab; No brings the dialog back
// with the name and, cancelled there, leaves both as they were; Yes closes that tab so that it
// never writes its old content over the new file.
TEST_F(DocumentCommands, SaveAsOverTheFileOfAnotherTabAsksNamingItAndClosesIt)
{
    // Two pages here against one in the other file, so that the page count at the end tells whose
    // content the file holds.
    CVxAVDoc* saved = Open(TextPdf("new.pdf", {"New", "Two pages"}));
    const std::string taken = TextPdf("taken.pdf", {"Old"});
    CVxAVDoc* other = Open(taken);
    ASSERT_TRUE(saved && other);
    const std::string before = vxtest::FileBytes(taken);
    // The Save dialog starts where the preferences say.
    const ScratchRegistry registry;
    TheHostApplication().preferences.Initialize(9);
    // With this and the next replacement Save As reaches ChooseSaveTarget and Answer instead of
    // real windows, so the test runs without a user.
    const ReplacedEntry dialog(gZevaDoriHFT, kZevaDoriSlotCount, AVAppSaveDialog_Internal_Slot,
                               reinterpret_cast<HFTEntry>(&ChooseSaveTarget));
    const ReplacedEntry confirm(gZevaDoriHFT, kZevaDoriSlotCount, AVAlertConfirmW_Internal_Slot,
                                reinterpret_cast<HFTEntry>(&Answer));
    gSaveChoice = vx::NativePath::FromBytes(taken);
    gQuestions.clear();
    // The document opened last is in front, and the command works on the front one.
    Activate(*saved);

    gAnswer = 0;
    gSaveShowings = 0;
    Frame().ExecuteCommand({StandardIds::FileSaveAs, vx::fw::CommandOrigin::Accelerator});
    ASSERT_EQ(gQuestions.size(), 1u);
    // Once to choose taken.pdf and, after the No, once more to be cancelled. A count of 1 would
    // mean that No ended the whole command.
    EXPECT_EQ(gSaveShowings, 2);
    EXPECT_EQ(gProposedAgain, L"taken.pdf");
    // The question quotes the tab's title, which has no extension, while the dialog above proposes
    // the full file name.
    EXPECT_NE(gQuestions[0].find(L"\"taken\""), std::wstring::npos) << "names the tab";
    EXPECT_TRUE(gSaveFlags & kAVOpenSaveCallerAsksToReplace) << "the dialog does not ask as well";
    EXPECT_EQ(saved->PathName(), vx::NativePath::FromBytes(PathOf("new.pdf")));
    EXPECT_EQ(vxtest::FileBytes(taken), before);
    EXPECT_EQ(Frame().Groups()->Frames().size(), 2u);

    // The same choice again, now answered with Yes. The questions are not cleared, so the total
    // below is two, one for each round.
    gAnswer = 1;
    gSaveShowings = 0;
    Frame().ExecuteCommand({StandardIds::FileSaveAs, vx::fw::CommandOrigin::Accelerator});
    EXPECT_EQ(gQuestions.size(), 2u);
    EXPECT_EQ(Frame().Groups()->Frames().size(), 1u) << "the other tab closed";
    EXPECT_EQ(saved->PathName(), vx::NativePath::FromBytes(taken));
    // The file has the two pages of new.pdf and not the single old one, so the save went through
    // and closing the other tab did not write over it.
    EXPECT_EQ(PageCount(taken), 2);
    EXPECT_TRUE(s_alerts.empty());
    // Done while the scratch registry, a local of this test, still exists.
    TheHostApplication().preferences.Destroy();
}

// Makes a document with one page of 612 by 792 units that has no file behind it, as a plug-in
// might build one before handing it over to be shown.
PDDoc NewCoreDocument()
{
    const PDDoc pdDoc = VX_ENTRY(gPDModelHFT, PDModel_DocCreate)();
    const ASDoubleRect box{0, 792, 612, 0};
    // Creating a page also hands out a hold on it. It is given back at once, since only the
    // document is needed.
    VX_ENTRY(gPDModelHFT, PDModel_PageRelease)(VX_ENTRY(gPDModelHFT, PDModel_DocCreatePage)(pdDoc, -1, &box));
    return pdDoc;
}

TEST_F(DocumentCommands, ADocumentWithoutAFileGetsABackingFileOfItsOwnAndAsksForANameWhenSaved)
{
    const CCT2ASText title(L"Scan.pdf");
    CVxAVDoc* docs[3] = {};
    // A reference to the array slot, so the loop can both fill it and tell by its address which
    // one it is on.
    for (CVxAVDoc*& doc : docs) {
        // The first two share a title to provoke a clash of file names; the third has none, to get
        // the default name.
        const AVDoc opened = VX_ENTRY(gZevaDoriHFT, AVDocOpenFromPDDoc_Internal)(NewCoreDocument(),
                                                                                &doc == &docs[2] ? nullptr : title.Get());
        ASSERT_NE(opened, nullptr);
        doc = CVxAVDoc::FromHandle(opened);
        // Modified from the start although nobody changed it, because its content has not been
        // saved under a name of the user's.
        EXPECT_TRUE(doc->IsModified());
        EXPECT_EQ(doc->IsTemporary(), 1);
    }
    EXPECT_EQ(docs[0]->Title(), L"Scan");
    const std::string first = vx::NativePath::ToPath(docs[0]->PathName()).filename(), second = vx::NativePath::ToPath(docs[1]->PathName()).filename();
    EXPECT_NE(first, second);
    // Both names keep the title in front and the extension at the end, so whatever tells the two
    // files apart stands between them.
    for (const std::string& name : {first, second}) {
        EXPECT_EQ(name.rfind("Scan", 0), 0u) << name;
        EXPECT_TRUE(name.ends_with(".pdf")) << name;
    }
    EXPECT_EQ(vx::NativePath::ToPath(docs[2]->PathName()).filename().string().rfind("Untitled", 0), 0u);
    // Both backing files lie in one folder, which is why their names have to differ.
    EXPECT_EQ(vx::NativePath::ToPath(docs[0]->PathName()).parent_path(), vx::NativePath::ToPath(docs[1]->PathName()).parent_path());

    const std::string named = PathOf("scan.pdf");
    docs[0]->SetSaveAsPrompt([&](vx::fw::Document&) { return vx::NativePath::FromBytes(named); });
    // A plain save of a temporary document goes to the prompt, as Save As would. Afterwards the
    // document belongs to the chosen file and is no longer temporary.
    EXPECT_TRUE(docs[0]->DoFileSave());
    EXPECT_EQ(docs[0]->IsTemporary(), 0);
    EXPECT_FALSE(docs[0]->IsModified());
    EXPECT_EQ(docs[0]->PathName(), vx::NativePath::FromBytes(named));
    CVxAVUtils::DeleteUntitledTempFiles();
}

TEST_F(DocumentCommands, AnUntitledDocumentBroughtToTheFrontAgainStillAsksForANameWhenSaved)
{
    // Kept in a variable because the same core document is opened twice below.
    const PDDoc pdDoc = NewCoreDocument();
    const AVDoc untitled = VX_ENTRY(gZevaDoriHFT, AVDocOpenFromPDDoc_Internal)(pdDoc, nullptr);
    ASSERT_NE(untitled, nullptr);
    CVxAVDoc* other = Open(TextPdf("other.pdf", {"Other"}));
    ASSERT_NE(other, nullptr);
    // The rest of the test means something only if the untitled document has really gone to the
    // back.
    ASSERT_EQ(VX_ENTRY(gZevaDoriHFT, AVAppGetActiveDoc_Internal)(), other->Handle());

    // Opening a core document that is already shown answers the existing handle and brings it to
    // the front, instead of making a second tab.
    EXPECT_EQ(VX_ENTRY(gZevaDoriHFT, AVDocOpenFromPDDoc_Internal)(pdDoc, nullptr), untitled);
    EXPECT_EQ(VX_ENTRY(gZevaDoriHFT, AVAppGetActiveDoc_Internal)(), untitled);
    // The same for a document that came from a file: the repeated opening must not turn it into a
    // temporary one, which would make its next save ask for a name.
    EXPECT_EQ(VX_ENTRY(gZevaDoriHFT, AVDocOpenFromPDDoc_Internal)(VX_ENTRY(gZevaDoriHFT, AVDocGetPDDoc_Internal)(other->Handle()), nullptr),
              other->Handle());
    EXPECT_EQ(other->IsTemporary(), 0);

    CVxAVDoc* doc = CVxAVDoc::FromHandle(untitled);
    EXPECT_EQ(doc->IsTemporary(), 1);
    const std::string named = PathOf("kept.pdf");
    // Tells a save that went through the prompt from one that wrote quietly into the backing file;
    // the result of DoFileSave alone would not show the difference.
    bool asked = false;
    doc->SetSaveAsPrompt([&](vx::fw::Document&) {
        asked = true;
        return vx::NativePath::FromBytes(named);
    });
    EXPECT_TRUE(doc->DoFileSave());
    EXPECT_TRUE(asked) << "saved into its backing file without asking";
    EXPECT_EQ(doc->PathName(), vx::NativePath::FromBytes(named));
    CVxAVUtils::DeleteUntitledTempFiles();
}

// The help folder of the test: the test's own folder.
std::wstring gHelpFolder;
// Answers with the named file in gHelpFolder, whatever folder is asked for. Here 0 means success,
// unlike in ChooseSaveTarget, where 0 is a cancel.
ASInt32 HelpFileInTestFolder(ASInt32, ASInt32, const char* fileName, ASFileSys* fileSys, ASPathName* path)
{
    *fileSys = VX_ENTRY(gASHFT, AS_GetDefaultFileSys)();
    const std::wstring full = gHelpFolder + L"/" + vx::NativePath::FromBytes(fileName);
    *path = VX_ENTRY(gASHFT, AS_FileSysCreatePathName)(*fileSys, VX_ENTRY(gCoreHFT, Core_AtomFromString)("Wstring"),
                                                       full.c_str(), nullptr);
    return 0;
}

// A plug-in that opens a file open already, or the help file a second time, gets the document that
// shows it; no second tab opens.
TEST_F(DocumentCommands, OpeningAFileThatIsOpenAlreadyAnswersItsDocument)
{
    const std::string path = TextPdf("twice.pdf", {"Twice"});
    CVxAVDoc* doc = Open(path);
    ASSERT_NE(doc, nullptr);
    const CVxAVPathName name(vx::NativePath::FromBytes(path));
    // Goes through the entry a plug-in would call, and must give the very handle of the tab opened
    // above.
    EXPECT_EQ(VX_ENTRY(gZevaDoriHFT, AVDocOpenFromFile_Internal)(name.Get(), name.FileSys(), nullptr), doc->Handle());
    EXPECT_EQ(VX_ENTRY(gZevaDoriHFT, AVAppGetNumDocs_Internal)(), 1);

    gHelpFolder = vx::NativePath::FromPath(fs::path(TextPdf("guide.pdf", {"Guide"})).parent_path());
    const ReplacedEntry folder(gZevaDoriHFT, kZevaDoriSlotCount, AVAcquireSpecialFilePathName_Internal_Slot,
                               reinterpret_cast<HFTEntry>(&HelpFileInTestFolder));
    EXPECT_EQ(VX_ENTRY(gZevaDoriHFT, AVAppOpenHelpFile_Internal)("guide.pdf"), 1);
    // Success is reported both times, so only the count below shows that no second tab came:
    // twice.pdf and the guide make 2.
    EXPECT_EQ(VX_ENTRY(gZevaDoriHFT, AVAppOpenHelpFile_Internal)("guide.pdf"), 1) << "the guide open already";
    EXPECT_EQ(VX_ENTRY(gZevaDoriHFT, AVAppGetNumDocs_Internal)(), 2);
    EXPECT_TRUE(s_alerts.empty());
}

TEST_F(DocumentCommands, TheCloseEntryClosesWithoutAskingWhenTold)
{
    CVxAVDoc* doc = Open(TextPdf("close.pdf", {"Close"}));
    ASSERT_NE(doc, nullptr);
    // Without a change there would be nothing to ask about, and the test would prove nothing.
    Change(*doc);
    // The 1 passed in asks for a close without questions; the 1 returned says that the document
    // closed.
    EXPECT_EQ(VX_ENTRY(gZevaDoriHFT, AVDocClose_Internal)(doc->Handle(), 1), 1);
    EXPECT_EQ(VX_ENTRY(gZevaDoriHFT, AVAppGetNumDocs_Internal)(), 0);
}

}  // namespace
