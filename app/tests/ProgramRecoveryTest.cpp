// The program under the test display, killed while a changed document is open. With "Save
// recovery information automatically" on and the shortest interval the setting allows, the title
// typed on File > Info reaches a recovery copy within one interval; the next start brings the
// document back from that copy, named as recovered, with the change, fitting its width as it did
// (the restarted program's next record says so), behind the learning centre, which keeps the keys,
// and the user's own file was never written. With the setting off at the next start, nothing
// comes back (and the copy and the index stay). A password document's copy whose password is not
// given stays, and the user is told: every later start offers it until it is opened and saved.
// Meanwhile another document, handed over to the running program, reopens where it was left, in
// the same run and after a restart; one left zoomed in at the page's left edge comes back to the
// same pixel at every start. A document recovered from a folder named outside ASCII saves beside
// its original, as one from an ASCII folder does.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "EncryptedPdf.h"
#include "FileBytes.h"
#include "NativePath.h"
#include "ProgramProcess.h"
#include "ProgramWindows.h"
#include "RegistryStore.h"
#include "ScratchHome.h"
#include "ScreenShot.h"
#include "Converters/QzText.h"
#include "VxTestPdf.h"

namespace fs = std::filesystem;

namespace {

const std::string kTitle = VX_MAIN_WINDOW_TITLE;
// Messages and prompts go by the product's name alone.
const std::string kDialogTitle = "Velox Zenit";
constexpr const wchar_t* kPreferencesKey = L"Software\\Velox\\Zenit\\9.0\\Settings\\Preferences\\kPreferences";
constexpr const wchar_t* kLearningCenterKey = L"Software\\Velox\\Zenit\\9.0\\Settings\\Preferences\\kLearningCenter";
constexpr const char* kChangedTitle = "Quarterly figures";
constexpr const char* kLearningCenterTitle = "Learning Center";
// The Title field on File > Info in the main window as the test display shows it first, and the
// distance to the next field.
struct Point {
    int x, y;
};
constexpr Point kTitleField{760, 110};
constexpr int kRestartBoundMs = 60000;
constexpr int kFieldSpacing = 23;
// The label of the File view's Save, greyed until the document holds a change.
constexpr PixelRect kSaveLabel{40, 160, 50, 20};
// Where the recovery index's first record starts; in a record, the fit (code 2: the page's width)
// and the state (4: a document reopened from its recovery copy).
constexpr size_t kFirstRecoveryRecord = 106;
constexpr size_t kFitOffset = 568;
constexpr size_t kSecondPathOffset = 584;
constexpr size_t kStateOffset = 1104;
constexpr size_t kRecoveryRecordSize = 1192;
constexpr int32_t kFullCopy = 1;
constexpr int32_t kReopenedFromCopy = 4;
constexpr int32_t kFitWidth = 2;
// One interval of a minute, the shortest the setting takes, and the start-up around it.
constexpr int kIntervalBoundMs = 90000;
constexpr const char* kPassword = "opensesame";
// The view history's first record: the document's path, its page (0-based) and its zoom.
constexpr size_t kFirstHistoryRecord = 30;
constexpr size_t kHistoryPathBytes = 520;
constexpr size_t kHistoryLeftOffset = 520;
constexpr size_t kHistoryPageOffset = 552;
constexpr size_t kHistoryZoomOffset = 560;

struct StoredView {
    std::wstring path;
    // The view's top-left corner in the page's points.
    double left = 0, top = 0;
    int32_t page = -1;
    double zoom = 0;
};
constexpr const char* kSaveAsTitle = "Save As";

int32_t FieldAt(const std::string& file, size_t offset)
{
    int32_t value = -1;
    if (file.size() >= offset + sizeof value) std::memcpy(&value, file.data() + offset, sizeof value);
    return value;
}

class ProgramRecovery : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "needs a display (xvfb-run)";
        m_pdf = (m_home.Documents() / "report.pdf").string();
        fs::create_directories(m_home.Documents());
        ASSERT_TRUE(vxtest::WriteTextPdf(m_pdf, {"First page", "Second page"}));
        m_original = vxtest::FileBytes(m_pdf);
    }

    static void UseRecovery(bool on)
    {
        const vx::RegistryStore registry(vx::RegistryRoot::CurrentUser);
        ASSERT_TRUE(registry.SetValue(kPreferencesKey, L"kPrefGeneralUseAutoRecovery",
                                      vx::RegistryValue::FromString(on ? L"bool:1" : L"bool:0")));
        ASSERT_TRUE(registry.SetValue(kPreferencesKey, L"kPrefGeneralAutoRecoveryInterval",
                                      vx::RegistryValue::FromString(L"int:1")));
        // The window where the points below lie, whatever size a first start gives it.
        ASSERT_TRUE(registry.SetValue(L"Software\\Velox\\Zenit\\9.0\\Settings", L"MainWindowPlacement",
                                      vx::RegistryValue::FromString(L"0,0,1000,900,0")));
        // Nothing may stand over the main window the test drives.
        ASSERT_TRUE(registry.SetValue(kLearningCenterKey, L"kLCShowAtStartup", vx::RegistryValue::FromString(L"bool:0")));
    }

    static void ShowTheLearningCentre()
    {
        const vx::RegistryStore registry(vx::RegistryRoot::CurrentUser);
        ASSERT_TRUE(registry.SetValue(kLearningCenterKey, L"kLCShowAtStartup", vx::RegistryValue::FromString(L"bool:1")));
    }
    // The window that takes what is typed: the display's input focus, with or without a window
    // manager.
    static std::string WindowWithTheKeys()
    {
        std::string id = ProgramWindows::Output("xdotool getwindowfocus 2>/dev/null");
        if (!id.empty() && id.back() == '\n') id.pop_back();
        return id;
    }

    fs::path RecoveryIndex() const { return m_home.UserData() / "Velox/Zenit/9.0/VeloxPDFRecovery.dat"; }
    bool OffersSave() const
    {
        return ScreenShot::Take(m_home.Temp().string()).Count(kSaveLabel, [](const Rgb& p) {
            return p.r > 240 && p.g > 240 && p.b > 240;
        }) > 0;
    }
    // A click puts the caret into Title, one into Author below it takes the focus away, which
    // stores what was typed (the fields take no Tab). Typed again when the keys were lost.
    bool ChangeTheTitle(const std::string& window) const
    {
        for (int attempt = 0; attempt < 3; ++attempt) {
            ProgramWindows::Click(window, kTitleField.x, kTitleField.y);
            ProgramWindows::Type(window, kChangedTitle);
            ProgramWindows::Click(window, kTitleField.x, kTitleField.y + kFieldSpacing);
            if (ProgramWindows::WaitUntil([this] { return OffersSave(); }, ProgramWindows::kPressBoundMs)) return true;
        }
        return false;
    }
    fs::path RecoveryCopy() const { return m_home.UserData() / "Velox/Zenit/9.0/Recovery/report (Recovered).pdf"; }
    bool CopyHoldsTheChange() const
    {
        return fs::exists(RecoveryCopy()) && vxtest::FileBytes(RecoveryCopy()).find(kChangedTitle) != std::string::npos;
    }
    // The index is written after the copies: a kill between the two leaves nothing to bring back.
    bool IndexNamesTheCopy() const
    {
        const std::string name = QzWideToUtf16LE(vx::NativePath::FromPath(RecoveryCopy().filename()));
        return fs::exists(RecoveryIndex()) && vxtest::FileBytes(RecoveryIndex()).find(name) != std::string::npos;
    }

    // The window of a document brought back from its recovery copy, its name matching the pattern;
    // empty when none showed in time. The restart reads the copy back before its window shows:
    // under the sanitizers that takes longer than the kit's usual bound.
    static std::string RecoveredWindow(const ProgramProcess& program, const std::string& name)
    {
        std::vector<std::string> windows;
        ProgramWindows::WaitUntil(
            [&] { return !(windows = ProgramWindows::Titled(program, name + " \\(Recovered\\) - " + kTitle)).empty(); },
            kRestartBoundMs);
        return windows.empty() ? std::string() : windows.front();
    }

    // A message or a password prompt; empty when none showed in time.
    static std::string Dialog(const ProgramProcess& program) { return ProgramWindows::WaitFor(program, 1, kDialogTitle); }
    static bool IsGone(const ProgramProcess& program, const std::string& dialog)
    {
        return ProgramWindows::WaitUntil([&] {
            const std::vector<std::string> shown = ProgramWindows::Titled(program, kDialogTitle);
            return std::find(shown.begin(), shown.end(), dialog) == shown.end();
        });
    }
    // Types the password into the prompt and waits until the prompt is gone.
    static bool GivePassword(const ProgramProcess& program)
    {
        const std::string prompt = Dialog(program);
        if (prompt.empty()) return false;
        ProgramWindows::Type(prompt, kPassword);
        ProgramWindows::PressKeys(prompt, "Return");
        return IsGone(program, prompt);
    }
    // Presses the key in the next dialog and waits until it is gone.
    static bool Answer(const ProgramProcess& program, const std::string& key)
    {
        const std::string dialog = Dialog(program);
        if (dialog.empty()) return false;
        ProgramWindows::PressKeys(dialog, key);
        return IsGone(program, dialog);
    }
    // The most recent record of the view history file.
    StoredView MostRecentView() const
    {
        const std::string file = vxtest::FileBytes(m_home.UserData() / "Velox/Zenit/9.0/VeloxPDFHistory.dat");
        StoredView view;
        if (file.size() < kFirstHistoryRecord + kHistoryZoomOffset + sizeof view.zoom) return view;
        // UTF-16LE up to its terminator; the test's paths are of the first plane.
        for (size_t i = kFirstHistoryRecord; i < kFirstHistoryRecord + kHistoryPathBytes && (file[i] || file[i + 1]); i += 2)
            view.path += static_cast<wchar_t>(static_cast<unsigned char>(file[i]) | static_cast<unsigned char>(file[i + 1]) << 8);
        std::memcpy(&view.left, file.data() + kFirstHistoryRecord + kHistoryLeftOffset, sizeof view.left);
        std::memcpy(&view.top, file.data() + kFirstHistoryRecord + kHistoryLeftOffset + sizeof view.left, sizeof view.top);
        std::memcpy(&view.page, file.data() + kFirstHistoryRecord + kHistoryPageOffset, sizeof view.page);
        std::memcpy(&view.zoom, file.data() + kFirstHistoryRecord + kHistoryZoomOffset, sizeof view.zoom);
        return view;
    }
    void ExpectTheLongDocumentAtPage37At100(const char* when) const
    {
        const StoredView view = MostRecentView();
        EXPECT_EQ(view.path, vx::NativePath::FromBytes(m_long)) << when;
        EXPECT_EQ(view.page, 36) << when;
        EXPECT_DOUBLE_EQ(view.zoom, 1.0) << when;
    }
    // A later start hands the long document over to the running program.
    std::string HandOverTheLongDocument(const ProgramProcess& program, const char* errorFile) const
    {
        ProgramProcess handOver(m_program, {m_long}, (m_home.Path() / errorFile).string());
        EXPECT_EQ(handOver.WaitForExit(), 0) << handOver.ErrorOutput();
        return ProgramWindows::WaitFor(program, 1, "long - " + kTitle);
    }
    // Closes the front document and waits until the main window shows none.
    static bool CloseTheDocument(const ProgramProcess& program, const std::string& window)
    {
        ProgramWindows::PressKeys(window, "ctrl+w");
        return ProgramWindows::WaitUntil([&] { return !ProgramWindows::Titled(program, kTitle).empty(); });
    }
    // Left at page 37 at 100 %, closed, then handed over again and closed untouched: the record
    // it then leaves is the view it was reopened in.
    void LeaveTheLongDocumentAtPage37AndReopenIt(const ProgramProcess& program) const
    {
        const std::string window = HandOverTheLongDocument(program, "stderr-handover.txt");
        ASSERT_FALSE(window.empty());
        ProgramWindows::PressKeys(window, "ctrl+1 End ctrl+Prior ctrl+Prior ctrl+Prior");
        ASSERT_TRUE(CloseTheDocument(program, window));
        ASSERT_FALSE(HandOverTheLongDocument(program, "stderr-handover-again.txt").empty());
        ASSERT_TRUE(CloseTheDocument(program, window));
    }
    size_t RecordsInTheIndex() const
    {
        const size_t size = vxtest::FileBytes(RecoveryIndex()).size();
        return size < kFirstRecoveryRecord ? 0 : (size - kFirstRecoveryRecord) / kRecoveryRecordSize;
    }

    // The user changes the title on File > Info; the program is killed once the change reached a
    // recovery copy the index names. A document with a password is given it first.
    void ChangeTitleAndCrash(bool withPassword = false)
    {
        UseRecovery(true);
        ProgramProcess program(m_program, {m_pdf}, (m_home.Path() / "stderr.txt").string());
        if (withPassword) ASSERT_TRUE(GivePassword(program)) << program.ErrorOutput();
        const std::string window = ProgramWindows::WaitFor(program, 1, "report - " + kTitle);
        ASSERT_FALSE(window.empty()) << program.ErrorOutput();
        // Alt shows the ribbon's key tips, F opens the File view on its Info page.
        // Recovery has started once its file is there; the program then takes keys.
        ASSERT_TRUE(ProgramWindows::WaitUntil([&] { return fs::exists(RecoveryIndex()); }));
        ASSERT_TRUE(ProgramWindows::OpenTheFileView(window, m_home.Temp().string()));
        // Save lights up with any change, also one that lost keys on the way: a copy without the
        // whole title has the title typed again, which the next interval's copy then holds.
        // An encrypted copy shows nothing of the title: any change it holds will do.
        const auto copied = [&] {
            return (withPassword ? fs::exists(RecoveryCopy()) : CopyHoldsTheChange()) && IndexNamesTheCopy();
        };
        bool held = false;
        for (int attempt = 0; attempt < 2 && !held; ++attempt) {
            ASSERT_TRUE(ChangeTheTitle(window));
            held = ProgramWindows::WaitUntil(copied, kIntervalBoundMs);
        }
        ASSERT_TRUE(held) << program.ErrorOutput();
        kill(program.Pid(), SIGKILL);
        const int status = program.WaitForExit();
        ASSERT_TRUE(WIFSIGNALED(status)) << status;
    }

    // The index a crash leaves for a changed document whose copy is in the recovery folder.
    void WriteCrashIndex(const fs::path& original, const fs::path& copy) const
    {
        std::string record(kRecoveryRecordSize, '\0');
        const auto put = [&](size_t offset, const void* value, size_t size) {
            record.replace(offset, size, static_cast<const char*>(value), size);
        };
        const std::string originalUnits = QzWideToUtf16LE(vx::NativePath::FromPath(original));
        const std::string copyUnits = QzWideToUtf16LE(vx::NativePath::FromPath(copy));
        put(0, originalUnits.data(), originalUnits.size());
        const double unset[] = {-32768.0, -32768.0, -32768.0, -32768.0};
        put(kHistoryLeftOffset, unset, sizeof unset);
        const double zoom = 1.0;
        put(kHistoryZoomOffset, &zoom, sizeof zoom);
        put(kSecondPathOffset, copyUnits.data(), copyUnits.size());
        put(kStateOffset, &kFullCopy, sizeof kFullCopy);
        std::string index("%VeloxRecoveryHistory v01", 25);
        index.resize(kFirstRecoveryRecord, '\0');
        std::ofstream(RecoveryIndex(), std::ios::binary) << index << record;
    }

    ScratchHome m_home;
    std::string m_pdf;
    std::string m_original;
    // Forty pages that show their numbers.
    std::string m_long;
    std::string m_program = std::string(std::getenv("VX_BIN_DIR")) + "/VeloxPDF";
};

