// The view history, the restart records and the automatic recovery over the real core: their
// files byte for byte against records laid out here by offset, files cut short or from elsewhere
// read safely, and documents that come back from their copies without the user's files ever
// being written or deleted. The page view is recorded where the document module would act.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "services/CVxAutoRecovery.h"
#include "services/CVxDocumentHistory.h"
#include "services/CVxRestartManager.h"
#include "FileBytes.h"
#include "host/CVxAVIdleProcs.h"
#include "host/HostApplication.h"
#include "HostDocumentsEnvironment.h"
#include "NativePath.h"
#include "QuietFrameBars.h"
#include "Registry/QzPreferenceText.h"
#include "Converters/CASText2CT.h"
#include "Converters/QzText.h"
#include "VxTableCells.h"
#include "model/ModuleState.h"
#include "model/ResourceRegistry.h"
#include "tables/ASExtraTable.h"
#include "tables/CoreTable.h"
#include "tables/PDModelTable.h"
#include "tables/ZevaDoriEntries.h"

namespace fs = std::filesystem;

namespace {

// What the page views show and are asked to show.
PageViewDestInfo gView;
ASInt16 gLayout = 2;
ASInt32 gZoomType = 0;
std::vector<PageViewDestInfo> gShown;
std::vector<std::string> gOpened;

PageViewDestInfo* ToDestInfo(AVPageView, Atom fitType)
{
    auto* info = new PageViewDestInfo(gView);
    info->fitType = fitType;
    return info;
}
ASInt16 GetLayoutMode(AVPageView)
{
    return gLayout;
}
ASInt32 GetZoomType(AVPageView)
{
    return gZoomType;
}
void UseDestInfo(AVPageView, const PageViewDestInfo* info)
{
    gShown.push_back(*info);
}
AVDoc gFirstOpened = nullptr;
AVDoc OpenFile(const std::wstring& path, bool)
{
    gOpened.push_back(vx::NativePath::ToPath(path).filename().string());
    const AVDoc doc = hostdocs::Open(vx::NativePath::ToBytes(path));
    if (gOpened.size() == 1) gFirstOpened = doc;
    return doc;
}

// The note alerts shown, as UTF-8.
std::vector<std::string> gAlerts;
void AlertNote(ASText message)
{
    const CASText2CT text(message);
    gAlerts.push_back(vx::NativePath::ToBytes(text.Get() ? text.Get() : L""));
}

// The ribbon of the main window: the category it shows and the ones it is asked to show.
class RibbonBars : public QuietFrameBars {
public:
    std::string active;
    std::vector<std::string> activated;

