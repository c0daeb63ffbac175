/*
 * Runs document and page view tests against one live session. The first suite brings up the core,
 * the program's entries and the main window, and later suites reuse them through the globals here.
 * Alert and notification callbacks are plain functions, so they write to the class's static lists,
 * which are cleared before each test. Documents are opened and closed through the application's
 * document manager, and whatever is left is discarded after the test, before its folder goes. A
 * global test environment ends the session once the tests are over.
 */
#include "DocumentTest.h"

#include <wx/app.h>
#include <wx/stopwatch.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include <cstdlib>

#include "services/CVxAVAppNotificationHandlers.h"
#include "host/CVxDocManager.h"
#include "host/HostApplication.h"
#include "host/HostSession.h"
#include "frame/ProgramEntryInstall.h"
#include "Converters/CASText2CT.h"
#include "Utilities/QzOwnerIdentity.h"
#include "NativePath.h"
#include "VxTableCells.h"
#include "EncryptedPdf.h"
#include "Pump.h"
#include "VxTestPdf.h"
#include "model/ModuleState.h"
#include "model/ResourceRegistry.h"
#include "tables/AVNotifications.h"
#include "tables/ZevaDoriEntries.h"
#include "ui/TrackingLoop.h"
#include "ui/Application.h"
#include "ui/DocumentGroupArea.h"
#include "ui/DocumentManager.h"

namespace fs = std::filesystem;

std::vector<std::wstring> DocumentTest::s_alerts;
std::vector<DocumentTest::Notice> DocumentTest::s_notices;

namespace {

HostSession* gSession = nullptr;
CVxAVAppFrame* gFrame = nullptr;
// Only its address matters: it identifies the owner, both for the program and for the
// notifications registered below.
int gOwner;

vx::fw::DocumentManager& Documents()
{
    return vx::fw::Application::Get()->Documents();
}

void RecordAlert(ASText message)
{
    const CASText2CT text(message);
    DocumentTest::s_alerts.push_back(text.Get() ? text.Get() : L"");
}

// A notification does not tell its callback which selector it was sent for, so each selector gets
// an instance of its own with the number built in.
template <ASInt32 Selector>
void RecordDocNotice(AVDoc doc, void*)
{
    DocumentTest::s_notices.push_back({Selector, doc, 0});
}

void RecordPageViewChanged(AVPageView pageView, ASInt32 flags, void*)
{
    // This notification carries a page view, so the document is looked up from it to keep the
    // notices comparable.
    DocumentTest::s_notices.push_back(
        {AVPageViewChanged_Selector, CVxAVPageView::FromHandle(pageView)->GetAVDoc()->Handle(), flags});
}

// The cast drops the callback's signature and the compiler no longer checks it, so it has to match
// what the selector's notification passes.
void Register(ASInt32 selector, auto proc)
{
    VX_ENTRY(gZevaDoriHFT, AVAppRegisterNotification_Internal)(selector, &gOwner,
                                                               reinterpret_cast<AVNotificationProc>(proc), nullptr);
}

// Takes down what the first test suite started, once the tests are over.
class DocumentEnvironment : public ::testing::Environment {
public:
    void TearDown() override { DocumentTest::EndSession(); }
};

// The variable exists so that the registration runs during static initialisation, before the tests
// start. GoogleTest owns the environment and deletes it.
const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new DocumentEnvironment);

}  // namespace

void DocumentTest::SetUpTestSuite()
{
    GuiTest::SetUpTestSuite();
    // This runs for every suite, but the session is started by the first one alone.
    if (gSession) return;
    ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "needs a display (xvfb-run)";
    QzSetOwnerIdentity(&gOwner);
    InstallProgramEntries();
    gSession = new HostSession;
    ASSERT_TRUE(gSession->Start(std::getenv("VX_BIN_DIR"))) << gSession->Error();
    // Written straight into the table and not put back, so alerts are recorded for the rest of the
    // run.
    gZevaDoriHFT.table[AVAlertNoteW_Internal_Slot] = reinterpret_cast<HFTEntry>(&RecordAlert);
    vx::fw::ModuleState::SetCurrent(vx::fw::ResourceRegistry::Find(L"VeloxPDF"));
    // The program's own document manager: opened, dropped and handed-over files go through it.
    vx::fw::Application::Get()->SetDocumentManager(std::make_unique<CVxDocManager>());
    Documents().AddTemplate(CVxAVDoc::NewDocumentTemplate());
    TheHostApplication().CacheRibbonCategoryAtoms();
    gFrame = new CVxAVAppFrame(L"Velox Zenit");
    gFrame->CreateBars();
    gFrame->Show();
    RegisterHostNotificationHandlers();
    CVxAVPageView::RegisterModuleNotifications();
    Register(FrontDocDidChange_Selector, &RecordDocNotice<FrontDocDidChange_Selector>);
    Register(AVDocDidOpen_Selector, &RecordDocNotice<AVDocDidOpen_Selector>);
    Register(AVDocActivated_Selector, &RecordDocNotice<AVDocActivated_Selector>);
    Register(AVDocDeactivated_Selector, &RecordDocNotice<AVDocDeactivated_Selector>);
    Register(AVDocClosing_Selector, &RecordDocNotice<AVDocClosing_Selector>);
    Register(AVDocClosed_Selector, &RecordDocNotice<AVDocClosed_Selector>);
    Register(AVPageViewChanged_Selector, &RecordPageViewChanged);
}

