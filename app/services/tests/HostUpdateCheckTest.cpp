// The update check in real windows against the loopback fake: the offer and its buttons, the
// versions the user skipped, the progress window, services that stall, refuse or cannot be
// trusted (the windows keep working meanwhile), the schedule of the automatic check, and the
// internet-access warning of the URL access policy.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <wx/button.h>
#include <wx/control.h>
#include <wx/stattext.h>
#include <wx/timer.h>
#include <wx/uiaction.h>
#include <wx/weakref.h>

#include "host/CVxAlertDlg.h"
#include "BrowserStandIn.h"
#include "services/CVxInternetAccessWarningDlg.h"
#include "FileBytes.h"
#include "NativePath.h"
#include "Utf8.h"
#include "services/CVxURLHandler.h"
#include "services/CVxUpdateCheck.h"
#include "services/CVxUpdateDlg.h"
#include "services/CVxUpdateProgressDlg.h"
#include "FakeUpdateService.h"
#include "GuiTest.h"
#include "HostOnlineEnvironment.h"
#include "html/view/ModuleFolder.h"
#include "ProgramStringIds.h"
#include "Hashing/QzMachineIdentity.h"
#include "Converters/QzText.h"
#include "model/ModuleState.h"
#include "model/ResourceRegistry.h"

namespace fs = std::filesystem;

namespace {

// First time-out given to the services that are meant to fail, so that a check against them ends
// quickly.
constexpr long kTestTimeoutMs = 400;
// Upper bound for the stalled check, whose time-out doubles from 400: 800, 1600, 3200 and 6400 may
// follow, so at most five checks are made.
constexpr long kLongestTimeoutMs = 6400;
constexpr int kTickMs = 20;

// One reply carrying an update and an upgrade, each with its own details. The markup of the
// details is escaped so that it travels as plain text inside the XML; the tests expect it back
// unescaped, as in "<h1>Version 10</h1>".
const std::string kBothOffers = FakeUpdateService::Reply(
    "<update version=\"9.0.5.9\">https://dl.example/setup-9.0.5.9.run</update>"
    "<upgrade version=\"10.0\">https://www.example/zenit-10</upgrade>"
    "<details action=\"update\">&lt;p&gt;Fixes&lt;/p&gt;</details>"
    "<details action=\"upgrade\">&lt;h1&gt;Version 10&lt;/h1&gt;</details>");

// Walks wxWidgets' list of top-level windows and returns the first visible one of the wanted type,
// or null. Hidden windows are passed over, so a dialog that is closed but not yet destroyed does
// not count as shown.
template <class Window>
Window* ShownWindow()
{
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* found = dynamic_cast<Window*>(window); found && found->IsShown()) return found;
    return nullptr;
}

// Sends real pointer input to a point five pixels inside the button's top left corner. The button
// must therefore be visible and uncovered, and its handler runs when the event loop gets the
// input.
void Click(wxWindow* button)
{
    wxUIActionSimulator input;
    input.MouseMove(button->GetScreenRect().GetPosition() + wxPoint(5, 5));
    input.MouseClick();
}

// Turns line breaks into spaces, as ProgramString does, so that a comparison of the two does not
// depend on where the lines of the message break.
std::wstring MessageOf(wxWindow& alert)
{
    wxString text = alert.FindWindow(CVxAlertDlg::kMessageId)->GetLabel();
    text.Replace("\n", " ");
    return text.ToStdWstring();
}

std::wstring ProgramString(ASInt32 id)
{
    std::wstring text = vx::fw::ModuleState::String(id);
    std::replace(text.begin(), text.end(), L'\n', L' ');
    return text;
}

