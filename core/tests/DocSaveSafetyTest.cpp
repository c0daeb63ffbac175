/*
 * Saves documents under bad conditions and checks both the error code and what is left on disk and
 * in memory. The conditions include a full disk, missing write permission, hard links, files
 * changed by another program, leftovers of dead saves and damaged objects. A typical test opens a
 * fixture PDF, sets its title, saves under the condition, then compares file bytes and folder
 * contents and reads the title back through MuPDF, a second reader beside the core. Conditions are
 * held by scoped objects, so the block in which a save stands decides whether it may succeed.
 */
#include <gtest/gtest.h>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "FaultPdf.h"
#include "FileSizeLimit.h"
#include "MuPdfFiles.h"
#include "SaveFixture.h"
#include "TestPaths.h"
#include "VxErrors.h"
#include "VxTestPdf.h"
#include "tables/AVExtraTable.h"

namespace {
// Nothing may be written to the file or made in the folder while it lives, also when the tests run
// as root: this thread then acts on files as nobody.
class ReadOnly {
public:
    // The mode is read before it is changed so that the destructor can put it back. The write bits
    // must go before the switch to nobody, because only the owner or root may change a file's
    // mode. For a caller that is not root, removing the bits is enough.
    explicit ReadOnly(const std::string& path) : m_path(path), m_mode(std::filesystem::status(path).permissions())
    {
        std::filesystem::permissions(m_path, std::filesystem::perms::owner_write | std::filesystem::perms::group_write |
                                                 std::filesystem::perms::others_write,
                                     std::filesystem::perm_options::remove);
        if (m_root) {
            setfsgid(65534);
            setfsuid(65534);
        }
    }
    ~ReadOnly()
    {
        // Root's identity has to return first; as nobody the thread could not restore the mode of
        // a file it does not own.
        if (m_root) {
            setfsuid(0);
            setfsgid(0);
        }
        std::filesystem::permissions(m_path, m_mode);
    }

private:
    std::string m_path;
    std::filesystem::perms m_mode;
    bool m_root = geteuid() == 0;
};

std::string Subfolder(const std::string& name)
{
    std::string path = CoreSession::Folder() + "/" + name;
    std::filesystem::create_directory(path);
    return path;
}

// Includes hidden names, so a leftover scratch file shows up. The set makes the comparison
// independent of the order in which the folder is read.
std::set<std::string> Names(const std::string& folder)
{
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.insert(entry.path().filename());
    return names;
}

// A value in kB from /proc/self/status.
long StatusKb(const std::string& key)
{
    std::ifstream status("/proc/self/status");
    // Matches the key only at the start of a line. From a line such as "VmRSS:   5120 kB" the
    // number parser skips the blanks and stops at the unit, giving 5120; a key that is not found
    // gives -1.
    for (std::string line; std::getline(status, line);)
        if (line.rfind(key, 0) == 0) return std::stol(line.substr(key.size()));
    return -1;
}

// How far the memory the process holds grew while `body` ran, from the kernel's high-water mark;
// -1 when the mark cannot be reset.
// AddressSanitizer keeps freed blocks in quarantine, so the resident peak says nothing there.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VX_UNDER_ADDRESS_SANITIZER 1
#endif
#endif
#ifdef VX_UNDER_ADDRESS_SANITIZER
constexpr bool kSanitizerHoldsFreedMemory = true;
#else
constexpr bool kSanitizerHoldsFreedMemory = false;
#endif

long PeakGrowthKb(const std::function<void()>& body)
{
    std::ofstream reset("/proc/self/clear_refs");
    // Writing 5 makes the kernel lower the high-water mark to the present resident size. The flush
    // sends it at once, so that a refusal is seen in the stream's state and the reset happens
    // before the body runs.
    reset << "5" << std::flush;
    if (!reset) return -1;
    long before = StatusKb("VmRSS:");
    body();
    // The mark is compared with the resident size from before: 20000 kB at the start and a peak of
    // 26000 kB give 6000, even if the memory has been given back since.
    return StatusKb("VmHWM:") - before;
}

// Collects the notifications in the order they arrive, which the test on damaged objects compares
// as a whole.
std::vector<std::string> gEvents;

void DidSave(PDDoc, ASErrorCode error, void*) { gEvents.push_back("did save " + std::to_string(error)); }

void DidRepair(CosDoc, ASInt32 kind, ASBool, void*) { gEvents.push_back("repaired " + std::to_string(kind)); }
}  // namespace