TEST_F(ProgramRecovery, AKilledProgramBringsTheChangedDocumentBackAtTheNextStartFittingAsItWas)
{
    ASSERT_NO_FATAL_FAILURE(ChangeTitleAndCrash());
    // The document opened fitting its width, and the index says so.
    EXPECT_EQ(FieldAt(vxtest::FileBytes(RecoveryIndex()), kFirstRecoveryRecord + kFitOffset), kFitWidth);

    // Not the default viewer, the restarted program asks that first, and only then brings the
    // document back, behind the learning centre, which keeps the keys: Escape closes it.
    m_home.Folder().MoveHere("XDG_CONFIG_HOME", "config");
    ShowTheLearningCentre();
    ProgramProcess restarted(m_program, {}, (m_home.Path() / "stderr-restarted.txt").string(), false);
    const std::string question = ProgramWindows::WaitFor(restarted, 1, "Default PDF Viewer");
    ASSERT_FALSE(question.empty()) << restarted.ErrorOutput();
    EXPECT_TRUE(ProgramWindows::Titled(restarted, "report.* - " + kTitle).empty()) << "restored before the question";
    ProgramWindows::PressKeys(question, "Escape");
    const std::string window = RecoveredWindow(restarted, "report");
    ASSERT_FALSE(window.empty()) << restarted.ErrorOutput();
    const std::string center = ProgramWindows::WaitFor(restarted, 1, kLearningCenterTitle);
    ASSERT_FALSE(center.empty()) << restarted.ErrorOutput();
    EXPECT_TRUE(ProgramWindows::WaitUntil([&] { return WindowWithTheKeys() == center; }))
        << "the learning centre lost the keys to the recovered document" << restarted.ErrorOutput();
    std::system("xdotool key --clearmodifiers Escape");
    EXPECT_TRUE(ProgramWindows::WaitUntil([&] { return ProgramWindows::Titled(restarted, kLearningCenterTitle).empty(); }))
        << "Escape did not close the learning centre";
    EXPECT_TRUE(CopyHoldsTheChange());
    EXPECT_EQ(vxtest::FileBytes(m_pdf), m_original);
    // The restarted program records the recovered document as it shows it. An interval's tick can
    // give way to another timer's, so the record may come an interval later.
    std::string index;
    EXPECT_TRUE(ProgramWindows::WaitUntil(
        [&] {
            index = vxtest::FileBytes(RecoveryIndex());
            return FieldAt(index, kFirstRecoveryRecord + kStateOffset) == kReopenedFromCopy;
        },
        2 * kIntervalBoundMs));
    EXPECT_EQ(FieldAt(index, kFirstRecoveryRecord + kFitOffset), kFitWidth);
    ProgramWindows::Exit(restarted, window);
}