// Answers each modal dialog of its kind that shows up: looks at it, then clicks a button.
template <class Dialog>
class Answerer {
public:
    // The timer starts here and ticks until the object goes, also inside a dialog's own modal
    // loop, which is how a test blocked in DoModal still gets its click. An Answerer must be in
    // scope before the dialog appears.
    Answerer(int buttonId, std::function<void(Dialog&)> inspect = {}) : m_buttonId(buttonId), m_inspect(std::move(inspect))
    {
        m_timer.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { OnTick(); });
        m_timer.Start(kTickMs);
    }
    // Counts dialogs, not clicks or ticks; a test expecting no dialog checks that it is still
    // zero.
    int Answered() const { return m_answered; }

private:
    void OnTick()
    {
        Dialog* dialog = ShownWindow<Dialog>();
        // A dialog that is shown but not yet modal is left for a later tick. One already answered
        // may stay visible for some ticks while its click is handled, and must not be inspected or
        // counted again.
        if (!dialog || !dialog->IsModal() || dialog == m_last.get()) return;
        // Recorded before the inspection and the click, so that a tick arriving during either
        // finds the dialog already dealt with.
        m_last = dialog;
        ++m_answered;
        if (m_inspect) m_inspect(*dialog);
        Click(dialog->FindWindow(m_buttonId));
    }

    int m_buttonId;
    std::function<void(Dialog&)> m_inspect;
    wxTimer m_timer;
    // Becomes null when the dialog is destroyed. With a plain pointer, a new dialog created at the
    // same address, as happens with local dialogs in a loop, would be taken for the old one and
    // left unanswered.
    wxWeakRef<Dialog> m_last;
    int m_answered = 0;
};

// Each test starts from cleared settings with the automatic check switched off, points
// CVxUpdateCheck at a fake service and then pumps events until the check is over. The check works
// through static methods, so it is shared by all the tests and has to be stopped after each.
class UpdateCheck : public GuiTest {
protected:
    void SetUp() override
    {
        vx::fw::ModuleState::SetCurrent(vx::fw::ResourceRegistry::Find(L"VeloxPDF"));
        vx::html::ModuleFolder::Set(std::getenv("VX_BIN_DIR"));
        online::ClearSettings();
        online::SetPreferenceInt("kFirstRun", 0);
        // With interval 3 the scheduled check does not start, so a test sees just the checks it
        // asks for. Tests of the schedule set their own values afterwards.
        online::SetPreferenceInt("kPrefUpdateCheckingInterval", 3);
        online::SetPreferenceInt("kPrefUpdateNextCheckControl", 0);
    }
    void TearDown() override
    {
        // A failed ASSERT can leave a test while its check is still running. Stopping it comes
        // before the module state is withdrawn, so that the check does not outlive what it was
        // started with.
        CVxUpdateCheck::Stop();
        vx::fw::ModuleState::SetCurrent(nullptr);
    }
    // Runs one check to its end.
    static bool CheckNow()
    {
        // False if the check did not start or if the pumping gave up before it ended. A modal
        // offer is handled within the pumping, so an Answerer has to be waiting by then.
        if (!CVxUpdateCheck::CheckNow(nullptr)) return false;
        return PumpUntil([] { return !CVxUpdateCheck::IsRunning(); });
    }
};

