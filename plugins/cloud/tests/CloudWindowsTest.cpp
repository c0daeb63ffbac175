// The plug-in's windows under the display against the fake cloud service: the log-in loop with
// its two dialogs and the activation dialog, the account popups by account state, and the
// upload dialog's status display. Their texts read under a light theme and a dark one (a ctest
// entry for each).
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/checkbox.h>
#include <wx/hyperlink.h>
#include <wx/statbmp.h>
#include <wx/textctrl.h>
#include <wx/timer.h>

#include <algorithm>
#include <cstdlib>
#include <functional>

#include "cloud/CActivateAccountDlg.h"
#include "cloud/CErrorDlg.h"
#include "cloud/CLoginDlg.h"
#include "CloudStringIds.h"
#include "cloud/CSignupDlg.h"
#include "cloud/CToXProgressDlg.h"
#include "cloud/CToXUploadDlg.h"
#include "cloud/Common/CVeloxCloudService.h"
#include "cloud/CVxRegisteredDlg.h"
#include "cloud/CVxUnregisteredDlg.h"
#include "cloud/CVxUnverifiedDlg.h"
#include "cloud/CloudLogIn.h"
#include "cloud/CloudPlugInUi.h"
#include "CloudServiceFixture.h"
#include "cloud/CloudWaitAnimation.h"
#include "cloud/CloudStrings.h"
#include "FakeCloudService.h"
#include "FakeIdleHost.h"
#include "GUI/CQzDialogHeader.h"
#include "GuiTest.h"
#include "ModalSteps.h"
#include "LibraryCore.h"
#include "ScratchHome.h"
#include "WindowFit.h"
#include "ContrastCheck.h"
#include "tables/ZevaDoriEntries.h"
#include "ui/LinkButton.h"

namespace {

// ChangeValue sets the text without sending a text event, unlike SetValue, so handlers for typing
// do not run. The id must belong to a text control, as the cast is not checked.
void Type(wxWindow* dialog, int id, const wchar_t* text)
{
    static_cast<wxTextCtrl*>(dialog->FindWindow(id))->ChangeValue(text);
}

// Hands the link's handler a made-up event instead of moving the mouse. ProcessEvent runs the
// handlers before it returns, so their effect is there on the next line of a step.
void ClickLink(wxWindow* dialog, int id)
{
    wxWindow* link = dialog->FindWindow(id);
    wxHyperlinkEvent event(link, id, wxString());
    link->GetEventHandler()->ProcessEvent(event);
}

// The control that has the focus within the dialog, whether or not the display has made the dialog
// active yet (another window of the program going away may hold the activation for a while).
bool FocusedWithin(wxWindow* dialog, wxWindow* control)
{
    using GetFocus = void* (*)(void*);
    // Looked up by name among the libraries already loaded, and once for the program, as the
    // pointer is static. GTK keeps a focus widget for each window, active or not, which is what
    // makes the answer independent of activation. A null dialog gives false, so a step can pass
    // the result of Shown straight in.
    static const auto focusOf = reinterpret_cast<GetFocus>(dlsym(RTLD_DEFAULT, "gtk_window_get_focus"));
    return dialog && focusOf(dialog->GetHandle()) == control->GetHandle();
}

std::wstring Label(wxWindow* parent, int id) { return parent->FindWindow(id)->GetLabel().ToStdWstring(); }

// The texts that do not read on what they are drawn on, under the theme the ctest entry gives.
std::string ContrastFaultLines(wxWindow& window)
{
    // Joins the faults one to a line. An empty result means none were found, so comparing it with
    // "" prints the whole list when a test fails.
    std::string text;
    for (const std::string& fault : vxtest::ContrastFaults(window)) text += "\n  " + fault;
    return text;
}

// Within a pixel: odd and even sizes cannot share a centre exactly.
bool SameCentre(wxWindow* a, wxWindow* b)
{
    // Compares doubled centres to stay in whole numbers: x 10 with width 5 gives 25, x 10 with
    // width 4 gives 24, and the difference of 1 is half a pixel. The limit of 2 is therefore one
    // pixel. Positions are relative to the parent, so both windows must share one.
    const wxRect ra = a->GetRect();
    const wxRect rb = b->GetRect();
    return std::abs(2 * ra.x + ra.width - 2 * rb.x - rb.width) <= 2 &&
           std::abs(2 * ra.y + ra.height - 2 * rb.y - rb.height) <= 2;
}

// One call to the host's highlight procedure, kept with its arguments for comparison.
struct HighlightCall {
    AVRibbonElement button;
    ASInt32 x;
    ASInt32 y;
};
// Global because a host table entry is a plain function pointer and cannot carry a test's state.
// It outlives the tests, so whoever counts calls has to clear it first.
std::vector<HighlightCall> gHighlightCalls;

void RecordHighlight(AVRibbonElement button, ASInt32 x, ASInt32 y) { gHighlightCalls.push_back({button, x, y}); }

// Runs the plug-in's real user interface against the fake service. The service and the interface
// refer to each other, which sets the order of the members: the service is declared last and so
// destroyed first, while the interface it was given still exists.
class CloudWindows : public GuiTest {
protected:
    void SetUp() override
    {
        fake_idle::Install(core);
        // Comes before the service is made, so that nothing the service reads while being built
        // can name another address.
        PointCloudClientAt(fake);
        service = std::make_unique<CVeloxCloudService>(ui);
        ui.SetService(service.get());
    }
    // The service is shut down while the interface can still reach it; then the interface lets go
    // of its pointer, before the members are destroyed.
    void TearDown() override
    {
        service->Shutdown();
        ui.SetService(nullptr);
    }

