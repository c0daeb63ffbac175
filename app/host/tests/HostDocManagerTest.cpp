// The document manager over the fake core: the file system and path name it holds for an open
// or save and hands back, the "http" test, and the Open dialog's record and batch.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CVxDocManager.h"
#include "HostCore.h"
#include "PlugInTableCells.h"
#include "ReplacedEntries.h"
#include "ReplacedEntry.h"
#include "Utf8.h"
#include "Utilities/CASText2CT.h"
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

// The Open dialog of the test: it reads the record and chooses three files.
ASBool ChooseThree(AVOpenSaveDialogParams* params, ASFileSys* fileSys, ASPathName** paths, ASUns16* count, ASInt16*)
{
    const AVFileFilterRec& filter = (*params->fileFilters)[0];
    gDialogRecord = {std::to_string(params->size == sizeof(AVOpenSaveDialogParams)), std::to_string(params->flags),
                     std::to_string(params->numFileFilters),
                     vx::Utf8::FromWide(CASText2CT(filter.description).Get(), vx::Utf8Policy::Strict),
                     filter.patterns[0].pattern,
                     vx::Utf8::FromWide(CASText2CT(params->defaultExtension).Get(), vx::Utf8Policy::Strict)};
    *fileSys = VX_ENTRY(gASHFT, AS_GetDefaultFileSys)();
    *paths = static_cast<ASPathName*>(VX_ENTRY(gASHFT, AS_MemAlloc)(3 * sizeof(ASPathName)));
    const Atom wide = HostCore::Started().AtomOf("Wstring");
    for (int i = 0; i < 3; ++i)
        (*paths)[i] = VX_ENTRY(gASHFT, AS_FileSysCreatePathName)(*fileSys, wide, (L"/d/" + std::to_wstring(i) + L".pdf").c_str(), nullptr);
    *count = 3;
    return 1;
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
    EXPECT_EQ(gDialogRecord, (std::vector<std::string>{"1", "3", "1", "PDF Files (*.pdf)", "*.pdf", "pdf"}));
    EXPECT_EQ(core.livePathNames, 0);
    EXPECT_EQ(core.liveBlocks, 0);
    EXPECT_EQ(documents.EndOpenSave(false), 0);
}

}  // namespace