TEST_F(UpdateCheck, TheOfferIsShownAndASkippedUpgradeLeavesTheUpdateForLater)
{
    FakeUpdateService service(online::Scratch());
    service.SetReply(kBothOffers);
    CVxUpdateCheck::UseService(service.Options());
    {
        // The inner scope ends this Answerer before the next one is made; otherwise its timer
        // would still run and go for Skip in the second offer too.
        Answerer<CVxUpdateDlg> skip(CVxUpdateDlg::kSkipId, [](CVxUpdateDlg& dialog) {
            // With both offers in the reply, the upgrade comes before the update.
            EXPECT_TRUE(dialog.IsUpgradeMode());
            EXPECT_TRUE(dialog.FindWindow(CVxUpdateDlg::kSkipId)->IsShown());
            EXPECT_EQ(wxControl::RemoveMnemonics(dialog.FindWindow(CVxUpdateDlg::kOpenId)->GetLabel()), "Visit Web Site");
            EXPECT_EQ(vxtest::FileBytes(vx::NativePath::ToPath(dialog.GetUpgradeDetailsFile())), "<h1>Version 10</h1>");
        });
        // Started directly and not through the fixture's CheckNow, which would return after the
        // progress window had closed.
        ASSERT_TRUE(CVxUpdateCheck::CheckNow(nullptr));
        CVxUpdateProgressDlg* progress = ShownWindow<CVxUpdateProgressDlg>();
        ASSERT_NE(progress, nullptr);
        EXPECT_EQ(progress->GetProgress(), 75);
        ASSERT_TRUE(PumpUntil([] { return !CVxUpdateCheck::IsRunning(); }));
        EXPECT_EQ(skip.Answered(), 1);
        EXPECT_EQ(ShownWindow<CVxUpdateProgressDlg>(), nullptr);
        // Skipping stores the version, not the address, and upgrades have a list of their own.
        // That is why the update in the same reply can still be offered below.
        EXPECT_EQ(online::UserSetting(CVxUpdateDlg::kSkippedUpgrades), L"10.0");
    }
    {
        // The same pair again: the upgrade is skipped, so the update is offered.
        Answerer<CVxUpdateDlg> later(CVxUpdateDlg::kRemindLaterId, [](CVxUpdateDlg& dialog) {
            EXPECT_FALSE(dialog.IsUpgradeMode());
            // Skip is there for the upgrade above but hidden for this update.
            EXPECT_FALSE(dialog.FindWindow(CVxUpdateDlg::kSkipId)->IsShown());
            EXPECT_EQ(vxtest::FileBytes(vx::NativePath::ToPath(dialog.GetUpdateDetailsFile())), "<p>Fixes</p>");
        });
        ASSERT_TRUE(CheckNow());
        EXPECT_EQ(later.Answered(), 1);
    }
    // Worked out here with the same functions whose results the request is expected to carry, so
    // the expected text fits whatever machine runs the test.
    std::wstring user, processor;
    GetUserSidHash(user);
    GetProcessorIdHash(processor);
    const std::vector<RecordedUpdateRequest> requests = service.Requests();
    // Has to stop the test on failure, because the loop below reads the first entry.
    ASSERT_EQ(requests.size(), 2u);
    // Two fragments are looked for instead of the whole body: the patch numbers lie between them
    // and are left open. The interval of 3 is the one from SetUp.
    for (const std::string& part : {std::string("<sMainNumber>9</sMainNumber><sMinorNumber>0</sMinorNumber>"),
                                   "<sLanguage>EN</sLanguage><sType>0</sType><sProduct>VPPOCR</sProduct>"
                                   "<sArchitecture>64</sArchitecture><sID>" + vx::Utf8::FromWide(user, vx::Utf8Policy::Replace) +
                                       "</sID><sProcessor>" + vx::Utf8::FromWide(processor, vx::Utf8Policy::Replace) +
                                       "</sProcessor><sInterval>3</sInterval>"})
        EXPECT_NE(requests[0].body.find(part), std::string::npos) << part;
}

TEST_F(UpdateCheck, SkippedVersionsAreWholeEntries)
{
    online::SetUserSetting(CVxUpdateDlg::kSkippedUpdates, L"9.0.2.8;9.0.5.9");
    const struct {
        const wchar_t* version;
        bool skipped;
    } cases[] = {{L"9.0.5.9", true}, {L"9.0.2.8", true}, {L"2.8", false}, {L"9.0.5", false}, {L"9.0.5.99", false}};
    for (const auto& test : cases) {
        // The dialog is not shown; the answer comes from the version just set and the stored list.
        // A new dialog for each case keeps the cases apart.
        CVxUpdateDlg dialog(nullptr);
        dialog.SetUpdateURL(L"https://dl.example/setup");
        dialog.SetUpdateVersion(test.version);
        EXPECT_EQ(dialog.IsUpdateSkipped(), test.skipped) << test.version;
    }
}

