// Workflows run end to end under the display over the real core against the fake service: the
// front document is uploaded byte for byte and the success dialog opens the result page; a
// refused upload shows its message, cancels the progress dialog and leaves the document as it was.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/timer.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "cloud/CErrorDlg.h"
#include "cloud/CToXProgressDlg.h"
#include "cloud/CToXSuccessDlg.h"
#include "cloud/CToXUploadDlg.h"
#include "cloud/Common/CVeloxCloudService.h"
#include "cloud/CloudBrowser.h"
#include "cloud/CloudPlugInUi.h"
#include "CloudServiceFixture.h"
#include "cloud/CloudWorkflow.h"
#include "FakeCloudService.h"
#include "FileBytes.h"
#include "GuiTest.h"
#include "LibraryCore.h"
#include "ModalSteps.h"
#include "ScratchHome.h"
#include "VxTestPdf.h"
#include "tables/ASExtraTable.h"
#include "tables/PDModelTable.h"
#include "tables/ZevaDoriEntries.h"

namespace {

PDDoc gDoc = nullptr;
// An opaque handle that is not dereferenced here: PDDocOf ignores its argument and returns gDoc.
const AVDoc kFrontDoc = reinterpret_cast<AVDoc>(0x10);
// Keyed by the procedure, so registering the same one again replaces its data instead of adding a
// second call.
std::map<AVIdleProc, void*> gIdleProcs;

AVDoc ActiveDoc() { return gDoc ? kFrontDoc : nullptr; }
PDDoc PDDocOf(AVDoc) { return gDoc; }
void RegisterIdle(AVIdleProc proc, void* data, ASInt32) { gIdleProcs[proc] = data; }
void UnregisterIdle(AVIdleProc proc, void*) { gIdleProcs.erase(proc); }

// The host's idle procedures, run from the event loop as the program's main window does.
class IdleTicker : public wxTimer {
public:
    IdleTicker() { Start(10); }
    void Notify() override
    {
        // Iterates over a copy, because a procedure may register or unregister while it runs and
        // erasing the current entry would break the loop. A removal therefore takes effect from
        // the next tick.
        const auto procs = gIdleProcs;
        for (const auto& [proc, data] : procs) proc(data);
    }
};

// Signs a real service in to the fake and opens a two-page PDF as the front document. Tests then
// hand Run a list of steps that act on the dialogs while the workflow blocks in them.
class CloudWorkflowRun : public GuiTest {
protected:
    void SetUp() override
    {
        core.SetHostEntry(AVAppGetActiveDoc_Internal_Slot, &ActiveDoc);
        core.SetHostEntry(AVDocGetPDDoc_Internal_Slot, &PDDocOf);
        core.SetHostEntry(AVAppRegisterIdleProc_Internal_Slot, &RegisterIdle);
        core.SetHostEntry(AVAppUnregisterIdleProc_Internal_Slot, &UnregisterIdle);
        // The client has to point at the fake before Authenticate below, which already sends
        // requests.
        PointCloudClientAt(fake);
        service = std::make_unique<CVeloxCloudService>(ui);
        ui.SetService(service.get());
        // The recorder captures this fixture, so TearDown has to clear it before the fixture goes
        // away.
        CloudBrowser::SetRecorder([this](const std::wstring& address) { opened.push_back(address); });
        path = (home.Path() / "Quarterly report.pdf").string();
        ASSERT_TRUE(vxtest::WriteTextPdf(path, {"First page", "Second page"}));
        // Read before any workflow runs, so it serves both as the expected upload and as proof
        // that the file on disk did not change.
        original = vxtest::FileBytes(path);
        gDoc = LibraryCore::Open(path);
        ASSERT_NE(gDoc, nullptr);
        ASSERT_TRUE(service->Authenticate(false, L"ada@mail.example", L"secret", L"", false));
        ASSERT_EQ(service->GetAccountState(), kCloudVerified);
        // Takes the sign-in requests out of the log, so that a test sees just what its workflow
        // sent; the page limit test relies on finding the log empty.
        fake.Requests();
    }
    void TearDown() override
    {
        // The service stops first, while the interface, the recorder and the document are still in
        // place.
        service->Shutdown();
        ui.SetService(nullptr);
        CloudBrowser::SetRecorder({});
        // Null when SetUp failed before or at the opening of the file, since TearDown still runs
        // then.
        if (gDoc) VX_ENTRY(gPDModelHFT, PDModel_DocClose)(gDoc);
        // The global outlives the fixture, so a stale handle here would be reported as the front
        // document in the next test.
        gDoc = nullptr;
    }

    // Runs one workflow to its end. A step returns false to be asked again later and true once it
    // has acted, so a step first checks that its dialog is up. Afterwards all steps must have been
    // used and the service must have no current workflow.
    void Run(CloudWorkflowKind kind, std::vector<std::function<bool()>> steps)
    {
        // Armed before the workflow starts, because Run below does not return until its modal
        // dialogs are closed.
        ModalSteps runner(std::move(steps));
        CloudWorkflow(*service, ui).Run(kind);
        EXPECT_TRUE(runner.Done());
        EXPECT_EQ(service->GetCurrentWorkflow(), kCloudNoWorkflow);
    }