    std::string ActiveRibbonCategory() const override { return active; }
    void ActivateRibbonCategory(const std::string& name) override { activated.push_back(name); }
};

template <typename Proc>
void Put(int slot, Proc proc)
{
    gZevaDoriHFT.table[slot] = reinterpret_cast<HFTEntry>(proc);
}

// Little-endian fields at their offsets in a record of `size` bytes.
class Bytes {
public:
    explicit Bytes(size_t size) : m_bytes(size, '\0') {}
    template <typename T>
    Bytes& At(size_t offset, T value)
    {
        std::memcpy(m_bytes.data() + offset, &value, sizeof value);
        return *this;
    }
    Bytes& Text(size_t offset, const std::string& text)
    {
        m_bytes.replace(offset, text.size(), text);
        return *this;
    }
    Bytes& Path(size_t offset, const std::string& path) { return Text(offset, QzWideToUtf16LE(vx::NativePath::FromBytes(path))); }
    const std::string& Get() const { return m_bytes; }

private:
    std::string m_bytes;
};

std::string HistoryRecord(const std::string& path, int32_t page, double left, double top, double zoom, int32_t fit,
                          uint16_t layout)
{
    return Bytes(576).Path(0, path).At(520, left).At(528, top).At(536, -32768.0).At(544, -32768.0).At(552, page)
        .At(560, zoom).At(568, fit).At(572, layout).Get();
}

void WriteFile(const fs::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

class ViewRecovery : public ::testing::Test {
protected:
    void SetUp() override
    {
        Put(AVPageViewToDestInfo_Internal_Slot, &ToDestInfo);
        Put(AVPageViewGetLayoutMode_Internal_Slot, &GetLayoutMode);
        Put(AVPageViewGetZoomType_Internal_Slot, &GetZoomType);
        Put(AVPageViewUseDestInfo_Internal_Slot, &UseDestInfo);
        TheHostApplication().openFile = &OpenFile;
        vx::fw::ModuleState::SetCurrent(vx::fw::ResourceRegistry::Find(L"VeloxPDF"));
        gView = PageViewDestInfo{};
        gZoomType = 0;
        gShown.clear();
        gOpened.clear();
        SetBool("kPrefInterfaceRestoreLastViewSettings", true);
        SetBool("kPrefGeneralUseAutoRecovery", true);
        VX_ENTRY(gASExtraHFT, ASExtra_CabPutInt)(hostdocs::Preferences(), "kPrefInterfaceHistoryListLength", 25);
        fs::remove(HistoryFile());
        fs::remove(RecoveryFile());
    }
    void TearDown() override
    {
        TheHostApplication().documents.RemoveAll();
        TheHostApplication().openFile = nullptr;
        TheHostApplication().frontDocument = nullptr;
        vx::fw::ModuleState::SetCurrent(nullptr);
    }

    static void SetBool(const char* key, bool value)
    {
        VX_ENTRY(gASExtraHFT, ASExtra_CabPutBool)(hostdocs::Preferences(), key, value);
    }
    static fs::path HistoryFile() { return hostdocs::UserFolder() / "VeloxPDFHistory.dat"; }
    static fs::path RecoveryFile() { return hostdocs::UserFolder() / "VeloxPDFRecovery.dat"; }
    static std::string HistoryFileHeader() { return std::string("%VeloxDocumentHistoryFile v01", 30); }
    static std::string RecoveryFileHeader(const std::string& category = "")
    {
        return std::string("%VeloxRecoveryHistory v01", 26) + category + std::string(80 - category.size(), '\0');
    }
    static void Change(AVDoc doc)
    {
        VX_ENTRY(gPDModelHFT, PDModel_DocSetInfoText)(hostdocs::PDDocOf(doc), "Title", "changed", 7);
    }
};

TEST_F(ViewRecovery, HistoryRecordsTheViewOnCloseAndWritesItByteForByte)
{
    const AVDoc doc = hostdocs::Document("history.pdf", 6);
    const AVDoc other = hostdocs::Document("other.pdf");
    gView.pageNum = 4;
    gView.left = 12.5;
    gView.top = 700;
    gView.zoom = 1.5;
    gLayout = 3;
    CVxDocumentHistory history;
    history.StoreView(other);
    history.StoreView(doc);
    gView.pageNum = 5;
    history.StoreView(other);
    history.Save();

    // The document closed again is on top with its new view; no two records share a path.
    EXPECT_EQ(vxtest::FileBytes(HistoryFile()), HistoryFileHeader() +
                                                       HistoryRecord(hostdocs::PathOf(other), 5, 12.5, 700, 1.5, 0, 3) +
                                                       HistoryRecord(hostdocs::PathOf(doc), 4, 12.5, 700, 1.5, 0, 3));
}

TEST_F(ViewRecovery, HistoryFileCutShortOrForeignIsReadSafelyAndRestoresTheStoredFit)
{
    const AVDoc doc = hostdocs::Document("restore.pdf", 3);
    const std::string path = hostdocs::PathOf(doc);
    WriteFile(HistoryFile(), HistoryFileHeader() + HistoryRecord(path, 2, 0, 400, 2.0, 2, 1) +
                                 HistoryRecord(path + "x", 1, 10, 20, 1.0, 0, 2) + std::string(100, '\x7f'));
    CVxDocumentHistory history;
    history.Load();
    ASSERT_TRUE(history.IsLoaded());
    ASSERT_EQ(history.Entries().size(), 2u);
    ASSERT_TRUE(history.RestoreView(doc));
    ASSERT_EQ(gShown.size(), 1u);
    EXPECT_EQ(gShown[0].fitType, VX_ENTRY(gCoreHFT, Core_AtomFromString)("FitH"));
    EXPECT_EQ(gShown[0].pageNum, 2);
    EXPECT_EQ(gShown[0].top, 400);
    EXPECT_EQ(gShown[0].zoom, 2.0);

    // Letter case counts: "RESTORE.pdf" is another file.
    WriteFile(HistoryFile(), HistoryFileHeader() +
                                 HistoryRecord((hostdocs::Scratch() / "RESTORE.pdf").string(), 2, 0, 400, 2.0, 2, 1));
    CVxDocumentHistory other;
    other.Load();
    EXPECT_FALSE(other.RestoreView(doc));

    WriteFile(HistoryFile(), std::string("%VeloxDocumentHistoryFile v02", 30) + HistoryRecord(path, 2, 0, 0, 1, 0, 1));
    CVxDocumentHistory foreign;
    foreign.Load();
    EXPECT_TRUE(foreign.IsLoaded());
    EXPECT_TRUE(foreign.Entries().empty());
}

TEST_F(ViewRecovery, HistoryIsBoundedByItsLengthAndSwitchedOffByItsPreference)
{
    VX_ENTRY(gASExtraHFT, ASExtra_CabPutInt)(hostdocs::Preferences(), "kPrefInterfaceHistoryListLength", 3);
    CVxDocumentHistory history;
    for (const char* name : {"h1.pdf", "h2.pdf", "h3.pdf", "h4.pdf"}) history.StoreView(hostdocs::Document(name));
    ASSERT_EQ(history.Entries().size(), 3u);
    EXPECT_EQ(vx::NativePath::ToPath(history.Entries()[2]->Path()).filename(), "h2.pdf");

    SetBool("kPrefInterfaceRestoreLastViewSettings", false);
    WriteFile(HistoryFile(), "left alone");
    history.StoreView(hostdocs::Document("h5.pdf"));
    history.Save();
    CVxDocumentHistory off;
    off.Load();
    EXPECT_EQ(history.Entries().size(), 3u);
    EXPECT_FALSE(off.IsLoaded());
    EXPECT_EQ(vxtest::FileBytes(HistoryFile()), "left alone");
}

TEST_F(ViewRecovery, RestartRecordsCopyAChangedDocumentBesideItAndReopenUpToTheFirstGap)
{
    const AVDoc changed = hostdocs::Document("report.pdf", 2);
    const AVDoc plain = hostdocs::Document("plain.pdf");
    const fs::path taken = hostdocs::Scratch() / "report(Autosaved).pdf";
    WriteFile(taken, "someone's file");
    const std::string original = vxtest::FileBytes(hostdocs::PathOf(changed));
    Change(changed);
    TheHostApplication().documents.Add(changed);
    TheHostApplication().documents.Add(plain);
    CVxRestartManager::SaveRestartState();

    const Cab cab = hostdocs::Preferences();
    auto record = [&](const char* key) {
        const wchar_t* text = CabGetWideText(cab, key);
        return text ? vx::NativePath::ToPath(text).filename().string() : std::string();
    };
    EXPECT_EQ(record("kRestartManager1"), "report(Autosaved1).pdf");
    EXPECT_EQ(record("kRestartManager2"), "report.pdf");
    EXPECT_EQ(record("kRestartManager3"), "plain.pdf");
    EXPECT_EQ(vxtest::FileBytes(taken), "someone's file");
    EXPECT_EQ(vxtest::FileBytes(hostdocs::PathOf(changed)), original);
    EXPECT_NE(hostdocs::Open((hostdocs::Scratch() / "report(Autosaved1).pdf").string()), nullptr);

    VX_ENTRY(gASExtraHFT, ASExtra_CabRemove)(cab, "kRestartManager3");
    CabPutWideText(cab, "kRestartManager4", vx::NativePath::FromBytes(hostdocs::PathOf(plain)).c_str());
    CVxRestartManager::RestoreAppStateBeforeRestart();
    EXPECT_EQ(gOpened, (std::vector<std::string>{"report(Autosaved1).pdf", "report.pdf"}));
    EXPECT_FALSE(VX_ENTRY(gASExtraHFT, ASExtra_CabKnown)(cab, "kRestartManager1"));
    EXPECT_TRUE(VX_ENTRY(gASExtraHFT, ASExtra_CabKnown)(cab, "kRestartManager4"));
    VX_ENTRY(gASExtraHFT, ASExtra_CabRemove)(cab, "kRestartManager4");

    // The extension is the file name's: a dot in a folder name stays.
    EXPECT_EQ(CVxRestartManager::MakeAutosavedPathName(L"/no/such/a.b/report"), L"/no/such/a.b/report(Autosaved).pdf");
}

TEST_F(ViewRecovery, AChangedDocumentComesBackFromItsCopyWhichStaysUntilItCloses)
{
    const AVDoc doc = hostdocs::Document("recover.pdf", 3);
    const std::string original = vxtest::FileBytes(hostdocs::PathOf(doc));
    gView.pageNum = 2;
    gView.top = 300;
    gView.zoom = 1.25;
    gLayout = 4;
    // Shown fitting its width.
    gZoomType = 2;
    TheHostApplication().documents.Add(doc);
    TheHostApplication().frontDocument = doc;
    RibbonBars bars;
    bars.active = "AVRibbon:Review";
    HostFrameBars::Set(&bars);
    CVxAutoRecovery running;
    ASSERT_EQ(running.Start(), 1);
    Change(doc);
    running.SaveModifiedAVDocuments();

    const fs::path copy = vx::NativePath::ToPath(CVxAutoRecovery::RecoveryFolder()) / "recover (Recovered).pdf";
    ASSERT_TRUE(fs::exists(copy));
    EXPECT_EQ(VX_ENTRY(gPDModelHFT, PDModel_DocGetFlags)(hostdocs::PDDocOf(doc)) & kPDDocChangedSinceRecoveryCopy, 0);
    const std::string record = Bytes(1192).Text(0, HistoryRecord(hostdocs::PathOf(doc), 2, 0, 300, 1.25, 2, 4))
                                   .At(576, int32_t{1}).Path(584, copy.string()).At(1104, int32_t{2}).Get();
    EXPECT_EQ(vxtest::FileBytes(RecoveryFile()), RecoveryFileHeader("AVRibbon:Review") + record);
    EXPECT_EQ(vxtest::FileBytes(hostdocs::PathOf(doc)), original);
    // No full save was needed: the copy is the document's file with the change appended.
    EXPECT_EQ(vxtest::FileBytes(copy).compare(0, original.size(), original), 0);

    // The next start, after a crash: the document opens from its copy in its view; the copy is
    // kept while the document is open and goes when it closes.
    TheHostApplication().documents.RemoveAll();
    bars.active = "AVRibbon:Home";
    CVxAutoRecovery restarted;
    restarted.LoadAndRestoreAll();
    EXPECT_EQ(bars.activated, std::vector<std::string>{"AVRibbon:Review"});
    char title[16] = {};
    VX_ENTRY(gPDModelHFT, PDModel_DocGetInfoText)(hostdocs::PDDocOf(gFirstOpened), "Title", title, sizeof title - 1);
    EXPECT_STREQ(title, "changed");
    // Opened, then brought to the front again.
    ASSERT_EQ(gOpened, std::vector<std::string>(2, copy.filename().string()));
    ASSERT_EQ(gShown.size(), 1u);
    EXPECT_EQ(gShown[0].pageNum, 2);
    EXPECT_EQ(gShown[0].zoom, 1.25);
    EXPECT_EQ(gShown[0].fitType, VX_ENTRY(gCoreHFT, Core_AtomFromString)("FitH"));
    EXPECT_EQ(vxtest::FileBytes(RecoveryFile()), RecoveryFileHeader("AVRibbon:Home"));
    ASSERT_TRUE(fs::exists(copy));
    EXPECT_NE(VX_ENTRY(gPDModelHFT, PDModel_DocGetFlags)(hostdocs::PDDocOf(gFirstOpened)) & kPDDocIsTemporary, 0);
    restarted.RemoveDoc(gFirstOpened);
    EXPECT_FALSE(fs::exists(copy));
    EXPECT_EQ(vxtest::FileBytes(hostdocs::PathOf(doc)), original);
    running.Stop();
    HostFrameBars::Set(nullptr);
}

TEST_F(ViewRecovery, ADocumentThatNeedsAFullSaveGetsACompleteCopy)
{
    const AVDoc doc = hostdocs::Document("whole.pdf", 2);
    TheHostApplication().documents.Add(doc);
    CVxAutoRecovery running;
    ASSERT_EQ(running.Start(), 1);
    Change(doc);
    VX_ENTRY(gPDModelHFT, PDModel_DocSetFlags)(hostdocs::PDDocOf(doc), kPDDocRequiresFullSave);
    running.SaveModifiedAVDocuments();

    const fs::path copy = vx::NativePath::ToPath(CVxAutoRecovery::RecoveryFolder()) / "whole (Recovered).pdf";
    const std::string stored = vxtest::FileBytes(RecoveryFile());
    ASSERT_EQ(stored.size(), 106u + 1192u);
    int32_t state = 0;
    std::memcpy(&state, stored.data() + 106 + 1104, sizeof state);
    EXPECT_EQ(state, 1);
    char title[16] = {};
    VX_ENTRY(gPDModelHFT, PDModel_DocGetInfoText)(hostdocs::PDDocOf(hostdocs::Open(copy.string())), "Title", title,
                                                  sizeof title - 1);
    EXPECT_STREQ(title, "changed");
    running.Stop();
}

// While text is edited in place the periodic save leaves the document alone; the 20-second
// procedure, asked for once however many saves come, copies it as soon as the editing ends.
TEST_F(ViewRecovery, ADocumentEditedInPlaceIsCopiedOnceTheEditingEnds)
{
    static bool editing = true;
    const HFTEntry selectionType = gZevaDoriHFT.table[AVDocGetSelectionType_Internal_Slot];
    Put(AVDocGetSelectionType_Internal_Slot, +[](AVDoc) -> Atom {
        return VX_ENTRY(gCoreHFT, Core_AtomFromString)(editing ? "VeloxTextEditingAnnot_TextEdit" : "Text");
    });
    const AVDoc doc = hostdocs::Document("editing.pdf", 1);
    TheHostApplication().documents.Add(doc);
    CVxAutoRecovery& recovery = CVxAutoRecovery::Instance();
    EXPECT_EQ(recovery.Start(), 1);
    Change(doc);
    recovery.SaveModifiedAVDocuments();
    recovery.SaveModifiedAVDocuments();
    const fs::path copy = vx::NativePath::ToPath(CVxAutoRecovery::RecoveryFolder()) / "editing (Recovered).pdf";
    EXPECT_FALSE(fs::exists(copy));
    CVxAVIdleProcs& idleProcs = TheHostApplication().idleProcs;
    const auto waiting = [&] { return idleProcs.IsIdleProcRegistered(&CVxAutoRecovery::AutoRecoveryFrequventIdleProc, doc); };
    EXPECT_TRUE(waiting());
    CVxAutoRecovery::AutoRecoveryFrequventIdleProc(doc);
    EXPECT_FALSE(fs::exists(copy)) << "still editing";
    EXPECT_TRUE(waiting());
    editing = false;
    CVxAutoRecovery::AutoRecoveryFrequventIdleProc(doc);
    EXPECT_TRUE(fs::exists(copy));
    EXPECT_FALSE(waiting()) << "asked for once";
    recovery.Stop();
    editing = true;
    gZevaDoriHFT.table[AVDocGetSelectionType_Internal_Slot] = selectionType;
}

TEST_F(ViewRecovery, RecoveryFileFromElsewhereNeverCostsTheUserAFile)
{
    const AVDoc doc = hostdocs::Document("users.pdf");
    const std::string users = vxtest::FileBytes(hostdocs::PathOf(doc));
    const fs::path kept = vx::NativePath::ToPath(CVxAutoRecovery::RecoveryFolder()) / "crashed (Recovered).pdf";
    WriteFile(kept, "changes");
    const fs::path reopened = vx::NativePath::ToPath(CVxAutoRecovery::RecoveryFolder()) / "reopened (Recovered).pdf";
    WriteFile(reopened, "changes");
    auto record = [](const std::string& path, int32_t state, int32_t restoring, const std::string& second) {
        return Bytes(1192).Path(0, path).At(580, restoring).Path(584, second).At(1104, state).Get();
    };
    // A state-1 record naming the user's own file as its copy, two whose reopening ended the
    // program before, one of state 3, and half a record.
    WriteFile(RecoveryFile(), RecoveryFileHeader() + record(hostdocs::PathOf(doc), 1, 0, hostdocs::PathOf(doc)) +
                                  record("/gone.pdf", 1, 1, kept.string()) + record(reopened.string(), 4, 1, "/gone.pdf") +
                                  record(hostdocs::PathOf(doc), 3, 0, "") +
                                  std::string(600, '\1'));
    Put(AVAlertNoteW_Internal_Slot, &AlertNote);
    gAlerts.clear();
    // Not tried again, the two copies stay, the user is told where, and the file names them.
    const std::string keptRecords = record("/gone.pdf", 1, 0, kept.string()) + record(reopened.string(), 4, 0, "/gone.pdf");
    {
        CVxAutoRecovery recovery;
        recovery.LoadAndRestoreAll();
        EXPECT_EQ(gOpened, std::vector<std::string>{"users.pdf"});
        EXPECT_EQ(vxtest::FileBytes(hostdocs::PathOf(doc)), users);
        EXPECT_EQ(vxtest::FileBytes(RecoveryFile()), RecoveryFileHeader() + keptRecords);
        // Switched off and on, recovery still names them.
        ASSERT_EQ(recovery.Start(), 1);
        recovery.Stop();
        EXPECT_EQ(vxtest::FileBytes(RecoveryFile()), RecoveryFileHeader() + keptRecords);
    }
    ASSERT_EQ(gAlerts.size(), 1u);
    for (const fs::path& copy : {kept, reopened}) EXPECT_NE(gAlerts[0].find(copy.string()), std::string::npos) << gAlerts[0];
    EXPECT_NE(gAlerts[0].find("/gone.pdf"), std::string::npos) << gAlerts[0];

    // The next start tries them; copies that do not open stay for the one after.
    gOpened.clear();
    CVxAutoRecovery next;
    next.LoadAndRestoreAll();
    EXPECT_EQ(gOpened, (std::vector<std::string>{"crashed (Recovered).pdf", "reopened (Recovered).pdf"}));
    EXPECT_EQ(vxtest::FileBytes(kept), "changes");
    EXPECT_EQ(vxtest::FileBytes(reopened), "changes");
    EXPECT_EQ(vxtest::FileBytes(RecoveryFile()), RecoveryFileHeader() + keptRecords);
    EXPECT_EQ(gAlerts.size(), 2u);

    WriteFile(RecoveryFile(), std::string("%VeloxRecoveryHistory v02", 26) + std::string(80, '\0') +
                                  record(hostdocs::PathOf(doc), 0, 0, ""));
    gOpened.clear();
    CVxAutoRecovery foreign;
    foreign.LoadAndRestoreAll();
    EXPECT_TRUE(gOpened.empty());
    fs::remove(kept);
    fs::remove(reopened);
}

TEST_F(ViewRecovery, RecoveredCopiesGetTheFirstFreeName)
{
    const fs::path folder = vx::NativePath::ToPath(CVxAutoRecovery::RecoveryFolder());
    WriteFile(folder / "name (Recovered).pdf", "");
    EXPECT_EQ(vx::NativePath::ToPath(CVxAutoRecovery::GetUniqRecoveredFileName(L"/docs/name.pdf")).filename(), "name (Recovered 1).pdf");
    // Four characters go whatever they are.
    EXPECT_EQ(vx::NativePath::ToPath(CVxAutoRecovery::GetUniqRecoveredFileName(L"/docs/readme")).filename(), "re (Recovered).pdf");
    fs::remove(folder / "name (Recovered).pdf");
}

}  // namespace