TEST_F(ProgramRecovery, WithTheSettingOffNothingComesBack)
{
    ASSERT_NO_FATAL_FAILURE(ChangeTitleAndCrash());
    UseRecovery(false);

    ProgramProcess restarted(m_program, {}, (m_home.Path() / "stderr-restarted.txt").string());
    const std::string window = ProgramWindows::WaitFor(restarted, 1, kTitle);
    ASSERT_FALSE(window.empty()) << restarted.ErrorOutput();
    EXPECT_TRUE(ProgramWindows::Titled(restarted, "report.* - " + kTitle).empty());
    // Not offered, the changes are still not thrown away, nor is the index that names them.
    EXPECT_TRUE(CopyHoldsTheChange());
    EXPECT_TRUE(IndexNamesTheCopy());
    EXPECT_EQ(vxtest::FileBytes(m_pdf), m_original);
    ProgramWindows::Exit(restarted, window);
}

TEST_F(ProgramRecovery, APasswordDocumentsChangesWaitForItsPasswordAndADocumentReopensWhereItWasLeft)
{
    ASSERT_TRUE(vxtest::WriteEncryptedPdf(m_pdf, vxtest::StandardRevision::R4, kPassword, "owner"));
    m_original = vxtest::FileBytes(m_pdf);
    m_long = (m_home.Documents() / "long.pdf").string();
    std::vector<std::string> pages;
    for (int page = 1; page <= 40; ++page) pages.push_back("Page " + std::to_string(page));
    ASSERT_TRUE(vxtest::WriteTextPdf(m_long, pages));
    ASSERT_NO_FATAL_FAILURE(ChangeTitleAndCrash(true));
    const std::string copy = vxtest::FileBytes(RecoveryCopy());

    // Cancel on the copy's password: the note that the document is protected, then the one that
    // says where its changes are kept.
    {
        ProgramProcess restarted(m_program, {}, (m_home.Path() / "stderr-cancelled.txt").string());
        ASSERT_TRUE(Answer(restarted, "Escape")) << restarted.ErrorOutput();
        ASSERT_TRUE(Answer(restarted, "Return")) << restarted.ErrorOutput();
        ASSERT_TRUE(Answer(restarted, "Return")) << restarted.ErrorOutput();
        const std::string window = ProgramWindows::WaitFor(restarted, 1, kTitle);
        ASSERT_FALSE(window.empty()) << restarted.ErrorOutput();
        EXPECT_TRUE(ProgramWindows::Titled(restarted, "report.* - " + kTitle).empty());
        ASSERT_NO_FATAL_FAILURE(LeaveTheLongDocumentAtPage37AndReopenIt(restarted)) << restarted.ErrorOutput();
        EXPECT_EQ(ProgramWindows::Exit(restarted, window), 0) << restarted.ErrorOutput();
    }
    EXPECT_EQ(vxtest::FileBytes(RecoveryCopy()), copy);
    EXPECT_TRUE(IndexNamesTheCopy());
    ExpectTheLongDocumentAtPage37At100("reopened in the same run");

    // Offered again: with its password it opens, and saved, its copy goes.
    const fs::path saved = m_home.Documents() / "report saved.pdf";
    {
        ProgramProcess again(m_program, {}, (m_home.Path() / "stderr-again.txt").string());
        ASSERT_TRUE(GivePassword(again)) << again.ErrorOutput();
        const std::string window = ProgramWindows::WaitFor(again, 1, "report \\(Recovered\\) - " + kTitle);
        ASSERT_FALSE(window.empty()) << again.ErrorOutput();
        ProgramWindows::PressKeys(window, "ctrl+s");
        const std::string dialog = ProgramWindows::WaitFor(again, 1, kSaveAsTitle);
        ASSERT_FALSE(dialog.empty()) << again.ErrorOutput();
        ProgramWindows::PressKeys(dialog, "ctrl+a");
        ProgramWindows::Type(dialog, saved.string());
        ProgramWindows::PressKeys(dialog, "Return");
        EXPECT_TRUE(ProgramWindows::WaitUntil([&] { return fs::exists(saved) && !fs::exists(RecoveryCopy()); }));
        EXPECT_FALSE(ProgramWindows::WaitFor(again, 1, "report saved - " + kTitle).empty());
        EXPECT_EQ(ProgramWindows::Exit(again, window), 0) << again.ErrorOutput();
    }
    EXPECT_EQ(RecordsInTheIndex(), 0u);
    EXPECT_EQ(vxtest::FileBytes(m_pdf), m_original);

    // Nothing is offered any more: the long document opens at once where it was left, and
    // closing it is the first thing the program does after its start.
    ProgramProcess last(m_program, {m_long}, (m_home.Path() / "stderr-last.txt").string());
    const std::string window = ProgramWindows::WaitFor(last, 1, "long - " + kTitle);
    ASSERT_FALSE(window.empty()) << last.ErrorOutput();
    ASSERT_TRUE(CloseTheDocument(last, window)) << last.ErrorOutput();
    EXPECT_TRUE(ProgramWindows::Titled(last, kDialogTitle).empty());
    EXPECT_EQ(ProgramWindows::Exit(last, window), 0) << last.ErrorOutput();
    ExpectTheLongDocumentAtPage37At100("reopened after a restart");
}

