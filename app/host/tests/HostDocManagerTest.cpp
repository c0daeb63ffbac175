// The document manager over the fake core: the file system and path name it holds for an open
// or save and hands back, the "http" test, and the Open dialog's record and batch.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/CVxDocManager.h"
#include "host/HostApplication.h"
#include "HostCore.h"
#include "host/PlugInTableCells.h"
#include "NativePath.h"
#include "ReplacedEntries.h"
#include "ReplacedEntry.h"
#include "ScratchFolder.h"
#include "ScratchHome.h"
#include "Utf8.h"
#include "Converters/CASText2CT.h"
#include "VxErrors.h"
#include "VxTableCells.h"
#include "tables/ASTable.h"
#include "tables/CoreTable.h"
#include "tables/PlugInTableEntries.h"
#include "tables/ZevaDoriEntries.h"

namespace {

std::vector<std::wstring> gNotes;
std::vector<std::string> gDialogRecord;

void RecordNote(ASText message)
{
    gNotes.push_back(CASText2CT(message).Get());
}

std::string Narrow(ASText text)
{
    return vx::Utf8::FromWide(CASText2CT(text).Get(), vx::Utf8Policy::Strict);
}

// The Open dialog of the test: it reads the record and chooses three files.
ASBool ChooseThree(AVOpenSaveDialogParams* params, ASFileSys* fileSys, ASPathName** paths, ASUns16* count, ASInt16*)
{
    const AVFileFilterRec& filter = (*params->fileFilters)[0];
    gDialogRecord = {std::to_string(params->size == sizeof(AVOpenSaveDialogParams)), std::to_string(params->flags),
                     params->initialFileName ? "name \"" + Narrow(params->initialFileName) + "\"" : "no name",
                     std::to_string(params->numFileFilters),
                     Narrow(filter.description),
                     filter.patterns[0].pattern,
                     Narrow(params->defaultExtension)};
    *fileSys = VX_ENTRY(gASHFT, AS_GetDefaultFileSys)();
    *paths = static_cast<ASPathName*>(VX_ENTRY(gASHFT, AS_MemAlloc)(3 * sizeof(ASPathName)));
    const Atom wide = HostCore::Started().AtomOf("Wstring");
    for (int i = 0; i < 3; ++i)
        (*paths)[i] = VX_ENTRY(gASHFT, AS_FileSysCreatePathName)(*fileSys, wide, (L"/d/" + std::to_wstring(i) + L".pdf").c_str(), nullptr);
    *count = 3;
    return 1;
}

// The Save dialog of the test: it notes where it was asked to start and the name it proposed,
// and gives the name the user typed at that showing, in that folder; Cancel once none is left.
std::wstring gSaveStart;
std::vector<std::wstring> gTypedNames;
std::vector<std::wstring> gProposedNames;
ASBool gReplaceAnswer = 0;

ASBool SaveTyped(AVOpenSaveDialogParams* params, ASFileSys* fileSys, ASPathName* path, ASInt16*)
{
    gSaveStart = params->initialPathName ? HostCore::Started().PathText(params->initialPathName) : std::wstring();
    gProposedNames.push_back(CASText2CT(params->initialFileName).Get());
    if (gTypedNames.empty()) return 0;
    *fileSys = VX_ENTRY(gASHFT, AS_GetDefaultFileSys)();
    *path = VX_ENTRY(gASHFT, AS_FileSysCreatePathName)(*fileSys, HostCore::Started().AtomOf("Wstring"),
                                                       (gSaveStart + L"/" + gTypedNames.front()).c_str(), nullptr);
    gTypedNames.erase(gTypedNames.begin());
    return 1;
}

ASBool AnswerReplace(ASText)
{
    return gReplaceAnswer;
}

class DocManager : public ::testing::Test {
protected:
    void SetUp() override
    {
        core.Reset();
        m_replaced.Replace({{gZevaDoriHFT, kZevaDoriSlotCount, AVAlertNoteW_Internal_Slot, reinterpret_cast<HFTEntry>(&RecordNote)}});
        gNotes.clear();
        documents.AddTemplate(std::make_unique<vx::fw::DocumentTemplate>(
            L"PDF Files", L".pdf", [] { return std::make_unique<vx::fw::Document>(); },
            [](wxWindow*, vx::fw::Document&) -> vx::fw::DocumentView* { return nullptr; }));
    }
    void TearDown() override { gWebDavHFT = HFTCell{}; }