TEST_F(UpdateCheck, TheOpenButtonHandsOnlyWebPagesToTheBrowserAndRunsNothing)
{
    const BrowserStandIn browser;
    // One Answerer serves both dialogs of the loop: the first is destroyed at the end of its
    // round, which clears the weak reference.
    Answerer<CVxUpdateDlg> open(CVxUpdateDlg::kOpenId);
    for (const wchar_t* url : {L"file:///bin/sh", L"https://dl.example/setup 1.run"}) {
        CVxUpdateDlg dialog(nullptr);
        dialog.SetUpdateURL(url);
        // The result is IdOk for the file address as well, so it does not tell whether anything
        // was opened; the browser's record below does.
        EXPECT_EQ(dialog.DoModal(), CVxUpdateDlg::IdOk);
    }
    // The web address comes second, so by the time it is recorded the file address has had its
    // turn.
    EXPECT_TRUE(PumpUntil([&] { return fs::exists(browser.Opened()); }));
    // Gives a stray second launch the chance to reach the record before the record is compared.
    Pump();
    // A single line shows that the file address was not handed over. The space in the web address
    // arrives as it was set, without being encoded.
    EXPECT_EQ(vxtest::FileBytes(browser.Opened()), "https://dl.example/setup 1.run\n");
}

TEST_F(UpdateCheck, TheDetailsPageShowsItsLinksAndTheyOpenInTheBrowser)
{
    const BrowserStandIn browser;
    CVxUpdateDlg dialog(nullptr);
    dialog.SetUpdateURL(L"https://dl.example/setup");
    // A page read as plain text would show the markup and have no link to click.
    dialog.SetUpdateDetails(L"<p><font size=\"+4\"><a href=\"https://www.example/notes\">Release notes</a></font></p>");
    // Shown without DoModal, so control returns here and the test can pump events and click by
    // itself.
    dialog.Show();
    Pump();
    wxWindow* details = dialog.FindWindow(CVxUpdateDlg::kDetailsId);
    ASSERT_NE(details, nullptr);
    EXPECT_TRUE(details->IsShownOnScreen());
    // The point is given in device-independent pixels and scaled for the display, so that it falls
    // on the link, whose enlarged font makes it a bigger target.
    ClickAt(details, details->FromDIP(wxPoint(30, 24)));
    EXPECT_TRUE(PumpUntil([&] { return fs::exists(browser.Opened()); }));
    Pump();
    EXPECT_EQ(vxtest::FileBytes(browser.Opened()), "https://www.example/notes\n");
    // Following a link is not an answer to the offer, so the dialog stays open.
    EXPECT_TRUE(dialog.IsShown());
}

// Enter in the details page is the offer's own button, whichever offer it is.
TEST_F(UpdateCheck, EnterInTheDetailsPageGoesOnWithTheOffer)
{
    struct Case {
        bool upgrade;
        int result;
        std::string opened;
    };
    // Both offers open their own address but end differently: the update with IdOk, the upgrade
    // with IdCancel. A caller cannot read IdCancel as proof that nothing was opened.
    const Case cases[] = {{false, CVxUpdateDlg::IdOk, "https://dl.example/setup\n"},
                          {true, CVxUpdateDlg::IdCancel, "https://www.example/zenit-10\n"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.upgrade ? "upgrade" : "update");
        const BrowserStandIn browser;
        CVxUpdateDlg dialog(nullptr);
        dialog.SetUpdateURL(L"https://dl.example/setup");
        // The update's address stays set in this case too, so the test also shows that the upgrade
        // takes precedence.
        if (c.upgrade) dialog.SetUpgradeURL(L"https://www.example/zenit-10");
        dialog.SetUpdateDetails(L"<p>Fixes</p>");
        dialog.SetUpgradeDetails(L"<p>Version 10</p>");
        bool pressed = false;
        wxTimer ticker;
        ticker.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
            if (pressed || !dialog.IsModal()) return;
            // Set before anything else, because the PumpUntil below lets this same timer fire
            // again while the handler is still running.
            pressed = true;
            wxWindow* details = dialog.FindWindow(CVxUpdateDlg::kDetailsId);
            ClickAt(details, details->FromDIP(wxPoint(60, 80)));
            // The focus may land on an inner window of the page, so descendants count as well as
            // the page itself. Key input goes to the focused window, hence the wait before Enter
            // is sent.
            const bool focused = PumpUntil([&] { return details->IsDescendant(wxWindow::FindFocus()); });
            EXPECT_TRUE(focused) << "the click gave the page no keys";
            // Without the focus, Escape is sent instead, so that the modal loop can end and the
            // test fails rather than hangs.
            wxUIActionSimulator().Char(focused ? WXK_RETURN : WXK_ESCAPE);
        });
        ticker.Start(kTickMs);
        EXPECT_EQ(dialog.DoModal(), c.result);
        ticker.Stop();
        EXPECT_TRUE(PumpUntil([&] { return fs::exists(browser.Opened()); }));
        Pump();
        EXPECT_EQ(vxtest::FileBytes(browser.Opened()), c.opened);
    }
}