void DocumentTest::EndSession()
{
    if (!gSession) return;
    CVxAVPageView::UnregisterModuleNotifications();
    UnregisterHostNotificationHandlers();
    gFrame->Close(true);
    // Closing a top-level window only schedules its destruction. Events are pumped until it is
    // gone, so that the session is deleted after the window that relies on it.
    PumpUntil([] { return wxTopLevelWindows.empty(); });
    delete gSession;
    gSession = nullptr;
}

void DocumentTest::SetUp()
{
    m_folder = m_scratch.emplace("vx-document").Path();
    s_alerts.clear();
    s_notices.clear();
}

void DocumentTest::TearDown()
{
    Documents().DiscardAllDocuments();
    m_scratch.reset();
}

CVxAVDoc* DocumentTest::Open(const std::string& path)
{
    // Gives null both when nothing opened and when the document is of another class.
    return dynamic_cast<CVxAVDoc*>(Documents().OpenDocument(vx::NativePath::FromBytes(path)));
}

void DocumentTest::Close(CVxAVDoc& doc)
{
    Documents().CloseDocument(doc);
}

void DocumentTest::Activate(CVxAVDoc& doc)
{
    Frame().Groups()->Activate(Documents().FrameOf(doc));
}

void DocumentTest::ScriptedDrag(wxWindow& window, const wxPoint& from, const wxPoint& to)
{
    wxUIActionSimulator input;
    MovePointer(input, &window, from);
    // Moves and lets go once the loop runs (a timer: the loop dispatches no queued calls).
    wxTimer release;
    const wxStopWatch waited;
    // The press may start a tracking loop that does not return until the button is up, so the
    // release is arranged beforehand. The timer looks every 20 ms for the loop; once the bound has
    // passed it goes on regardless, so the button does not stay down.
    release.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        if (!vx::fw::TrackingLoop::IsTracking() && waited.Time() < vxtest::kPumpBoundMs) {
            release.StartOnce(20);
            return;
        }
        // Passes through the midpoint first, so the loop sees movement before the end point: from
        // (10, 10) to (50, 30) it stops at (30, 20).
        wxUIActionSimulator().MouseMove(window.ClientToScreen((from + to) / 2));
        wxUIActionSimulator().MouseMove(window.ClientToScreen(to));
        wxUIActionSimulator().MouseUp();
    });
    release.StartOnce(20);
    input.MouseDown();
    // Waiting here also keeps the timer alive until it has fired, as it is a local of this
    // function.
    EXPECT_TRUE(PumpUntil([] { return !vx::fw::TrackingLoop::IsTracking() && !wxGetMouseState().LeftIsDown(); }));
    Pump();
}

wxPoint DocumentTest::ClientPoint(CVxAVPageView& view, double h, double v)
{
    const ASDoublePoint point{h, v};
    ASInt32 x = 0, y = 0;
    view.PointToDevice(&point, &x, &y);
    ASDoublePoint info{};
    view.DeviceToInfo(x, y, &info);
    // The info position counts from the top of the scrolled content, so the scroll position is
    // taken off: (120.6, 340.2) with a scroll of (0, 300) gives (120, 40), the fractions being
    // cut.
    return wxPoint(static_cast<int>(info.h), static_cast<int>(info.v)) - view.GetScrollPos();
}

CVxAVAppFrame& DocumentTest::Frame()
{
    return *gFrame;
}

std::string DocumentTest::TextPdf(const std::string& name, const std::vector<std::string>& texts) const
{
    const std::string path = PathOf(name);
    EXPECT_TRUE(vxtest::WriteTextPdf(path, texts));
    return path;
}

std::string DocumentTest::RestrictedPdf(const std::string& name, const std::string& owner, int32_t permissions) const
{
    const std::string path = PathOf(name);
    EXPECT_TRUE(vxtest::WriteEncryptedPdf(path, vxtest::StandardRevision::R4, "", owner, permissions));
    return path;
}