    HostCore& core = HostCore::Started();
    CVxDocManager documents;

private:
    ReplacedEntries m_replaced;
};

TEST_F(DocManager, AnOpenOrSaveGetsTheDefaultFileSystemAndItsPathNameIsHandedBack)
{
    ASFileSys fileSys = nullptr;
    ASPathName pathName = nullptr;
    documents.GetOpenSaveParams(0, L"/d/a.pdf", &fileSys, &pathName);
    EXPECT_EQ(fileSys, VX_ENTRY(gASHFT, AS_GetDefaultFileSys)());
    EXPECT_EQ(core.PathText(pathName), L"/d/a.pdf");
    // Asked again while the save is under way, it gives the same.
    ASPathName again = nullptr;
    documents.GetOpenSaveParams(0, L"/d/other.pdf", &fileSys, &again);
    EXPECT_EQ(again, pathName);
    EXPECT_EQ(documents.EndOpenSave(false), 0);
    EXPECT_EQ(core.livePathNames, 0);
    try {
        documents.GetOpenSaveParams(1, L"/d/a.pdf", &fileSys, nullptr);
        ADD_FAILURE() << "no error for a missing out-parameter";
    } catch (CVxException* e) {
        EXPECT_EQ(e->GetErrorCode(), kVxErrBadParameter);
    }
}

TEST_F(DocManager, WebAddressesNeedTheWebDavPlugIn)
{
    EXPECT_EQ(documents.OpenDocument(L"HtTp://host/a.pdf"), nullptr);
    ASSERT_EQ(gNotes.size(), 1u);
    EXPECT_NE(gNotes[0].find(L"WebDAV"), std::wstring::npos);
    // Nothing stays pending for the next open.
    ASFileSys fileSys = nullptr;
    ASPathName pathName = nullptr;
    documents.GetOpenSaveParams(1, L"/d/next.pdf", &fileSys, &pathName);
    EXPECT_EQ(fileSys, VX_ENTRY(gASHFT, AS_GetDefaultFileSys)());
    documents.EndOpenSave(false);

    // "http" further in is a file name like any other.
    EXPECT_EQ(documents.OpenDocument(L"/d/myhttp.pdf"), nullptr);
    EXPECT_EQ(gNotes.size(), 1u);

    // With the plug-in's table but without its file system the open fails with the support message.
    HFTEntry webDav[3] = {};
    gWebDavHFT.table = webDav;
    EXPECT_EQ(documents.OpenDocument(L"http://host/a.pdf"), nullptr);
    ASSERT_EQ(gNotes.size(), 2u);
    EXPECT_NE(gNotes[1].find(L"0x40000001"), std::wstring::npos);
    EXPECT_EQ(core.livePathNames, 0);
}

TEST_F(DocManager, TheOpenDialogGetsTheTemplatesFilterAndItsBatchLeavesNothingPending)
{
    const ReplacedEntry chooser(gZevaDoriHFT, kZevaDoriSlotCount, AVAppOpenDialog_Internal_Slot,
                                reinterpret_cast<HFTEntry>(&ChooseThree));
    documents.OnFileOpen();
    EXPECT_EQ(gDialogRecord,
              (std::vector<std::string>{"1", "3", "name \"\"", "1", "PDF Files (*.pdf)", "*.pdf", "pdf"}));
    EXPECT_EQ(core.livePathNames, 0);
    EXPECT_EQ(core.liveBlocks, 0);
    EXPECT_EQ(documents.EndOpenSave(false), 0);
}

// The dialog starts in the document's folder; a name typed without an extension gets the
// template's, and a file already there under that name is replaced only when the user agrees;
// when not, the dialog comes back in that folder with the name as typed (here cancelled then).
TEST_F(DocManager, TheSaveDialogStartsBesideTheDocumentAndAddsTheExtension)
{
    const ScratchHome home;
    CVxAVAppPreference& preferences = TheHostApplication().preferences;
    preferences.Initialize(9);
    const ScratchFolder folder("vx-save");
    const std::wstring document = folder.Wide("report.pdf");
    const ReplacedEntry dialog(gZevaDoriHFT, kZevaDoriSlotCount, AVAppSaveDialog_Internal_Slot,
                               reinterpret_cast<HFTEntry>(&SaveTyped));
    const ReplacedEntry replace(gZevaDoriHFT, kZevaDoriSlotCount, AVAlertConfirmW_Internal_Slot,
                                reinterpret_cast<HFTEntry>(&AnswerReplace));
    struct Case {
        std::wstring typed;
        bool exists;
        ASBool replace;
        std::optional<std::wstring> saved;
    };
    const Case cases[] = {
        {L"copy", false, 0, L"copy.pdf"},
        {L"copy.txt", false, 0, L"copy.txt"},
        {L"taken", true, 0, std::nullopt},
        {L"taken", true, 1, L"taken.pdf"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(vx::Utf8::FromWide(c.typed, vx::Utf8Policy::Strict));
        if (c.exists) std::ofstream(folder.File("taken.pdf")).close();
        gTypedNames = {c.typed};
        gProposedNames.clear();
        gReplaceAnswer = c.replace;
        std::wstring fileName = document;
        const bool chosen = documents.DoPromptFileName(fileName, false);
        EXPECT_EQ(gSaveStart, vx::NativePath::FromPath(folder.Path()));
        EXPECT_EQ(chosen, c.saved.has_value());
        if (c.saved) EXPECT_EQ(fileName, folder.Wide(vx::NativePath::ToPath(*c.saved)));
        else EXPECT_EQ(gProposedNames, (std::vector<std::wstring>{document, c.typed}));
        documents.EndOpenSave(!chosen);
    }
    preferences.Destroy();
    EXPECT_EQ(core.livePathNames, 0);
}

}  // namespace