// Saving must never lose what the user has: a failed save leaves the file and the open document
// as they were and says why; what the core writes, it reads again.
class DocSaveSafety : public SaveFixture {
protected:
    // Closes the document now held before opening the other, so doc must be a live handle here.
    // With repair 0 the open is asked not to mend anything.
    void Reopen(const std::string& path, ASBool repair)
    {
        VX_ENTRY(session.pdModel, PDModel_DocClose)(doc);
        doc = session.Open(path, repair);
    }
};

TEST_F(DocSaveSafety, AFailedSaveLeavesTheFileAndTheDocumentAsTheyWere)
{
    std::string folder = Subfolder("full-disk");
    // The single stream of 48 KiB is larger than the limit of 32 KiB set below, so neither an
    // append nor a whole rewrite can fit.
    std::string path = FaultPdf::LargeStreams("full-disk/doc.pdf", 1, 48 * 1024);
    std::string other = folder + "/other.pdf";
    std::ofstream(other) << "another program's file";
    std::string original = CoreSession::FileBytes(path);
    doc = session.Open(path);
    SetInfo("Title", "Edited");
    const struct {
        const char* what;
        ASInt32 flags;
        std::string target;
    } saves[] = {
        {"incremental in place", 0, ""},
        {"whole in place", kPDSaveFull, ""},
        {"over another file", kPDSaveFull, other},
        {"to a new file", kPDSaveFull, folder + "/new.pdf"},
    };
    {
        // The limit ends with this block; the last save of the test relies on that.
        FileSizeLimit full(32 * 1024);
        for (const auto& save : saves) EXPECT_EQ(SaveCode(save.flags, save.target), kVxErrDiskFull) << save.what;
    }
    EXPECT_EQ(CoreSession::FileBytes(path), original);
    EXPECT_EQ(CoreSession::FileBytes(other), "another program's file");
    EXPECT_EQ(Names(folder), (std::set<std::string>{"doc.pdf", "other.pdf"})) << "a scratch file was left";
    EXPECT_EQ(Info("Title"), "Edited");
    EXPECT_EQ(Pages(), 2);
    // The document must still count as changed, or a user could close it believing the edit was
    // stored.
    EXPECT_EQ(Flags() & kPDDocNeedsSave, kPDDocNeedsSave);
    // The same document, saved in place once there is room, shows that the failures did no lasting
    // harm to it.
    Save(0);
    EXPECT_EQ(MuPdfFiles::InfoText(path, "Title"), "Edited");
}

TEST_F(DocSaveSafety, ARepairedDocumentIsSavedWholeAndReadsBackWithoutRepair)
{
    std::string path = FaultPdf::Repaired("repaired.pdf");
    std::string recovery = CoreSession::Folder() + "/repaired-recovery.pdf";
    // Copied before the open, so the recovery file starts with the same damaged bytes as the
    // document's own file.
    std::filesystem::copy_file(path, recovery);
    doc = session.Open(path);
    EXPECT_EQ(Flags() & kPDDocRequiresFullSave, kPDDocRequiresFullSave);
    SetInfo("Title", "Repaired");

    SaveToFile(recovery, 0x42);
    EXPECT_EQ(MuPdfFiles::PageCount(recovery), 2);
    // Appending to a file whose structure needed repair would leave the damage in it, so flags 0
    // must still give a complete rewrite.
    EXPECT_EQ(SaveCode(0), 0) << "an incremental save becomes a whole one";
    EXPECT_EQ(Pages(), 2);
    EXPECT_EQ(Flags() & (kPDDocNeedsSave | kPDDocRequiresFullSave), 0);
    EXPECT_EQ(MuPdfFiles::PageCount(path), 2) << "-1: the saved file needs repair";
    EXPECT_EQ(MuPdfFiles::InfoText(path, "Title"), "Repaired");
    // Opens without repair, so success means that the core reads its own output as it stands.
    Reopen(path, 0);
    EXPECT_EQ(Pages(), 2);
    EXPECT_EQ(Info("Title"), "Repaired");
}

