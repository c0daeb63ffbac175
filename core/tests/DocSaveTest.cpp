/*
 * Saves a two-page PDF through the core's tables, then reads the file back with MuPdfFiles and raw
 * byte comparison, so the results are judged from the disk and not from the open document alone.
 * The fixture opens the file and registers two notification callbacks that write to one file-wide
 * event list. Tests change the document, save it in place, as a copy or onto another path, and
 * compare the bytes, the needs-save flag and, in some cases, the event list.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "MuPdfFiles.h"
#include "SaveFixture.h"
#include "tables/ASFileSysRecord.h"
#include "tables/ASTable.h"
#include "tables/AVExtraTable.h"
#include "tables/PDModelTable.h"

namespace {
std::vector<std::string> gSaveEvents;

void WillSave(PDDoc, void* record, void*)
{
    // The second ASInt32 of the record goes into the event: a plain Save(0) logs "will 0", while
    // the full copy below logs "will 3".
    gSaveEvents.push_back("will " + std::to_string(static_cast<ASInt32*>(record)[1]));
}

void DidSave(PDDoc, ASErrorCode error, void*) { gSaveEvents.push_back("did " + std::to_string(error)); }

}  // namespace

class DocSave : public SaveFixture {
protected:
    void SetUp() override
    {
        // The list is global and outlives each test, so events left by an earlier one have to go
        // before listening starts.
        gSaveEvents.clear();
        auto listen = VX_ENTRY(session.avExtra, AVExtra_RegisterNotification);
        // The cast hides the real signature from the compiler, so the callbacks must keep exactly
        // the parameters the notification is sent with.
        listen(kPDDocWillSave, this, reinterpret_cast<AVNotificationProc>(&WillSave), nullptr);
        listen(kPDDocDidSave, this, reinterpret_cast<AVNotificationProc>(&DidSave), nullptr);
        path = CoreSession::TextPdf("saved.pdf", {"A", "B"});
        doc = session.Open(path);
    }

    std::string path;
};

TEST_F(DocSave, AnIncrementalSaveAppendsToTheFileAndLaterSavesKeepEveryChange)
{
    std::string original = CoreSession::FileBytes(path);
    SetInfo("Title", "First");
    EXPECT_EQ(Flags() & kPDDocNeedsSave, kPDDocNeedsSave);
    Save(0);
    EXPECT_EQ(Flags() & kPDDocNeedsSave, 0);
    std::string saved = CoreSession::FileBytes(path);
    // Only the first original.size() bytes are compared: they must be untouched, with the change
    // behind them.
    EXPECT_EQ(saved.compare(0, original.size(), original), 0);
    EXPECT_EQ(MuPdfFiles::InfoText(path, "Title"), "First");
    SetInfo("Author", "Second");
    Save(0);
    EXPECT_EQ(MuPdfFiles::InfoText(path, "Title"), "First");
    EXPECT_EQ(MuPdfFiles::InfoText(path, "Author"), "Second");
    EXPECT_EQ(MuPdfFiles::PageCount(path), 2);
    EXPECT_EQ(gSaveEvents, (std::vector<std::string>{"will 0", "did 0", "will 0", "did 0"}));
}

TEST_F(DocSave, AFullSaveRewritesTheFileInPlace)
{
    // The range 0 to 0 removes one page, so the count falls from 2 to 1.
    VX_ENTRY(session.pdModel, PDModel_DocDeletePages)(doc, 0, 0, nullptr, nullptr);
    Save(kPDSaveFull);
    EXPECT_EQ(MuPdfFiles::PageCount(path), 1);
    // A further incremental save shows that the open document carries on correctly from the
    // rewritten file.
    SetInfo("Title", "After");
    Save(0);
    EXPECT_EQ(MuPdfFiles::PageCount(path), 1);
    EXPECT_EQ(MuPdfFiles::InfoText(path, "Title"), "After");
    EXPECT_EQ(std::filesystem::status(path).permissions() & std::filesystem::perms::owner_read,
              std::filesystem::perms::owner_read);
}

TEST_F(DocSave, ACopyLeavesTheDocumentAsItWas)
{
    std::string original = CoreSession::FileBytes(path);
    std::string copy = CoreSession::Folder() + "/copy.pdf";
    SetInfo("Title", "Copied");
    Save(kPDSaveCopy | kPDSaveFull, copy);
    EXPECT_EQ(MuPdfFiles::InfoText(copy, "Title"), "Copied");
    EXPECT_EQ(CoreSession::FileBytes(path), original);
    // Writing a copy must not clear the flag, because the document's own file still lacks the
    // change until Save(0) below.
    EXPECT_EQ(Flags() & kPDDocNeedsSave, kPDDocNeedsSave);
    EXPECT_EQ(gSaveEvents, (std::vector<std::string>{"will 3", "did 0"}));
    Save(0);
    EXPECT_EQ(MuPdfFiles::InfoText(path, "Title"), "Copied");
}

TEST_F(DocSave, ARecoveryCopyGetsTheChangesAppended)
{
    std::string original = CoreSession::FileBytes(path);
    std::string recovery = CoreSession::Folder() + "/recovery.pdf";
    // The recovery file must hold the original bytes beforehand, since the save only adds the
    // changes behind them.
    std::ofstream(recovery, std::ios::binary) << original;
    SetInfo("Title", "Recovered");
    SaveToFile(recovery, 0x42);

    EXPECT_EQ(CoreSession::FileBytes(recovery).compare(0, original.size(), original), 0);
    EXPECT_EQ(MuPdfFiles::InfoText(recovery, "Title"), "Recovered");
    EXPECT_EQ(CoreSession::FileBytes(path), original);
    EXPECT_EQ(Flags() & kPDDocNeedsSave, kPDDocNeedsSave);
    Save(0);
    EXPECT_EQ(MuPdfFiles::InfoText(path, "Title"), "Recovered");
}

TEST_F(DocSave, TheOwnFileUnderAnotherNameIsSavedInPlace)
{
    std::string original = CoreSession::FileBytes(path);
    std::string link = CoreSession::Folder() + "/link-to-saved.pdf";
    std::filesystem::create_symlink(path, link);
    SetInfo("Title", "Through a link");
    Save(0, link);
    // A save that put a new file at the given path would turn the link into a regular file and
    // leave its target unchanged.
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(CoreSession::FileBytes(path).compare(0, original.size(), original), 0);
    EXPECT_EQ(MuPdfFiles::InfoText(path, "Title"), "Through a link");
}