TEST_F(UpdateCheck, DetailsPagesGetTheFirstFreeNumberAndGoWithTheDialog)
{
    {
        // Both dialogs are alive at once, so the first still holds number 1 when the second looks
        // for a free one and gets 2.
        CVxUpdateDlg one(nullptr);
        one.SetUpdateDetails(L"<p>one</p>");
        CVxUpdateDlg two(nullptr);
        two.SetUpdateDetails(L"<p>two</p>");
        EXPECT_EQ(vx::NativePath::ToPath(one.GetUpdateDetailsFile()).filename(), "Update1.html");
        EXPECT_EQ(vx::NativePath::ToPath(two.GetUpdateDetailsFile()).filename(), "Update2.html");
        EXPECT_EQ(vxtest::FileBytes(vx::NativePath::ToPath(two.GetUpdateDetailsFile())), "<p>two</p>");
        // Masked to the permission bits, this has to be exactly 0600: the owner may read and
        // write, group and others get nothing.
        EXPECT_EQ(fs::status(vx::NativePath::ToPath(one.GetUpdateDetailsFile())).permissions() & fs::perms::all,
                  fs::perms::owner_read | fs::perms::owner_write);
    }
    // Both dialogs have been destroyed at the end of the scope above, and their pages must have
    // gone with them.
    for (const auto& entry : fs::recursive_directory_iterator(online::Scratch() / "tmp"))
        EXPECT_FALSE(entry.path().filename().string().starts_with("Update")) << entry.path();
}