TEST_F(DocSaveSafety, ScratchFilesLeftByASaveThatDiedAreRemovedByTheNextOpenAndSave)
{
    std::string folder = Subfolder("scratch");
    std::string path = CoreSession::TextPdf("scratch/doc.pdf", {"A"});
    // None of these may be removed. The first is locked by a running save, and the others differ
    // from the dead file's name in one point each: the document's name, the leading dot, or a
    // suffix of eight characters where the dead file has six.
    const std::set<std::string> kept{".doc.pdf.vpdf-save-live01", ".other.pdf.vpdf-save-dead02",
                                     "doc.pdf.vpdf-save-dead03", ".doc.pdf.vpdf-save-longer04"};
    for (const std::string& name : kept) std::ofstream(folder + "/" + name) << "partial";
    std::string dead = folder + "/.doc.pdf.vpdf-save-dead01";
    // A save still running holds the lock of its scratch file.
    int live = open((folder + "/.doc.pdf.vpdf-save-live01").c_str(), O_RDONLY | O_CLOEXEC);
    // A flock lock belongs to the open file and not to the process, so it holds off the core's own
    // attempt even though both run in this process.
    ASSERT_EQ(flock(live, LOCK_EX), 0);
    std::set<std::string> expected = kept;
    expected.insert("doc.pdf");

    std::ofstream(dead) << "partial";
    doc = session.Open(path);
    EXPECT_EQ(Names(folder), expected) << "after the open";
    // Made anew because the open has just removed it; this way the save has to clean up by itself.
    std::ofstream(dead) << "partial";
    SetInfo("Title", "Swept");
    Save(0);
    // Held until the save is over, since closing the descriptor drops the lock and the file would
    // then look abandoned.
    close(live);
    EXPECT_EQ(Names(folder), expected) << "after the save";
    EXPECT_EQ(MuPdfFiles::InfoText(path, "Title"), "Swept");
}

TEST_F(DocSaveSafety, AFileTheCallerMayNotWriteIsNotReplaced)
{
    std::string folder = Subfolder("read-only-file");
    std::string path = CoreSession::TextPdf("read-only-file/doc.pdf", {"A"});
    std::string other = CoreSession::TextPdf("read-only-file/other.pdf", {"B"});
    std::string original = CoreSession::FileBytes(path);
    // Root acting as nobody must reach the file.
    std::filesystem::permissions(CoreSession::Folder(), std::filesystem::perms::others_exec,
                                 std::filesystem::perm_options::add);
    doc = session.Open(path);
    SetInfo("Title", "Refused");
    // Renaming a scratch file over the old one asks for write permission on the folder only, so
    // the core has to honour the missing write bit of the file itself. The guard lives for one
    // round and gives the permission back before the next.
    for (ASInt32 flags : {0, kPDSaveFull}) {
        ReadOnly readOnly(path);
        EXPECT_EQ(SaveCode(flags), kVxErrAccessDenied) << flags;
    }
    {
        ReadOnly readOnly(other);
        EXPECT_EQ(SaveCode(kPDSaveFull, other), kVxErrAccessDenied);
    }
    EXPECT_EQ(CoreSession::FileBytes(path), original);
    // The other file has no title of its own, so an empty text here means that it was not
    // replaced.
    EXPECT_EQ(MuPdfFiles::InfoText(other, "Title"), "");
    EXPECT_EQ(Names(folder), (std::set<std::string>{"doc.pdf", "other.pdf"}));
    EXPECT_EQ(Flags() & kPDDocNeedsSave, kPDDocNeedsSave);
    Save(0);
    EXPECT_EQ(MuPdfFiles::InfoText(path, "Title"), "Refused");
}