    // The log-in loop while the steps drive its dialogs.
    bool LogInWith(bool logInFirst, const std::wstring& message, int mode, std::vector<std::function<bool()>> steps)
    {
        // The steps must be in place before the call, because CloudLogIn does not return until its
        // modal dialogs are done. A step returns false while the dialog or state it waits for is
        // not there yet, and true once it has acted.
        ModalSteps runner(std::move(steps));
        const bool result = CloudLogIn(*service, ui, logInFirst, message, mode);
        // Catches a loop that ended early with steps still waiting.
        EXPECT_TRUE(runner.Done());
        return result;
    }

    FakeCloudService& fake = SharedFakeCloudService();
    ScratchHome home;
    LibraryCore core;
    CloudPlugInUi ui;
    std::unique_ptr<CVeloxCloudService> service;
};

// Two refusals in one dialog: the first is made by the dialog itself, the second by the service.
TEST_F(CloudWindows, RefusedLogInKeepsTheDialogWithItsMessage)
{
    fake.Reply("POST", "/v1/login", 401, R"({"status":"401","summary":"UNAUTHORIZED","detail":"Wrong password."})");
    // A state set beforehand lets the test tell "restored" from "left at the default" after the
    // cancelled log-in.
    service->SetAccountState(kCloudUnverified);
    const bool ok = LogInWith(true, L"", 0,
                              {[] {
                                   auto* dialog = ModalSteps::Shown<CLoginDlg>();
                                   if (!dialog) return false;
                                   Type(dialog, CLoginDlg::kEmailId, L"ada@mail.com");
                                   Type(dialog, CLoginDlg::kPasswordId, L"abc");
                                   // The first OK is stopped by the length check for "abc" and
                                   // sends nothing; the second, with "secret", reaches the
                                   // service. The count of one request at the end depends on this.
                                   dialog->OnOK();
                                   EXPECT_EQ(dialog->ShownMessage(), CloudLoadString(1023)) << "too short, checked here";
                                   Type(dialog, CLoginDlg::kPasswordId, L"secret");
                                   dialog->OnOK();
                                   return true;
                               },
                               [] {
                                   auto* dialog = ModalSteps::Shown<CLoginDlg>();
                                   // The dialog has the same class before and after the answer, so
                                   // its message is what tells the two apart. Until the service's
                                   // text is shown the step is not done.
                                   if (dialog->ShownMessage() != L"Wrong password.") return false;
                                   auto* password = static_cast<wxTextCtrl*>(dialog->FindWindow(CLoginDlg::kPasswordId));
                                   EXPECT_EQ(password->GetValue(), L"secret") << "kept for the next try";
                                   EXPECT_EQ(dialog->ShownMessage(), L"Wrong password.");
                                   EXPECT_TRUE(dialog->MessageStrip()->IsShown());
                                   dialog->OnCancel();
                                   return true;
                               }});
    EXPECT_FALSE(ok);
    EXPECT_EQ(service->GetAccountState(), kCloudUnverified) << "the state on entry comes back";
    // One request for two presses of OK proves that the short password was not sent.
    EXPECT_EQ(fake.Requests().size(), 1u);
}

TEST_F(CloudWindows, DuplicateSignUpSwitchesToLogInWithTheCallersMessage)
{
    // The reply arrives with HTTP status 200 and carries its refusal in the body, so it is the
    // body's "409" that has to be noticed.
    fake.Reply("POST", "/v1/users", 200, R"({"status":"409","summary":"USER_DUPLICATE","detail":"Account exists."})");
    const bool ok = LogInWith(false, L"Welcome back", 0,
                              {[] {
                                   auto* dialog = ModalSteps::Shown<CSignupDlg>();
                                   if (!dialog) return false;
                                   Type(dialog, CSignupDlg::kNameId, L"Ada");
                                   Type(dialog, CSignupDlg::kEmailId, L"ada@mail.com");
                                   dialog->OnOK();
                                   return true;
                               },
                               [] {
                                   auto* dialog = ModalSteps::Shown<CLoginDlg>();
                                   if (!dialog) return false;
                                   // The log-in dialog shows what the caller passed in, not the
                                   // "Account exists." from the reply.
                                   EXPECT_EQ(dialog->ShownMessage(), L"Welcome back");
                                   EXPECT_EQ(dialog->MessageStrip()->GetBackgroundColour(), wxColour(50, 225, 50));
                                   dialog->OnCancel();
                                   return true;
                               }});
    EXPECT_FALSE(ok);
}

// Each dialog shown again in one log-in loop starts as it started the first time: nothing typed,
// refused or moved to before stays.
TEST_F(CloudWindows, EachDialogShownAgainStartsAnew)
{
    // The duplicate reply is used as a way back: it sends the loop from sign-up to log-in, so both
    // dialogs come up twice. The path is log-in, sign-up, log-in, sign-up, then cancel.
    fake.Reply("POST", "/v1/users", 200, R"({"status":"409","summary":"USER_DUPLICATE","detail":"Account exists."})");
    const auto field = [](wxWindow* dialog, int id) { return static_cast<wxTextCtrl*>(dialog->FindWindow(id)); };
    const auto remember = [](wxWindow* dialog) {
        return static_cast<wxCheckBox*>(dialog->FindWindow(CLoginDlg::kRememberId));
    };
    const bool ok = LogInWith(
        true, L"Welcome back", 1,
        {[=] {
             // Leaves a trace in everything that could survive to the next showing: both fields,
             // the check box, the message and the focus.
             auto* dialog = ModalSteps::Shown<CLoginDlg>();
             if (!dialog) return false;
             Type(dialog, CLoginDlg::kEmailId, L"typed@mail.com");
             Type(dialog, CLoginDlg::kPasswordId, L"typed");
             remember(dialog)->SetValue(false);
             dialog->ShowMessage(L"Refused before");
             remember(dialog)->SetFocus();
             return true;
         },
         [=] {
             auto* dialog = ModalSteps::Shown<CLoginDlg>();
             // The focus was requested in the step before and is awaited here. Following the link
             // earlier could leave the dialog before the focus had moved, and the later focus
             // check would prove nothing.
             if (!FocusedWithin(dialog, remember(dialog))) return false;
             ClickLink(dialog, CLoginDlg::kSignUpLinkId);
             return true;
         },
         [=] {
             auto* dialog = ModalSteps::Shown<CSignupDlg>();
             if (!dialog) return false;
             Type(dialog, CSignupDlg::kNameId, L"Ada");
             Type(dialog, CSignupDlg::kEmailId, L"ada@mail.com");
             // Moves the focus off the first field, so that finding it on the name field at the
             // second showing means it was reset.
             field(dialog, CSignupDlg::kEmailId)->SetFocus();
             dialog->OnOK();
             return true;
         },
         [=] {
             // The refused sign-up left the service its address: the password is asked for.
             auto* dialog = ModalSteps::Shown<CLoginDlg>();
             if (!dialog || !FocusedWithin(dialog, field(dialog, CLoginDlg::kPasswordId))) return false;
             EXPECT_EQ(field(dialog, CLoginDlg::kEmailId)->GetValue(), L"ada@mail.com");
             EXPECT_EQ(field(dialog, CLoginDlg::kPasswordId)->GetValue(), L"");
             EXPECT_TRUE(remember(dialog)->GetValue());
             // The caller's message is back in place of "Refused before".
             EXPECT_EQ(dialog->ShownMessage(), L"Welcome back");
             ClickLink(dialog, CLoginDlg::kSignUpLinkId);
             return true;
         },
         [=] {
             auto* dialog = ModalSteps::Shown<CSignupDlg>();
             // With nothing filled in, the dialog starts at its first field, where the log-in
             // dialog above started at the password because it already had an address.
             if (!dialog || !FocusedWithin(dialog, field(dialog, CSignupDlg::kNameId))) return false;
             EXPECT_FALSE(dialog->MessageStrip()->IsShown()) << "the last refusal is gone";
             EXPECT_EQ(field(dialog, CSignupDlg::kNameId)->GetValue(), L"");
             EXPECT_EQ(field(dialog, CSignupDlg::kEmailId)->GetValue(), L"");
             dialog->OnCancel();
             return true;
         }});
    EXPECT_FALSE(ok);
}

// No reply is set, so the fake's own answers carry the account through: sign-up, activation
// dialog, link to the log-in, verified account.
TEST_F(CloudWindows, SignUpThenLogInNameTheAccountButton)
{
    const bool ok = LogInWith(false, L"", 0,
                              {[] {
                                   auto* dialog = ModalSteps::Shown<CSignupDlg>();
                                   if (!dialog) return false;
                                   Type(dialog, CSignupDlg::kNameId, L"Ada Lovelace");
                                   Type(dialog, CSignupDlg::kEmailId, L"ada@mail.com");
                                   dialog->OnOK();
                                   return true;
                               },
                               [this] {
                                   auto* dialog = ModalSteps::Shown<CActivateAccountDlg>();
                                   if (!dialog) return false;
                                   // The button takes the name as soon as the sign-up is accepted,
                                   // before any password exists; at this stage the icon marks the
                                   // account as new.
                                   EXPECT_EQ(ui.AccountButtonText(), L"Ada Lovelace");
                                   EXPECT_EQ(ui.AccountButtonIcon(), kCloudIconNewAccount);
                                   ClickLink(dialog, CActivateAccountDlg::kEnterPasswordLinkId);
                                   return true;
                               },
                               [] {
                                   auto* dialog = ModalSteps::Shown<CLoginDlg>();
                                   if (!dialog) return false;
                                   EXPECT_EQ(dialog->ShownMessage(), CloudLoadString(CloudStringIds::kEnterPassword));
                                   // Typing the password alone is enough, because the address is
                                   // carried over from the sign-up.
                                   Type(dialog, CLoginDlg::kPasswordId, L"secret");
                                   dialog->OnOK();
                                   return true;
                               }});
    EXPECT_TRUE(ok);
    EXPECT_EQ(service->GetAccountState(), kCloudVerified);
    EXPECT_EQ(ui.AccountButtonText(), L"Ada Lovelace");
}

// The popups take what they show from the service, so the account is put in place by a log-in
// before the popup is built.
TEST_F(CloudWindows, EachPopupShowsItsAccountState)
{
    CVxUnregisteredDlg* nobody = new CVxUnregisteredDlg(nullptr, *service, ui);
    // Links the keyboard follows with Enter as with Space.
    for (int id : {CVxUnregisteredDlg::kSignUpId, CVxUnregisteredDlg::kLogInId, CVxUnregisteredDlg::kLearnMoreId}) {
        // The dynamic_cast checks the control's class as well as its presence; another kind of
        // control under the same id would fail the assertion instead of being misread.
        auto* link = dynamic_cast<vx::fw::LinkButton*>(nobody->FindWindow(id));
        ASSERT_NE(link, nullptr) << id;
        EXPECT_TRUE(link->FollowsOnEnter()) << id;
    }
    for (int picture : {1117, 1116}) EXPECT_NE(dynamic_cast<wxStaticBitmap*>(nobody->FindWindow(picture)), nullptr);
    EXPECT_EQ(ContrastFaultLines(*nobody), "");
    // Windows are given back through Destroy, the wxWidgets way, which for top-level windows may
    // put off the deletion until pending events are handled.
    nobody->Destroy();

    ASSERT_TRUE(service->Authenticate(false, L"ada@mail.com", L"secret", L"", false));
    auto* unverified = new CVxUnverifiedDlg(nullptr, *service, ui);
    EXPECT_EQ(Label(unverified, CVxUnverifiedDlg::kNameId), L"Ada Lovelace");
    EXPECT_EQ(Label(unverified, CVxUnverifiedDlg::kEmailId), L"ada@mail.com");
    EXPECT_EQ(ContrastFaultLines(*unverified), "");
    unverified->Destroy();

    struct Case {
        const char* type;
        const wchar_t* line;
        bool upgrade;
    };
    // ENTERPRISE and BASICPLUS are turned into display names, while "team" appears in the spelling
    // it came in. The upgrade link is hidden for the enterprise account and shown for the other
    // two.
    for (const Case& c : {Case{"ENTERPRISE", L"Enterprise account", false}, Case{"team", L"team account", true},
                          Case{"BASICPLUS", L"Basic Plus account", true}}) {
        // The type is pasted into the JSON as it is, so a new row must not contain quotes or
        // backslashes.
        fake.Reply("POST", "/v1/login", 200,
                   std::string(R"({"status":"200","summary":"AUTHORIZED","firstName":"Ada","verified":true,"accountType":")") +
                       c.type + "\"}");
        // Logging in again replaces the account type of the round before; the popup built next has
        // to show the new one.
        ASSERT_TRUE(service->Authenticate(false, L"ada@mail.com", L"secret", L"", false));
        auto* registered = new CVxRegisteredDlg(nullptr, *service, ui);
        EXPECT_EQ(Label(registered, CVxRegisteredDlg::kTypeId), c.line);
        EXPECT_EQ(registered->FindWindow(CVxRegisteredDlg::kUpgradeId)->IsShown(), c.upgrade) << c.type;
        // The log-in brings no number of workflows, and the line stays hidden instead of showing a
        // made-up count.
        EXPECT_FALSE(registered->FindWindow(CVxRegisteredDlg::kWorkflowsId)->IsShown()) << "no count yet";
        EXPECT_EQ(ContrastFaultLines(*registered), "") << c.type;
        registered->Destroy();
    }
}

TEST_F(CloudWindows, MouseOverAnyPopupTellsTheAccountButtonWhereItIs)
{
    // Replaces the host's procedure by the recorder, so the call a popup makes can be seen with
    // its arguments.
    core.SetHostEntry(AVRibbonTabButtonUpdateHighlight_Internal_Slot, &RecordHighlight);
    // The element is an opaque handle here: the recorder stores and compares it, so the address of
    // the list does as a recognisable value that is not null.
    auto* button = reinterpret_cast<AVRibbonElement>(&gHighlightCalls);
    ui.SetAccountButtonElement(button);
    ASSERT_TRUE(service->Authenticate(false, L"ada@mail.com", L"secret", L"", false));
    // The braces build all three popups before the loop starts, and the loop destroys them one by
    // one after their check.
    for (CVxAccountPopup* popup : std::initializer_list<CVxAccountPopup*>{new CVxUnregisteredDlg(nullptr, *service, ui),
                                                                          new CVxUnverifiedDlg(nullptr, *service, ui),
                                                                          new CVxRegisteredDlg(nullptr, *service, ui)}) {
        // Drops the previous popup's call, so that a size of 1 below means exactly one call for
        // this popup.
        gHighlightCalls.clear();
        wxMouseEvent move(wxEVT_MOTION);
        move.SetEventObject(popup);
        move.m_x = 17;
        move.m_y = 23;
        // The handler gets the event directly, so the real pointer plays no part. The position 17,
        // 23 must arrive unchanged; two different numbers would show x and y swapped.
        popup->GetEventHandler()->ProcessEvent(move);
        ASSERT_EQ(gHighlightCalls.size(), 1u);
        EXPECT_EQ(gHighlightCalls[0].button, button);
        EXPECT_EQ(gHighlightCalls[0].x, 17);
        EXPECT_EQ(gHighlightCalls[0].y, 23);
        popup->Destroy();
    }
    ui.SetAccountButtonElement(nullptr);
}

// Follows the dialog from waiting for the status through a positive count, zero and -1, which
// stands for unlimited. One dialog serves all of them, so a later status also has to undo what an
// earlier one set.
TEST_F(CloudWindows, UploadDialogShowsWhatIsLeft)
{
    CToXUploadDlg dialog(nullptr, kCloudShare, *service);
    auto* upload = dialog.FindWindow(CToXUploadDlg::kUploadId);
    auto* number = dialog.FindWindow(CToXUploadDlg::kNumberId);
    auto* noneLeft = dynamic_cast<wxStaticBitmap*>(dialog.FindWindow(CToXUploadDlg::kNoneLeftId));
    ASSERT_NE(noneLeft, nullptr);
    EXPECT_FALSE(noneLeft->IsShown());
    EXPECT_FALSE(upload->IsEnabled()) << "waiting for the status";
    auto* waiting = dynamic_cast<CloudWaitAnimation*>(dialog.FindWindow(CToXUploadDlg::kWaitingId));
    ASSERT_NE(waiting, nullptr);
    EXPECT_EQ(waiting->FrameCount(), 12u);
    EXPECT_TRUE(waiting->IsRunning());
    // The first status ends the wait: the animation stops and the upload becomes possible.
    dialog.ShowStatus(5);
    EXPECT_FALSE(waiting->IsRunning());
    EXPECT_TRUE(upload->IsEnabled());
    EXPECT_EQ(Label(&dialog, CToXUploadDlg::kRemainingLineId), L"You have 5 workflows remaining for this month.");
    // Despite its id the picture is also shown with a count above zero, centred on the number.
    EXPECT_TRUE(noneLeft->IsShown());
    EXPECT_TRUE(SameCentre(noneLeft, number));
    EXPECT_GE(number->GetSize().y, 72) << "the number at the size of its own font";
    dialog.ShowStatus(0);
    // Zero is a known status, not a wait: the number stays visible in its own colour, the body
    // text changes, and the upload is blocked.
    EXPECT_FALSE(upload->IsEnabled());
    EXPECT_EQ(Label(&dialog, CToXUploadDlg::kNumberId), L"0");
    EXPECT_EQ(dialog.FindWindow(CToXUploadDlg::kNumberId)->GetForegroundColour(), wxColour(238, 91, 33));
    EXPECT_EQ(Label(&dialog, CToXUploadDlg::kBodyId), CloudLoadString(1076));
    EXPECT_TRUE(noneLeft->IsShown());
    EXPECT_TRUE(SameCentre(noneLeft, number));
    // Comes after zero on purpose of the sequence: the button just disabled must be enabled again,
    // and the picture for unlimited use appears.
    dialog.ShowStatus(-1);
    EXPECT_TRUE(upload->IsEnabled());
    EXPECT_TRUE(dynamic_cast<wxStaticBitmap*>(dialog.FindWindow(CToXUploadDlg::kUnlimitedId))->IsShown());
}

// Looks at direct children only, so a header nested in a panel would not be found.
bool HasHeaderBand(wxWindow& dialog)
{
    for (wxWindow* child : dialog.GetChildren())
        if (dynamic_cast<CQzDialogHeader*>(child)) return true;
    return false;
}

// Outside a workflow an error has no kind to dress its dialog: the dialog keeps its own title
// and an empty band; without a message it keeps its own text.
TEST_F(CloudWindows, ErrorOutsideAWorkflowKeepsTheDialogsOwnTitleBandAndText)
{
    fake.Reply("GET", "/v1/validate", 500, "{}");
    std::wstring body;
    bool banded = false;
    std::wstring title;
    const auto closeError = [&] {
        // Copies what the dialog shows into the test's variables, since the dialog is closed by
        // the same step and the comparisons run afterwards. Both halves of the test use it, and
        // the second run overwrites the first one's values.
        auto* error = ModalSteps::Shown<CErrorDlg>();
        if (!error) return false;
        body = Label(error, CErrorDlg::kBodyId);
        std::replace(body.begin(), body.end(), L'\n', L' ');  // wrapped to the dialog's width
        banded = HasHeaderBand(*error);
        title = error->GetTitle().ToStdWstring();
        // Ends the modal loop, without which the code that showed the error would not go on.
        error->EndDialog(vx::fw::Dialog::IdOk);
        return true;
    };
    ModalSteps failedValidation({closeError});
    service->Authenticate(true, L"ada@mail.example", L"", L"TOKEN-1", false);
    // The answer may come after the call has returned, so idle procedures are run until the step
    // has closed the error dialog. If that never happens the test stops here, as the variables
    // below would still be empty.
    ASSERT_TRUE(fake_idle::RunUntil([&] { return failedValidation.Done(); }));
    EXPECT_EQ(body, CloudLoadString(CloudStringIds::kServiceUnavailable));
    EXPECT_TRUE(banded);
    EXPECT_EQ(title, CloudLoadString(CloudStringIds::kServiceName));

    ModalSteps noMessage({closeError});
    // Shown directly and modally, so the step has run by the time the call returns and no idle
    // loop is needed.
    service->ShowErrorMsg(L"", kCloudNoWorkflow);
    EXPECT_TRUE(noMessage.Done());
    EXPECT_NE(body, L"");
    EXPECT_TRUE(banded);
}

// Same form as the contrast list: empty when nothing is cut off or misplaced, otherwise one fault
// to a line.
std::string FitFaultLines(wxWindow& window)
{
    std::string text;
    for (const std::string& fault : vxtest::FitFaults(window)) text += "\n  " + fault;
    return text;
}

TEST_F(CloudWindows, EveryDialogFitsItsControlsAlsoOnceTheServiceAnswered)
{
    // As the user meets it: the dialog first, then what the service's answer puts in it.
    const auto check = [&](CQzDialog& dialog, const char* name, const std::function<void()>& answer) {
        // Puts the dialog's name on failures raised inside the shared check, which would otherwise
        // all point to the same lines.
        SCOPED_TRACE(name);
        // Shown without a modal loop, so the test keeps control. Sizes are measured after the
        // window is on screen and pending events are handled, when its layout has settled.
        dialog.Show();
        EXPECT_TRUE(PumpUntil([&] { return dialog.IsShownOnScreen(); }));
        Pump();
        EXPECT_EQ(FitFaultLines(dialog), "");
        // Dialogs that nothing is added to later pass nullptr and are measured once.
        if (answer) {
            answer();
            Pump();
            EXPECT_EQ(FitFaultLines(dialog), "") << "with the answer";
        }
        // Runs after the answer, so a message or count that it put in is checked for contrast too.
        EXPECT_EQ(ContrastFaultLines(dialog), "");
        dialog.Hide();
    };
    // The same service text goes into both dialogs with a message strip; showing it takes room
    // that the first measurement did not have to provide.
    const std::wstring unavailable = CloudLoadString(1012);
    CLoginDlg logIn(nullptr, *service);
    check(logIn, "Log in", [&] { logIn.ShowMessage(unavailable); });
    CSignupDlg signUp(nullptr, *service);
    check(signUp, "Sign up", [&] { signUp.ShowMessage(unavailable); });
    CActivateAccountDlg activate(nullptr, *service, true);
    check(activate, "Activate", nullptr);
    CToXUploadDlg upload(nullptr, kCloudShare, *service);
    // The count brings in the number and the line below it, which the waiting dialog did not show.
    check(upload, "Upload", [&] { upload.ShowStatus(5); });
    CToXProgressDlg progress(nullptr, kCloudShare);
    check(progress, "Progress", nullptr);
}

}  // namespace