TEST_F(UpdateCheck, StalledRefusingOrUntrustedServicesEndWithoutOfferWhileTheWindowsKeepWorking)
{
    // Collects the messages of all the checks in this test, to be compared in one go at the end.
    std::vector<std::wstring> told;
    Answerer<CVxAlertDlg> message(CVxAlertDlg::kButton1Id,
                                  [&told](CVxAlertDlg& alert) { told.push_back(MessageOf(alert)); });
    FakeUpdateService stalled(online::Scratch(), FakeUpdateService::Mode::Stall);
    FakeUpdateService answering(online::Scratch());
    answering.SetReply(kBothOffers);
    UpdateServiceOptions untrusted = answering.Options(kTestTimeoutMs);
    // With no certificate to trust, the client has to reject the fake's own one, although the
    // service would answer.
    untrusted.trustedCertificates.clear();
    UpdateServiceOptions refused = answering.Options(kTestTimeoutMs);
    refused.host = "127.0.0.1:1";
    // Would close an offer that should not appear, so that the test reports it instead of hanging
    // in a modal dialog.
    Answerer<CVxUpdateDlg> unexpected(CVxUpdateDlg::kRemindLaterId);
    // One check to its end: the heartbeat's ticks meanwhile.
    const auto check = [](const UpdateServiceOptions& options) {
        CVxUpdateCheck::UseService(options);
        int ticks = 0;
        wxTimer heartbeat;
        heartbeat.Bind(wxEVT_TIMER, [&ticks](wxTimerEvent&) { ++ticks; });
        heartbeat.Start(kTickMs);
        EXPECT_TRUE(CVxUpdateCheck::CheckNow(nullptr));
        // Ticks are counted from here, after CheckNow has returned, so the difference covers just
        // the wait for the check to end.
        const int ticksAtStart = ticks;
        EXPECT_TRUE(PumpUntil([] { return !CVxUpdateCheck::IsRunning(); })) << options.host;
        heartbeat.Stop();
        EXPECT_EQ(ShownWindow<CVxUpdateProgressDlg>(), nullptr);
        return ticks - ticksAtStart;
    };
    // On a busy machine the request may take longer than the time-out to reach the stalled
    // service: the check is then made again with twice the time, until the service had each.
    size_t checks = 0;
    long timeout = kTestTimeoutMs;
    do {
        // A time-out of 400 ms leaves room for about twenty ticks of 20 ms. More than three shows
        // that the event loop kept running, with allowance for a slow machine.
        EXPECT_GT(check(stalled.Options(timeout)), 3) << timeout;
        ++checks;
        timeout *= 2;
    } while (stalled.Requests().size() < checks && timeout <= kLongestTimeoutMs);
    EXPECT_EQ(stalled.Requests().size(), checks);
    for (const UpdateServiceOptions& options : {refused, untrusted}) {
        // The tick count is ignored here, since a refused connection or a rejected certificate may
        // end the check almost at once.
        check(options);
        ++checks;
    }
    EXPECT_EQ(unexpected.Answered(), 0);
    // The untrusted exchange fails while the secure connection is being set up, before any request
    // is sent, so the service has recorded nothing.
    EXPECT_TRUE(answering.Requests().empty());
    // Asked for, each check says that it could not reach the service.
    EXPECT_EQ(told, std::vector<std::wstring>(checks, ProgramString(ProgramStringIds::kUpdateServiceUnreachable)));
}

// A check asked for that finds nothing says so, with its progress shown meanwhile; asked for while
// the automatic check of start-up still waits for its reply, it takes that check over: one request,
// one answer.
TEST_F(UpdateCheck, AManualCheckThatFindsNothingSaysSoAlsoWhileTheAutomaticOneRuns)
{
    for (const bool automaticFirst : {false, true}) {
        SCOPED_TRACE(automaticFirst ? "during the automatic check" : "alone");
        FakeUpdateService service(online::Scratch());
        // A reply that can be read but holds no offer, as opposed to no reply at all.
        service.SetReply(FakeUpdateService::Reply(""));
        CVxUpdateCheck::UseService(service.Options());
        std::vector<std::wstring> told;
        Answerer<CVxAlertDlg> message(CVxAlertDlg::kButton1Id,
                                      [&told](CVxAlertDlg& alert) { told.push_back(MessageOf(alert)); });
        online::SetPreferenceInt("kPrefUpdateCheckingInterval", automaticFirst ? 0 : 3);
        // A next time of 0 is long past, so the scheduled check is due as soon as the interval
        // allows one.
        online::SetPreferenceInt("kPrefUpdateNextCheckControl", 0);
        if (automaticFirst) ASSERT_TRUE(CVxUpdateCheck::CheckOnSchedule(nullptr, std::time(nullptr)));
        ASSERT_TRUE(CVxUpdateCheck::CheckNow(nullptr));
        // The progress window belongs to the check asked for, and appears even when the automatic
        // one has already sent the request.
        EXPECT_NE(ShownWindow<CVxUpdateProgressDlg>(), nullptr);
        ASSERT_TRUE(PumpUntil([] { return !CVxUpdateCheck::IsRunning(); }));
        EXPECT_EQ(ShownWindow<CVxUpdateProgressDlg>(), nullptr);
        // Leaves time for a second message, which the comparison with a list of exactly one would
        // then catch.
        Pump();
        EXPECT_EQ(told, std::vector<std::wstring>{ProgramString(ProgramStringIds::kNoUpdateAvailable)});
        EXPECT_EQ(service.Requests().size(), 1u);
    }
}