// The checked bytes go into the file itself, so every name of it shows the save.
TEST_F(DocSaveSafety, AFileWithOtherLinksKeepsThem)
{
    std::string folder = Subfolder("linked");
    std::string path = CoreSession::TextPdf("linked/doc.pdf", {"A", "B"});
    std::string other = CoreSession::TextPdf("linked/other.pdf", {"C"});
    // Replacing a file by a rename would put a new file under one name and leave the old bytes
    // under the other. The links make that visible.
    std::filesystem::create_hard_link(path, folder + "/doc-link.pdf");
    std::filesystem::create_hard_link(other, folder + "/other-link.pdf");
    // An unusual mode, so that the check at the end notices a save that resets the permissions to
    // a default.
    chmod(path.c_str(), 0640);
    doc = session.Open(path);
    const struct {
        const char* title;
        ASInt32 flags;
        std::string target;
    } saves[] = {{"Appended", 0, ""}, {"Whole", kPDSaveFull, ""}, {"Over the other", kPDSaveFull, other}};
    for (const auto& save : saves) {
        SetInfo("Title", save.title);
        ASSERT_EQ(SaveCode(save.flags, save.target), 0) << save.title;
        std::string saved = save.target.empty() ? path : other;
        std::string link = folder + (save.target.empty() ? "/doc-link.pdf" : "/other-link.pdf");
        // Asks whether both names still lead to one file on disk, which equal contents alone would
        // not show.
        EXPECT_TRUE(std::filesystem::equivalent(saved, link)) << save.title;
        EXPECT_EQ(MuPdfFiles::InfoText(link, "Title"), save.title);
        // The file other.pdf started with one page, so two pages prove that the whole document
        // arrived there and not only the title.
        EXPECT_EQ(MuPdfFiles::PageCount(link), 2) << save.title;
    }
    EXPECT_EQ(std::filesystem::status(path).permissions() & std::filesystem::perms::all,
              std::filesystem::perms(0640));
    EXPECT_EQ(Names(folder), (std::set<std::string>{"doc.pdf", "doc-link.pdf", "other.pdf", "other-link.pdf"}));
}

TEST_F(DocSaveSafety, AFileChangedByAnotherProgramIsNotWrittenOver)
{
    // Writing into the existing file alters the bytes the document still reads from, so no target
    // can be saved any more. After a rename or a removal the old file lives on behind the open
    // handle, and a save under another name can still draw on it.
    const struct {
        const char* what;
        std::function<void(const std::string&)> change;
        // The document's own open file still holds what it read, so it saves under another name.
        bool savesElsewhere;
    } changes[] = {
        {"rewritten", [](const std::string& path) { vxtest::WriteTextPdf(path, {"Theirs"}); }, false},
        {"replaced",
         [](const std::string& path) {
             vxtest::WriteTextPdf(path + ".new", {"Theirs"});
             std::rename((path + ".new").c_str(), path.c_str());
         },
         true},
        {"removed", [](const std::string& path) { std::remove(path.c_str()); }, true},
    };
    for (const auto& change : changes) {
        for (ASInt32 flags : {0, kPDSaveFull}) {
            std::string name = std::string("changed-") + change.what + std::to_string(flags);
            std::string path = CoreSession::TextPdf(name + ".pdf", {"A", "B"});
            doc = session.Open(path);
            SetInfo("Title", "Mine");
            change.change(path);
            // Comes out empty for the removed file, so the check on existence below also demands
            // that the save does not bring the file back.
            std::string theirs = CoreSession::FileBytes(path);

            // The check covers both kinds of save: an append would mix two documents, a whole save
            // would discard the other program's work.
            EXPECT_EQ(SaveCode(flags), kVxErrFileChanged) << change.what;
            EXPECT_EQ(CoreSession::FileBytes(path), theirs) << change.what;
            EXPECT_EQ(std::filesystem::exists(path), !theirs.empty()) << change.what;
            EXPECT_EQ(Info("Title"), "Mine") << change.what;
            EXPECT_EQ(Flags() & kPDDocNeedsSave, kPDDocNeedsSave) << change.what;

            std::string elsewhere = CoreSession::Folder() + "/" + name + "-mine.pdf";
            EXPECT_EQ(SaveCode(kPDSaveFull, elsewhere), change.savesElsewhere ? 0 : kVxErrFileChanged) << change.what;
            if (change.savesElsewhere) {
                EXPECT_EQ(MuPdfFiles::InfoText(elsewhere, "Title"), "Mine") << change.what;
            }
            VX_ENTRY(session.pdModel, PDModel_DocClose)(doc);
            // Clears the handle just closed, so that the fixture is not left holding it between
            // rounds or at the end.
            doc = nullptr;
        }
    }
}

