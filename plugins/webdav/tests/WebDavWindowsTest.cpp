// The progress job runner and the hyperlink control in real windows.
#include <atomic>
#include <chrono>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <wx/app.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>
#include <wx/dialog.h>
#include <wx/frame.h>
#include <wx/thread.h>
#include <wx/weakref.h>

#include "webdav/CQzHyperLink.h"
#include "webdav/CQzProgressBarCtrl.h"
#include "GUI/CQzDialogHeader.h"
#include "GuiTest.h"
#include "LibraryCore.h"
#include "Pump.h"
#include "Utilities/QzModuleStrings.h"
#include "tables/ZevaDoriEntries.h"

using namespace std::chrono_literals;

namespace {

// A test's record of one job, passed to SetJob as untyped data. The job writes it from another
// thread without a lock, so a test reads it only once Run has returned, and it must live at least
// that long.
struct JobData {
    std::thread::id thread;
    bool done = false;
    // Optional; when empty, the job only records its thread. It runs on the job's thread, so
    // whatever touches a window inside it goes through CallOnUiThread.
    std::function<void()> body;
};

// The data pointer must be a JobData*, because the cast checks nothing. The done flag is set last,
// so a body that leaves by an exception keeps it false.
void RecordingJob(void* data)
{
    auto* job = static_cast<JobData*>(data);
    job->thread = std::this_thread::get_id();
    if (job->body) job->body();
    job->done = true;
}

// Whether the event loop went idle since Start: windows whose end was asked for go then.
class IdleMark {
public:
    ~IdleMark() { wxTheApp->Unbind(wxEVT_IDLE, &IdleMark::OnIdle, this); }
    void Start() { wxTheApp->Bind(wxEVT_IDLE, &IdleMark::OnIdle, this); }
    bool Passed() const { return m_passed; }

private:
    void OnIdle(wxIdleEvent& event)
    {
        m_passed = true;
        wxTheApp->Unbind(wxEVT_IDLE, &IdleMark::OnIdle, this);
        event.Skip();
    }
    std::atomic<bool> m_passed{false};
};

// Line breaks a message box puts into a long text stand where blanks were.
std::wstring Flat(std::wstring text)
{
    // Both sides of a comparison go through this, so a break that belongs to the expected text
    // turns into a blank as well and the two still match.
    for (wchar_t& c : text)
        if (c == L'\n') c = L' ';
    return text;
}

// What the runner's dialog shows, by control id.
bool Shows(ProgressJobDialog* dialog, int id)
{
    // A control that was never created and one that is hidden both count as not shown. IsShown
    // tells the control's own state, not whether its parents are visible.
    wxWindow* control = dialog->FindWindow(id);
    return control && control->IsShown();
}

// Gives each test a visible owner frame, whose enabled state tells whether a runner is blocking
// it.
class ProgressRunnerTest : public GuiTest {
protected:
    void SetUp() override
    {
        m_owner = new wxFrame(nullptr, wxID_ANY, "Owner");
        m_owner->Show();
        Pump();
    }
    void TearDown() override
    {
        // Destroy on a top-level window only schedules the deletion; pumping afterwards lets it
        // happen before the next test makes its own frame.
        m_owner->Destroy();
        Pump();
    }