TEST_F(UpdateCheck, CancelInTheProgressWindowEndsACheckThatWaits)
{
    FakeUpdateService stalled(online::Scratch(), FakeUpdateService::Mode::Stall);
    // A minute is far longer than the test means to wait, so the end of the check comes from
    // Cancel and not from the time-out.
    CVxUpdateCheck::UseService(stalled.Options(60000));
    Answerer<CVxUpdateDlg> unexpected(CVxUpdateDlg::kRemindLaterId);
    Answerer<CVxAlertDlg> told(CVxAlertDlg::kButton1Id);
    ASSERT_TRUE(CVxUpdateCheck::CheckNow(nullptr));
    // Cancel is pressed once the request has reached the service, so that it interrupts the wait
    // for the reply and not the connecting.
    ASSERT_TRUE(PumpUntil([&] { return stalled.Requests().size() == 1; }));
    CVxUpdateProgressDlg* progress = ShownWindow<CVxUpdateProgressDlg>();
    ASSERT_NE(progress, nullptr);
    Click(progress->FindWindow(wxID_CANCEL));
    EXPECT_TRUE(PumpUntil([] { return !CVxUpdateCheck::IsRunning(); }));
    EXPECT_EQ(ShownWindow<CVxUpdateProgressDlg>(), nullptr);
    EXPECT_EQ(unexpected.Answered(), 0);
    // The user stopped it: nothing more to say.
    Pump();
    EXPECT_EQ(told.Answered(), 0);
}

TEST_F(UpdateCheck, TheAutomaticCheckKeepsItsSchedule)
{
    FakeUpdateService service(online::Scratch());
    CVxUpdateCheck::UseService(service.Options());
    // A fixed time handed to CheckOnSchedule, so the expected next times can be worked out
    // exactly.
    const std::time_t now = 1700000000;
    struct Case {
        ASInt32 firstRun, interval, next;
        bool checks;
        ASInt32 nextAfter;
    };
    // Nothing starts on the first run, with interval 3, or before the next time; that time then
    // stays as it was. Otherwise it is counted from now and not from the old value: due at now - 5
    // with interval 1, it moves to now + kWeek. The unknown interval 7 checks but adds nothing,
    // which leaves now.
    const Case cases[] = {
        {1, 0, 0, false, 0},
        {0, 3, 0, false, 0},
        {0, 0, static_cast<ASInt32>(now + 100), false, static_cast<ASInt32>(now + 100)},
        {0, 0, 0, true, static_cast<ASInt32>(now + CVxUpdateCheck::kDay)},
        {0, 1, static_cast<ASInt32>(now - 5), true, static_cast<ASInt32>(now + CVxUpdateCheck::kWeek)},
        {0, 2, static_cast<ASInt32>(now), true, static_cast<ASInt32>(now + CVxUpdateCheck::kThirtyDays)},
        {0, 7, 0, true, static_cast<ASInt32>(now)},
    };
    size_t requests = 0;
    for (const Case& test : cases) {
        online::SetPreferenceInt("kFirstRun", test.firstRun);
        online::SetPreferenceInt("kPrefUpdateCheckingInterval", test.interval);
        online::SetPreferenceInt("kPrefUpdateNextCheckControl", test.next);
        EXPECT_EQ(CVxUpdateCheck::CheckOnSchedule(nullptr, now), test.checks) << test.interval;
        // Each check has to be over before the next case, which would otherwise meet one still
        // running.
        ASSERT_TRUE(PumpUntil([] { return !CVxUpdateCheck::IsRunning(); }));
        EXPECT_EQ(online::PreferenceInt("kPrefUpdateNextCheckControl", -1), test.nextAfter) << test.interval;
        if (test.checks) ++requests;
        // Compared after every case, so a request sent when none was due shows up at once. The
        // seven cases end with four requests.
        ASSERT_EQ(service.Requests().size(), requests);
    }
    // An interval outside the range checks, and asks as "never".
    EXPECT_NE(service.Requests().back().body.find("<sInterval>3</sInterval>"), std::string::npos);
}