TEST_F(DocSaveSafety, AFailureReachesTheCallerWithItsCause)
{
    doc = session.Open(CoreSession::TextPdf("causes.pdf", {"A"}));
    SetInfo("Title", "Caused");
    std::string folder = Subfolder("read-only");
    {
        ReadOnly readOnly(folder);
        // The target does not exist yet, so here it is the folder that forbids the save, not a
        // file.
        EXPECT_EQ(SaveCode(kPDSaveFull, folder + "/doc.pdf"), kVxErrAccessDenied);
    }
    // A missing folder is reported as kVxErrPathNotFound by a save.
    EXPECT_EQ(SaveCode(kPDSaveFull, CoreSession::Folder() + "/no-such-folder/doc.pdf"), kVxErrPathNotFound);
    {
        FileSizeLimit full(512);
        EXPECT_EQ(SaveCode(kPDSaveFull, folder + "/doc.pdf"), kVxErrDiskFull);
    }
    // None of the failures may leave a partial target or a scratch file behind.
    EXPECT_TRUE(Names(folder).empty());
}

TEST_F(DocSaveSafety, ADocumentWithoutPagesIsNotWrittenAsTheCoreWouldNotOpenIt)
{
    doc = VX_ENTRY(session.pdModel, PDModel_DocCreate)();
    std::string target = CoreSession::Folder() + "/no-pages.pdf";
    EXPECT_EQ(SaveCode(kPDSaveFull, target), kVxErrNoPages);
    EXPECT_FALSE(std::filesystem::exists(target));

    std::string path = CoreSession::TextPdf("emptied.pdf", {"A"});
    std::string original = CoreSession::FileBytes(path);
    // Also closes the empty document created above. The new one loses its only page next, which
    // tests the same refusal for a save in place, where an existing file is at stake.
    Reopen(path, 1);
    VX_ENTRY(session.pdModel, PDModel_DocDeletePages)(doc, 0, 0, nullptr, nullptr);
    EXPECT_EQ(SaveCode(0), kVxErrNoPages);
    EXPECT_EQ(CoreSession::FileBytes(path), original);
}