    wxFrame* m_owner = nullptr;
};

// Puts a recorder in place of the desktop launcher, so that following a link adds to m_launched
// and opens no browser or folder.
class HyperLinkTest : public GuiTest {
protected:
    void SetUp() override
    {
        // The lambda holds this fixture's pointer, so it must be taken out again in TearDown. Its
        // return value decides the outcome: true makes OpenUrl report the link as opened, false
        // gives kNoHandler.
        CQzHyperLink::SetLauncher([this](const std::wstring& link) {
            m_launched.push_back(link);
            return m_launcherTakes;
        });
        m_frame = new wxFrame(nullptr, wxID_ANY, "Links");
        m_frame->Show();
    }
    void TearDown() override
    {
        CQzHyperLink::SetLauncher(nullptr);
        m_frame->Destroy();
        Pump();
    }
    // The frame owns the link and deletes it with itself. At its best size the control is just as
    // wide as it asks to be, so a click 3 pixels from its left edge lands on the text.
    CQzHyperLink* Link(const wxString& text)
    {
        auto* link = new CQzHyperLink(m_frame, wxID_ANY, text);
        link->SetPosition(wxPoint(10, 10));
        link->SetSize(link->GetBestSize());
        Pump();
        return link;
    }
    // Soon after the current event: the text of the newest modal message box, which is closed.
    static void CloseNextMessageBox(std::wstring& text)
    {
        // Must be called before the box opens: showing it blocks the caller, and the queued
        // closure then runs inside the box's own event loop. The string is held by reference and
        // must still exist at that time.
        wxTheApp->CallAfter([&text] {
            for (wxWindow* window : wxTopLevelWindows)
                if (auto* dialog = dynamic_cast<vx::fw::Dialog*>(window); dialog && dialog->IsModal()) {
                    // Read before the dialog ends. With several static texts in the client area,
                    // the last one visited is kept.
                    for (wxWindow* child : dialog->ClientArea()->GetChildren())
                        if (auto* label = dynamic_cast<wxStaticText*>(child)) text = label->GetLabel().ToStdWstring();
                    dialog->EndModal(vx::fw::Dialog::IdOk);
                }
        });
    }

    wxFrame* m_frame = nullptr;
    std::vector<std::wstring> m_launched;
    // The launcher's answer; a test sets it to false to act out a desktop that cannot open the
    // link.
    bool m_launcherTakes = true;
};

}  // namespace

TEST_F(ProgressRunnerTest, TheJobRunsOnAWorkerWhileTheOwnerIsDisabledUntilTheDialogGoes)
{
    JobData data;
    {
        // The inner block matters: the owner is still disabled after Run returns, and only the
        // runner's destruction at the closing brace enables it.
        CQzProgressBarCtrl runner;
        ASSERT_TRUE(runner.Create(L"Download file ...", kProgressModeAnimation, L"http://example/doc.pdf", m_owner));
        EXPECT_FALSE(m_owner->IsEnabled());
        runner.SetJob(&RecordingJob, &data);
        runner.Run();
        EXPECT_TRUE(data.done);
        EXPECT_NE(data.thread, std::this_thread::get_id());
        EXPECT_FALSE(m_owner->IsEnabled());
    }
    EXPECT_TRUE(m_owner->IsEnabled());
}

TEST_F(ProgressRunnerTest, WithoutAParentTheHostsMainWindowIsTheOwner)
{
    // Static because the host entry is a plain function pointer: the unary plus converts the
    // lambda to one, which works only without captures, so the lambda cannot reach a local.
    static wxFrame* mainWindow = nullptr;
    mainWindow = m_owner;
    LibraryCore core;
    core.SetHostEntry(AVAppGetMainFrameWindow_Internal_Slot, +[]() { return reinterpret_cast<HWND>(mainWindow); });
    {
        CQzProgressBarCtrl runner;
        ASSERT_TRUE(runner.Create(L"Unlock file ...", kProgressModeAnimation, L"doc.pdf", nullptr));
        EXPECT_FALSE(m_owner->IsEnabled());
    }
    EXPECT_TRUE(m_owner->IsEnabled());
}