// Zoomed in and scrolled to the left edge, the window shows margin left of the page: the view
// stored on exit lies left of it, and each later start shows the same pixels again.
TEST_F(ProgramRecovery, AViewLeftWithTheMarginBesideThePageComesBackToTheSamePixelAfterEachRestart)
{
    UseRecovery(false);
    {
        ProgramProcess program(m_program, {m_pdf}, (m_home.Path() / "stderr-zoomed.txt").string());
        const std::string window = ProgramWindows::WaitFor(program, 1, "report - " + kTitle);
        ASSERT_FALSE(window.empty()) << program.ErrorOutput();
        ProgramWindows::PressKeys(window, "ctrl+equal ctrl+equal Next Left Left Left Left Left Left Left Left Left Left");
        EXPECT_EQ(ProgramWindows::Exit(program, window), 0) << program.ErrorOutput();
    }
    const StoredView left = MostRecentView();
    ASSERT_EQ(left.path, vx::NativePath::FromBytes(m_pdf));
    ASSERT_LT(left.left, 0) << "the window showed no margin left of the page";
    ASSERT_GT(left.zoom, 1.0);
    for (const char* errors : {"stderr-again-1.txt", "stderr-again-2.txt"}) {
        ProgramProcess again(m_program, {m_pdf}, (m_home.Path() / errors).string());
        const std::string window = ProgramWindows::WaitFor(again, 1, "report - " + kTitle);
        ASSERT_FALSE(window.empty()) << again.ErrorOutput();
        EXPECT_EQ(ProgramWindows::Exit(again, window), 0) << again.ErrorOutput();
        const StoredView shown = MostRecentView();
        EXPECT_EQ(shown.page, left.page) << errors;
        EXPECT_DOUBLE_EQ(shown.zoom, left.zoom) << errors;
        EXPECT_DOUBLE_EQ(shown.left, left.left) << errors;
        EXPECT_DOUBLE_EQ(shown.top, left.top) << errors;
    }
}