TEST_F(DocSaveSafety, ObjectsThatCannotBeReadAreLeftOutAndNamed)
{
    gEvents.clear();
    auto listen = VX_ENTRY(session.avExtra, AVExtra_RegisterNotification);
    // The owner and the procedure passed here must be given again, unchanged, when the listening
    // ends below.
    listen(kPDDocDidSave, this, reinterpret_cast<AVNotificationProc>(&DidSave), nullptr);
    listen(kCosDocDidRepair, this, reinterpret_cast<AVNotificationProc>(&DidRepair), nullptr);
    doc = session.Open(FaultPdf::DamagedObject("damaged-object.pdf"));
    // Opening a damaged file may itself send notifications, so the list is emptied again and holds
    // only those of the save.
    gEvents.clear();
    SetInfo("Title", "Kept");
    std::string saved = CoreSession::Folder() + "/damaged-object-saved.pdf";

    EXPECT_EQ(SaveCode(0, saved), 0);
    EXPECT_EQ(MuPdfFiles::PageCount(saved), 2);
    EXPECT_EQ(MuPdfFiles::InfoText(saved, "Title"), "Kept");
    // The save succeeds with code 0 despite the loss, and the repair notice follows it. That
    // notice and the log line are how the loss becomes known.
    EXPECT_EQ(gEvents, (std::vector<std::string>{"did save 0", "repaired 2"}));
    std::string log = CoreSession::FileBytes(CoreSession::LogPath());
    // The line break in the searched text matters: it rules out a longer list of objects or a
    // number that merely starts with 7.
    EXPECT_NE(log.find("Saved without damaged objects: 7\n"), std::string::npos) << log;
    auto stop = VX_ENTRY(session.avExtra, AVExtra_UnregisterNotification);
    stop(kPDDocDidSave, this, reinterpret_cast<AVNotificationProc>(&DidSave), nullptr);
    stop(kCosDocDidRepair, this, reinterpret_cast<AVNotificationProc>(&DidRepair), nullptr);
}

// A save holds no whole copy of the document in memory: the peak stays far below its size.
TEST_F(DocSaveSafety, SavingStreamsTheDocument)
{
    constexpr int kStreams = 16;
    constexpr size_t kStreamBytes = 1 << 20;
    // Half of the stream data: 16 streams of 1024 kB make 16384 kB, so the bound is 8192 kB. A
    // save that held the whole document in memory would exceed it about twofold.
    constexpr long kBoundKb = kStreams * (kStreamBytes / 1024) / 2;
    std::string path = FaultPdf::LargeStreams("large.pdf", kStreams, kStreamBytes);
    std::string recovery = CoreSession::Folder() + "/large-recovery.pdf";
    doc = session.Open(path);
    const struct {
        const char* what;
        std::function<void()> save;
    } saves[] = {
        {"incremental in place", [&] { Save(0); }},
        {"into a copy of its file",
         [&] {
             // Copied only after the incremental save of the first row, so the recovery file
             // matches the document's file at this moment.
             std::filesystem::copy_file(path, recovery);
             SaveToFile(recovery, 0x42);
         }},
        {"whole to another file", [&] { Save(kPDSaveFull, CoreSession::Folder() + "/large-whole.pdf"); }},
    };
    for (const auto& save : saves) {
        SetInfo("Title", save.what);
        long growth = PeakGrowthKb(save.save);
        // The save has already run by now; what is skipped is the comparison and the remaining
        // rows.
        if (growth < 0) GTEST_SKIP() << "the memory high-water mark cannot be reset here";
        // The save still runs under the sanitizer, which watches its memory accesses, and only the
        // figure is ignored.
        if (kSanitizerHoldsFreedMemory) continue;
        EXPECT_LT(growth, kBoundKb) << save.what;
    }
    // Each row set its own title before saving, so this text can only have come from the second
    // save.
    EXPECT_EQ(MuPdfFiles::InfoText(recovery, "Title"), "into a copy of its file");
}

TEST(FuzzCorpus, HoldsTheFixtureOfEverySaveFaultInAFile)
{
    // Writes the fixtures afresh and compares them byte for byte with the copies in the source
    // tree. The generators must therefore give the same bytes on every run, and a change to one of
    // them means copying its new output into the corpus.
    for (const FaultPdf::Kept& kept : FaultPdf::WriteKept()) {
        std::string corpus = vxtest::SourcePath("tests/fuzz/corpus/" + kept.name);
        EXPECT_EQ(CoreSession::FileBytes(corpus), CoreSession::FileBytes(kept.path))
            << "copy " << kept.path << " to " << corpus;
    }
}