    // Step that accepts the upload dialog. While the dialog is missing or its upload button is
    // disabled it returns false, so OnOK is not forced on a dialog that is not ready.
    static bool PressUpload()
    {
        auto* dialog = ModalSteps::Shown<CToXUploadDlg>();
        if (!dialog || !dialog->FindWindow(CToXUploadDlg::kUploadId)->IsEnabled()) return false;
        dialog->OnOK();
        return true;
    }
    // The body of the one upload the storage received; empty when there was none.
    std::string UploadedBody(const std::vector<ReceivedRequest>& requests)
    {
        for (const ReceivedRequest& r : requests)
            if (r.listener == "storage") return r.body;
        return {};
    }

    // Declared first and so destroyed last, after the service and the interface that work over it.
    LibraryCore core;
    // One fake shared between tests, which is why leftovers such as its request log have to be
    // cleared by the tests themselves.
    FakeCloudService& fake = SharedFakeCloudService();
    ScratchHome home;
    CloudPlugInUi ui;
    // Declared after ui, which it is constructed with, so it is destroyed before it.
    std::unique_ptr<CVeloxCloudService> service;
    IdleTicker idle;
    std::vector<std::wstring> opened;
    std::string path;
    std::string original;
};

TEST_F(CloudWorkflowRun, ShareUploadsTheDocumentAndOpensTheSharePage)
{
    Run(kCloudShare, {&PressUpload, [] {
                          auto* dialog = ModalSteps::Shown<CToXSuccessDlg>();
                          if (!dialog) return false;
                          // The event goes straight to the button's handler, so the click is
                          // handled before the step returns and needs no real mouse input.
                          wxCommandEvent click(wxEVT_BUTTON, CToXSuccessDlg::kContinueId);
                          dialog->FindWindow(CToXSuccessDlg::kContinueId)->GetEventHandler()->ProcessEvent(click);
                          return true;
                      }});
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_NE(opened[0].find(service->GetBaseAddress() + L"/app/share/42?"), std::wstring::npos);
    const std::string body = UploadedBody(fake.Requests());
    // Matching the headers, the whole original file and the closing line break as one string shows
    // that nothing was added, lost or converted in between.
    EXPECT_NE(body.find("filename=\"Quarterly report.pdf\" \r\nContent-Type: application/pdf\r\n\r\n" + original + "\r\n"),
              std::string::npos);
}

// A modified document goes up as a saved copy of its own name; a file of that name that is
// already in the shared temporary folder is neither written through nor removed.
TEST_F(CloudWorkflowRun, ModifiedDocumentGoesUpAsACopyOutsideTheSharedTemporaryFolder)
{
    // The same name as the document, so a copy saved directly into the temporary folder would
    // overwrite this file.
    const std::filesystem::path shared = std::filesystem::temp_directory_path() / "Quarterly report.pdf";
    std::ofstream(shared, std::ios::binary) << "someone else's file";
    // Marks the document as modified without editing it, which is enough to send the workflow down
    // the saved copy path.
    VX_ENTRY(gPDModelHFT, PDModel_DocSetFlags)(gDoc, kPDDocNeedsSave);
    Run(kCloudShare, {&PressUpload, [] {
                          auto* dialog = ModalSteps::Shown<CToXSuccessDlg>();
                          if (!dialog) return false;
                          dialog->EndDialog(vx::fw::Dialog::IdOk);
                          return true;
                      }});
    EXPECT_EQ(vxtest::FileBytes(shared.string()), "someone else's file");
    const std::string body = UploadedBody(fake.Requests());
    // Just the start of the file is compared, since a saved copy need not have the same bytes as
    // the original.
    EXPECT_NE(body.find("filename=\"Quarterly report.pdf\" \r\nContent-Type: application/pdf\r\n\r\n%PDF"),
              std::string::npos);
}

TEST_F(CloudWorkflowRun, PdfToWordSendsItsSourceAndNamesTheFilePage)
{
    Run(kCloudPdfToWord, {&PressUpload, [] {
                              auto* dialog = ModalSteps::Shown<CToXSuccessDlg>();
                              if (!dialog) return false;
                              dialog->EndDialog(vx::fw::Dialog::IdOk);
                              return true;
                          }});
    const std::vector<ReceivedRequest> requests = fake.Requests();
    EXPECT_NE(UploadedBody(requests).find(original), std::string::npos);
    // Without this flag the checks in the loop would pass unnoticed if no convert request had been
    // sent.
    bool converted = false;
    for (const ReceivedRequest& r : requests)
        if (r.target.starts_with("/v1/file/convert")) {
            converted = true;
            EXPECT_NE(r.body.find("sourceDomain=pdftoword"), std::string::npos);
            EXPECT_NE(r.body.find("filename=Quarterly%20report.pdf"), std::string::npos);
        }
    EXPECT_TRUE(converted);
}

TEST_F(CloudWorkflowRun, RefusedUploadShowsItsMessageAndLeavesTheDocument)
{
    fake.ReplyOnStorage("POST", "/upload", 403, R"({"detail":"The storage refused the file."})");
    // Compared again at the end, to show that the refusal did not mark the document as modified or
    // change its other flags.
    const ASInt32 flags = VX_ENTRY(gPDModelHFT, PDModel_DocGetFlags)(gDoc);
    // The message comes from the request thread through the host's idle procedures, while the
    // upload dialog is still up or after it went.
    ModalSteps message({[] {
        auto* error = ModalSteps::Shown<CErrorDlg>();
        if (!error) return false;
        EXPECT_EQ(error->FindWindow(CErrorDlg::kBodyId)->GetLabel(), L"The storage refused the file.");
        error->EndDialog(vx::fw::Dialog::IdOk);
        return true;
    }});
    // The error step is kept in its own runner: Run expects its steps to be done when the workflow
    // returns, and the message may come later than that.
    Run(kCloudShare, {&PressUpload});
    EXPECT_TRUE(PumpUntil([&] { return message.Done(); }));
    // The cancellation may also arrive after Run has returned, so the event loop is pumped until
    // the dialog is gone.
    EXPECT_TRUE(PumpUntil([] { return ModalSteps::Shown<CToXProgressDlg>() == nullptr; }))
        << "the progress dialog was cancelled";
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(vxtest::FileBytes(path), original);
    EXPECT_EQ(VX_ENTRY(gPDModelHFT, PDModel_DocGetFlags)(gDoc), flags);
    for (const ReceivedRequest& r : fake.Requests()) EXPECT_FALSE(r.target.starts_with("/v1/file/convert"));
}

// Without the upload dialog the workflow waits for the account's status: windows still paint,
// but a click waits for the answer, so nothing can close or quit under the workflow.
TEST_F(CloudWorkflowRun, TheUserInputWaitsWhileTheStatusIsAwaitedWithoutTheUploadDialog)
{
    VX_ENTRY(gASExtraHFT, ASExtra_CabPutBool)(core.PreferenceCab(), "kVCPShowConvertToWordDlg", false);
    // Holds back the status answer, which keeps the workflow waiting until a step below ends the
    // wait.
    fake.Stall("POST", "/v1/user/status");
    wxFrame frame(nullptr, wxID_ANY, "elsewhere");
    auto* panel = new wxPanel(&frame);
    bool clicked = false, clickedWhileWaiting = false;
    int ticksAfterClick = 0;
    panel->Bind(wxEVT_LEFT_DOWN, [&](wxMouseEvent&) { clicked = true; });
    // Takes the dialogs' lock for the read, because the pointer is shared with the service. It is
    // null until the workflow has put its waiting window there.
    const auto waitingDialog = [this]() -> CloudWorkflowWindow* {
        std::lock_guard lock(service->WorkflowDialogs().lock);
        return service->WorkflowDialogs().upload;
    };
    Run(kCloudShare, {[&] {
                          if (!waitingDialog()) return false;
                          // Queued rather than processed at once, so that the event loop decides
                          // when it is delivered. The queue takes ownership of the event.
                          panel->GetEventHandler()->QueueEvent(new wxMouseEvent(wxEVT_LEFT_DOWN));
                          return true;
                      },
                      [&] {
                          // A later pass of the wait, which would have handled a queued click.
                          if (++ticksAfterClick < 2) return false;
                          // Sampled before the wait is released, because the click is expected to
                          // arrive soon afterwards. The counter makes this the second call of the
                          // step: 1 returns false, 2 goes on.
                          clickedWhileWaiting = clicked;
                          std::lock_guard lock(service->WorkflowDialogs().lock);
                          // Ends the wait in place of the stalled answer.
                          service->WorkflowDialogs().upload->SetStatusResult(-3);
                          return true;
                      }});
    EXPECT_FALSE(clickedWhileWaiting);
    EXPECT_TRUE(PumpUntil([&] { return clicked; })) << "the click arrives once the wait is over";
    // Clears the stall from the shared fake, so that it does not hold up later tests.
    fake.Reset();
}

TEST_F(CloudWorkflowRun, TooManyPagesAreRefusedBeforeAnythingIsSent)
{
    // Closed before the file at the same path is rewritten with 50 pages and opened again.
    VX_ENTRY(gPDModelHFT, PDModel_DocClose)(gDoc);
    ASSERT_TRUE(vxtest::WriteTextPdf(path, std::vector<std::string>(50, "page")));
    gDoc = LibraryCore::Open(path);
    Run(kCloudShare, {[] {
            auto* error = ModalSteps::Shown<CErrorDlg>();
            if (!error) return false;
            error->EndDialog(vx::fw::Dialog::IdOk);
            return true;
        }});
    // Not even a status request went out, so the page count is checked before the service is
    // asked.
    EXPECT_TRUE(fake.Requests().empty());
}

}  // namespace