// The dialog is modal while the job runs, so that it answers above a modal window it was opened
// over; each way of cancelling it asks the job to stop, once, and the dialog stays until the
// runner goes. The next job on it starts afresh.
TEST_F(ProgressRunnerTest, EscapeCancelOrClosingAsksTheJobToStopAndTheDialogStaysUntilTheRunnerGoes)
{
    using Action = std::function<void(ProgressJobDialog&)>;
    // Each action is called on the UI thread while a job runs, and sends its event straight to the
    // window, so no real keyboard or mouse focus is needed.
    const std::vector<std::pair<std::string, Action>> ways = {
        {"Escape",
         [](ProgressJobDialog& dialog) {
             wxKeyEvent escape(wxEVT_CHAR_HOOK);
             escape.m_keyCode = WXK_ESCAPE;
             dialog.ProcessWindowEvent(escape);
         }},
        {"Cancel",
         [](ProgressJobDialog& dialog) {
             wxWindow* button = dialog.FindWindow(ProgressJobDialog::kCancelId);
             wxCommandEvent cancel(wxEVT_BUTTON, ProgressJobDialog::kCancelId);
             // A command event climbs from the button to its parents; the object names the button
             // as the sender, as in a real click.
             cancel.SetEventObject(button);
             button->ProcessWindowEvent(cancel);
         }},
        {"close", [](ProgressJobDialog& dialog) { dialog.Close(); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.first);
        const Action& act = way.second;
        CQzProgressBarCtrl runner;
        ASSERT_TRUE(runner.Create(L"Download file ...", kProgressModeAnimation, L"doc.pdf", m_owner));
        ProgressJobDialog* dialog = runner.Dialog();
        // The weak reference turns null when the window is destroyed, so the later check never
        // touches a dangling pointer.
        const wxWeakRef<wxWindow> alive(dialog);
        // Each flag starts at the value that fails its check, so a body that never ran cannot pass
        // as a success.
        bool modal = false, stopped = false, cancelledAgain = true;
        JobData data;
        data.body = [&] {
            // The body runs on the worker, while the dialog belongs to the UI thread. The call
            // waits for the closure, so capturing locals by reference works.
            CQzProgressBarCtrl::CallOnUiThread([&] {
                modal = dialog->IsModal();
                act(*dialog);
            });
            // The worker has no event loop to pump, so it sleeps 1 ms between looks at the cancel
            // flag.
            stopped = vxtest::PumpUntil([] { return CQzProgressBarCtrl::JobCancelled(); },
                                        [] { std::this_thread::sleep_for(1ms); });
        };
        runner.SetJob(&RecordingJob, &data);
        runner.Run();
        EXPECT_TRUE(modal);
        EXPECT_TRUE(stopped);
        EXPECT_FALSE(CQzProgressBarCtrl::JobCancelled()) << "only a job is cancelled";
        EXPECT_TRUE(alive);
        EXPECT_FALSE(m_owner->IsEnabled());
        // Runs on the runner that was just cancelled, to show that the earlier request does not
        // carry over.
        JobData next;
        next.body = [&] { cancelledAgain = CQzProgressBarCtrl::JobCancelled(); };
        runner.SetJob(&RecordingJob, &next);
        runner.Run();
        EXPECT_FALSE(cancelledAgain);
    }
}

// Without a parent the dialog goes over the modal window shown (an Open dialog), not behind it.
TEST_F(ProgressRunnerTest, WithoutAParentTheDialogGoesOverTheModalWindowShown)
{
    auto* open = new wxDialog(m_owner, wxID_ANY, "Open");
    wxWindow* parent = nullptr;
    // Queued before ShowModal blocks, so it runs inside that dialog's loop, when the dialog is the
    // modal window shown. The runner goes at the end of the closure, before the loop is left.
    wxTheApp->CallAfter([&] {
        CQzProgressBarCtrl runner;
        if (runner.Create(L"List folder ...", kProgressModeAnimation, L"", nullptr)) parent = runner.Dialog()->GetParent();
        open->EndModal(wxID_CANCEL);
    });
    open->ShowModal();
    EXPECT_EQ(parent, open);
    open->Destroy();
    Pump();
}

TEST_F(ProgressRunnerTest, ASecondJobRunsUnderTheSameWindowWithItsNewTitle)
{
    CQzProgressBarCtrl runner;
    ASSERT_TRUE(runner.Create(L"Prepare for Open ...", kProgressModeAnimation, L"doc.pdf", m_owner));
    ProgressJobDialog* dialog = runner.Dialog();
    JobData first, second;
    runner.SetJob(&RecordingJob, &first);
    runner.Run();
    dialog->SetTitle("Download file ...");
    wxString titleDuringSecond;
    second.body = [&] { CQzProgressBarCtrl::CallOnUiThread([&] { titleDuringSecond = runner.Dialog()->GetTitle(); }); };
    runner.SetJob(&RecordingJob, &second);
    runner.Run();
    EXPECT_TRUE(first.done);
    EXPECT_TRUE(second.done);
    EXPECT_EQ(runner.Dialog(), dialog);
    EXPECT_EQ(titleDuringSecond, "Download file ...");
}

TEST_F(ProgressRunnerTest, WhatAJobAsksOfTheUserRunsOnTheUiThreadWhileTheJobWaits)
{
    CQzProgressBarCtrl runner;
    ASSERT_TRUE(runner.Create(L"Prepare for Open ...", kProgressModeAnimation, L"doc.pdf", m_owner));
    // Set on the UI thread and read by the worker right after the call; were CallOnUiThread to
    // return early, waited could stay false.
    std::atomic<bool> answered = false;
    bool onUiThread = false, waited = false;
    std::string passedBack;
    JobData data;
    data.body = [&] {
        CQzProgressBarCtrl::CallOnUiThread([&] {
            onUiThread = wxIsMainThread();
            answered = true;
        });
        waited = answered;
        try {
            // An exception thrown on the UI thread comes out of the call on the worker, with its
            // type and text kept.
            CQzProgressBarCtrl::CallOnUiThread([] { throw std::runtime_error("refused"); });
        } catch (const std::runtime_error& error) {
            passedBack = error.what();
        }
    };
    runner.SetJob(&RecordingJob, &data);
    runner.Run();
    EXPECT_TRUE(onUiThread);
    EXPECT_TRUE(waited);
    EXPECT_EQ(passedBack, "refused");
}

TEST_F(ProgressRunnerTest, EachModeShowsItsOwnParts)
{
    struct Case {
        ProgressMode mode;
        bool bar, cancel, rows, animation;
    };
    std::vector<int> heights;
    for (const Case& c : {Case{kProgressModeFiles, true, true, true, false}, Case{kProgressModeBar, true, true, false, false},
                          Case{kProgressModeAnimation, false, true, false, true}}) {
        CQzProgressBarCtrl runner;
        ASSERT_TRUE(runner.Create(L"Title", c.mode, L"Message", m_owner));
        ProgressJobDialog* dialog = runner.Dialog();
        Pump();
        EXPECT_TRUE(Shows(dialog, ProgressJobDialog::kMessageId));
        EXPECT_EQ(Shows(dialog, ProgressJobDialog::kBarId), c.bar) << c.mode;
        EXPECT_EQ(Shows(dialog, ProgressJobDialog::kCancelId), c.cancel) << c.mode;
        // Given in every mode, but the file and folder rows appear only in files mode; the folder
        // link keeps its target even while hidden.
        dialog->SetOutput("doc.pdf", "/tmp");
        Pump();
        EXPECT_EQ(Shows(dialog, ProgressJobDialog::kFileId), c.rows) << c.mode;
        EXPECT_EQ(Shows(dialog, ProgressJobDialog::kFolderId), c.rows) << c.mode;
        // The null test comes first because a mode may have no animation control.
        EXPECT_EQ(dialog->Animation() && dialog->Animation()->IsShown() && dialog->Animation()->IsRunning(), c.animation);
        if (c.bar) {
            EXPECT_EQ(dialog->Bar()->GetRange(), 100);
        }
        heights.push_back(dialog->GetSize().y);
        EXPECT_EQ(dialog->FolderLink()->GetLink(), "/tmp");
    }
    // Heights follow the loop's order: 0 is files, 1 bar, 2 animation. The two modes without rows
    // must be shorter than the first.
    EXPECT_LT(heights[1], heights[0]);
    EXPECT_LT(heights[2], heights[0]);
}

TEST_F(ProgressRunnerTest, AHeaderBandIsAddedWhenAnyOfItsPartsIsGiven)
{
    CQzProgressBarCtrl plain, headed;
    ASSERT_TRUE(plain.Create(L"Title", kProgressModeBar, L"Message", m_owner));
    ASSERT_TRUE(headed.Create(L"Title", kProgressModeBar, L"Message", m_owner, L"Header", L"What happens"));
    Pump();
    // Looks only at direct children, so the band must be placed straight on the dialog.
    auto header = [](wxWindow* dialog) {
        for (wxWindow* child : dialog->GetChildren())
            if (dynamic_cast<CQzDialogHeader*>(child)) return true;
        return false;
    };
    EXPECT_FALSE(header(plain.Dialog()));
    EXPECT_TRUE(header(headed.Dialog()));
    EXPECT_GT(headed.Dialog()->GetSize().y, plain.Dialog()->GetSize().y);
}

TEST_F(HyperLinkTest, AClickOpensTheLinkAndMarksItVisited)
{
    CQzHyperLink* link = Link("/tmp");
    EXPECT_EQ(link->GetLink(), "/tmp");
    EXPECT_EQ(link->GetToolTipText(), "/tmp");
    EXPECT_EQ(link->GetNormalColour(), wxColour(0, 0, 255));
    EXPECT_FALSE(link->GetVisited());
    ClickAt(link, wxPoint(3, link->GetSize().y / 2));
    EXPECT_EQ(m_launched, std::vector<std::wstring>{L"/tmp"});
    EXPECT_TRUE(link->GetVisited());
    // The click gave it the focus; without it, it shows the visited colour.
    wxFocusEvent lost(wxEVT_KILL_FOCUS);
    // Delivered by hand, so the link handles a loss of focus without another control having to
    // take it.
    link->ProcessWindowEvent(lost);
    EXPECT_EQ(link->GetVisitedColour(), wxColour(128, 0, 128));
}

// The control wider than its text is the link all over: a click beside the text follows it.
TEST_F(HyperLinkTest, AClickBesideTheTextInTheControlFollowsTheLink)
{
    CQzHyperLink* link = Link("/tmp");
    // The control is now 120 pixels wider than its best width w, so the click at x = w + 120 - 10
    // = w + 110 falls well beside the text.
    link->SetSize(link->GetBestSize() + wxSize(120, 0));
    Pump();
    ClickAt(link, wxPoint(link->GetSize().x - 10, link->GetSize().y / 2));
    EXPECT_TRUE(PumpUntil([&] { return !m_launched.empty(); }));
    EXPECT_EQ(m_launched, std::vector<std::wstring>{L"/tmp"});
    EXPECT_TRUE(link->GetVisited());
}

TEST_F(HyperLinkTest, TheSpaceBarFollowsTheLinkAndOtherKeysDoNot)
{
    CQzHyperLink* link = Link("https://example.org/");
    m_frame->Raise();
    link->SetFocus();
    // Simulated keys go to whichever window has the focus, so typing before the link has it would
    // prove nothing.
    ASSERT_TRUE(PumpUntil([&] { return link->HasFocus(); }));
    wxUIActionSimulator keys;
    keys.Char('a');
    keys.Char(WXK_RETURN);
    // Allows time for a wrongly followed link to be recorded before the list is checked for being
    // empty.
    Pump(100);
    EXPECT_TRUE(m_launched.empty());
    keys.Char(WXK_SPACE);
    EXPECT_TRUE(PumpUntil([&] { return !m_launched.empty(); }));
    EXPECT_EQ(m_launched, std::vector<std::wstring>{L"https://example.org/"});
}

TEST_F(HyperLinkTest, TheFocusedLinkShowsTheActiveColour)
{
    CQzHyperLink* link = Link("https://example.org/");
    auto* other = new wxTextCtrl(m_frame, wxID_ANY, wxEmptyString, wxPoint(10, 60), wxSize(120, -1));
    // No window manager activates the window, as a desktop does.
    m_frame->Raise();
    Pump(100);
    // The user's click gives it the focus; a click on another control takes the focus away.
    ClickAt(link, wxPoint(3, link->GetSize().y / 2));
    // While focused, both colour getters answer with the active colour, even though the click has
    // also visited the link; after the focus goes, each gives its own again.
    EXPECT_TRUE(PumpUntil([&] { return link->GetNormalColour() == wxColour(0, 128, 128); }));
    EXPECT_EQ(link->GetVisitedColour(), wxColour(0, 128, 128));
    ClickAt(other, wxPoint(10, other->GetSize().y / 2));
    EXPECT_TRUE(PumpUntil([&] { return link->GetNormalColour() == wxColour(0, 0, 255); }));
    EXPECT_EQ(link->GetVisitedColour(), wxColour(128, 0, 128));
}

TEST_F(HyperLinkTest, ThePointerOverTheLinkLeavesItsColour)
{
    CQzHyperLink* link = Link("https://example.org/");
    const wxColour before = link->GetForegroundColour();
    wxUIActionSimulator input;
    input.MouseMove(link->ClientToScreen(wxPoint(3, link->GetSize().y / 2)));
    // Makes sure the pointer has really arrived; otherwise an unchanged colour would say nothing.
    EXPECT_TRUE(PumpUntil([&] { return link->GetScreenRect().Contains(wxGetMousePosition()); }));
    Pump(100);
    EXPECT_EQ(link->GetForegroundColour(), before);
    EXPECT_EQ(link->GetForegroundColour(), wxColour(0, 0, 255));
}

TEST_F(HyperLinkTest, OnlyWebAddressesAndExistingPathsAreHandedToTheDesktop)
{
    struct Case {
        std::wstring link;
        int result;
    };
    // A missing absolute path gives kNotFound, while a relative path or another scheme, file:
    // included, gives kNoHandler whether or not its target exists.
    const Case cases[] = {
        {L"https://example.org/a", CQzHyperLink::kOpened + 1},
        {L"mailto:someone@example.org", CQzHyperLink::kOpened + 1},
        {L"/tmp", CQzHyperLink::kOpened + 1},
        {L"/no/such/folder/here", CQzHyperLink::kNotFound},
        {L"relative/folder", CQzHyperLink::kNoHandler},
        {L"javascript:alert(1)", CQzHyperLink::kNoHandler},
        {L"file:///etc/passwd", CQzHyperLink::kNoHandler},
    };
    for (const Case& c : cases) EXPECT_EQ(CQzHyperLink::OpenUrl(c.link), c.result) << std::string(c.link.begin(), c.link.end());
    // The refused links never reached the launcher, and the accepted ones did so once each, in
    // order.
    EXPECT_EQ(m_launched, (std::vector<std::wstring>{L"https://example.org/a", L"mailto:someone@example.org", L"/tmp"}));
    m_launcherTakes = false;
    EXPECT_EQ(CQzHyperLink::OpenUrl(L"https://example.org/b"), CQzHyperLink::kNoHandler);
}

TEST_F(HyperLinkTest, ALinkThatCannotBeOpenedSaysWhyAndStaysUnvisited)
{
    // The text is a common opening string followed by the reason; a code without a string of its
    // own, such as 5, is written out as a number.
    EXPECT_EQ(CQzHyperLink::ErrorText(CQzHyperLink::kNoHandler), QzLoadString(18142) + QzLoadString(18138));
    EXPECT_EQ(CQzHyperLink::ErrorText(CQzHyperLink::kNotFound), QzLoadString(18142) + QzLoadString(18129));
    EXPECT_EQ(CQzHyperLink::ErrorText(5), QzLoadString(18142) + L"An error occurred (error 5).");

    m_launcherTakes = false;
    CQzHyperLink* link = Link("https://example.org/");
    std::wstring shown;
    // Queued first, because FollowLink does not return until its message box is closed.
    CloseNextMessageBox(shown);
    link->FollowLink();
    EXPECT_EQ(Flat(shown), Flat(QzLoadString(18142) + QzLoadString(18138)));
    EXPECT_FALSE(link->GetVisited());

    // A click that opens nothing leaves it unvisited and in its unvisited colour too.
    shown.clear();
    // A handler bound at run time is called before the control's own, so the closing is queued
    // just before the box opens; queued ahead of the click, it could run with no box to close.
    // Skip lets the link handle the click.
    link->Bind(wxEVT_LEFT_UP, [&shown](wxMouseEvent& event) {
        CloseNextMessageBox(shown);
        event.Skip();
    });
    ClickAt(link, wxPoint(3, link->GetSize().y / 2));
    EXPECT_EQ(Flat(shown), Flat(QzLoadString(18142) + QzLoadString(18138)));
    EXPECT_FALSE(link->GetVisited());
    // Compared with the getter, not a fixed colour, since the normal colour changes with the focus
    // the click may give.
    EXPECT_EQ(link->GetForegroundColour(), link->GetNormalColour());
}