TEST_F(ProgramRecovery, ARecoveredDocumentSavesBesideItsOriginalWhateverItsFolderIsNamed)
{
    // "café décomposé" with its accents as combining marks.
    const std::string name = "cafe\u0301 de\u0301compose\u0301";
    for (const char* folderName : {"Reports", "\u8CC7\u6599 \u2615"}) {
        const fs::path folder = m_home.Documents() / folderName;
        const fs::path copy = RecoveryCopy().parent_path() / (name + " (Recovered).pdf");
        fs::create_directories(folder);
        fs::create_directories(copy.parent_path());
        ASSERT_TRUE(vxtest::WriteTextPdf((folder / (name + ".pdf")).string(), {"Original"}));
        ASSERT_TRUE(vxtest::WriteTextPdf(copy.string(), {"Changed"}));
        UseRecovery(true);
        WriteCrashIndex(folder / (name + ".pdf"), copy);
        ProgramProcess restarted(m_program, {}, (m_home.Path() / "stderr-saved-beside.txt").string());
        const std::string window = RecoveredWindow(restarted, ".*");
        ASSERT_FALSE(window.empty()) << restarted.ErrorOutput();
        ProgramWindows::PressKeys(window, "ctrl+s");
        const std::string dialog = ProgramWindows::WaitFor(restarted, 1, kSaveAsTitle);
        ASSERT_FALSE(dialog.empty()) << restarted.ErrorOutput();
        ProgramWindows::PressKeys(dialog, "Return");
        EXPECT_TRUE(ProgramWindows::WaitUntil([&] { return fs::exists(folder / copy.filename()); })) << folderName;
        EXPECT_EQ(ProgramWindows::Exit(restarted, window), 0) << restarted.ErrorOutput();
    }
}

}  // namespace