TEST_F(UpdateCheck, TheInternetWarningAllowsAlwaysOnceOrBlocks)
{
    // With both preferences at 0, an address that is not on the list brings up the warning.
    online::SetPreferenceInt("kPrefInternetAccessBehaviour", 0);
    online::SetPreferenceInt("kPrefInternetAccessIfNotInList", 0);
    // Done before the policy object is made, so that it starts without sites left by an earlier
    // run. A file that does not exist is no error here.
    fs::remove(CVxURLHandler::TrustedSitesPath());
    CVxURLHandler policy;
    {
        Answerer<CVxInternetAccessWarningDlg> block(CVxInternetAccessWarningDlg::kBlockId, [](CVxInternetAccessWarningDlg& dialog) {
            const wxString message = dynamic_cast<wxStaticText*>(dialog.FindWindow(CVxInternetAccessWarningDlg::kMessageId))->GetLabel();
            EXPECT_NE(message.Find("http://asking.example"), wxNOT_FOUND);
            EXPECT_TRUE(dialog.FindWindow(CVxInternetAccessWarningDlg::kAlwaysAllowId)->IsShown());
        });
        EXPECT_FALSE(policy.CheckURLAccess("http://Asking.example/doc.pdf"));
        EXPECT_EQ(block.Answered(), 1);
    }
    {
        Answerer<CVxInternetAccessWarningDlg> once(CVxInternetAccessWarningDlg::kAllowId);
        EXPECT_TRUE(policy.CheckURLAccess("http://asking.example/"));
        // Allowing once leaves nothing in the list, so the same address must ask again in the next
        // block.
        EXPECT_TRUE(policy.GetTrustedSites().empty());
    }
    {
        Answerer<CVxInternetAccessWarningDlg> always(CVxInternetAccessWarningDlg::kAlwaysAllowId);
        EXPECT_TRUE(policy.CheckURLAccess("http://asking.example/"));
        EXPECT_EQ(always.Answered(), 1);
        EXPECT_TRUE(policy.CheckURLAccess("http://asking.example/again"));
        // The count is unchanged: another page of the same site passed without a second warning.
        EXPECT_EQ(always.Answered(), 1);
    }
    // What is stored is the scheme and host without the path, one site to a line.
    EXPECT_EQ(vxtest::FileBytes(CVxURLHandler::TrustedSitesPath()), "http://asking.example\n");
}

TEST_F(UpdateCheck, AFileAddressIsOfferedToOpenWithoutAlways)
{
    Answerer<CVxInternetAccessWarningDlg> cancel(CVxInternetAccessWarningDlg::kBlockId, [](CVxInternetAccessWarningDlg& dialog) {
        EXPECT_FALSE(dialog.FindWindow(CVxInternetAccessWarningDlg::kAlwaysAllowId)->IsShown());
        EXPECT_EQ(wxControl::RemoveMnemonics(dialog.FindWindow(CVxInternetAccessWarningDlg::kAllowId)->GetLabel()), "Open");
        EXPECT_EQ(wxControl::RemoveMnemonics(dialog.FindWindow(CVxInternetAccessWarningDlg::kBlockId)->GetLabel()), "Cancel");
    });
    // The dialog is given the whole address here, ending in a file name. It then hides the lasting
    // permission and renames its buttons, unlike the warning the policy raised above for a PDF
    // address.
    CVxInternetAccessWarningDlg dialog("http://files.example/Report.PDF", nullptr);
    // The button labelled Cancel is the one with the Block id, and it ends the dialog with
    // IdCancel.
    EXPECT_EQ(dialog.DoModal(), CVxInternetAccessWarningDlg::IdCancel);
    EXPECT_FALSE(dialog.IsAlwaysAllowed());
    EXPECT_EQ(cancel.Answered(), 1);
}

}  // namespace
