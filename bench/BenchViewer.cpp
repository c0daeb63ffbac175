/*
 * Runs the program's window environment inside the benchmark without a main loop, so events are
 * handled only while PumpUntil yields. The constructor goes from the toolkit to the core session,
 * the document templates, the main frame and the notifications. The destructor takes these down
 * from the other end: documents, notifications, frame, then session.
 */
#include "BenchViewer.h"
#include "NativePath.h"
#include "TestPaths.h"

#include <wx/app.h>
#include <wx/log.h>
#include <wx/stopwatch.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "frame/CVxAVAppFrame.h"
#include "services/CVxAVAppNotificationHandlers.h"
#include "document/CVxAVDoc.h"
#include "document/CVxAVPageView.h"
#include "host/HostSession.h"
#include "frame/ProgramEntryInstall.h"
#include "Utilities/QzOwnerIdentity.h"
#include "model/ModuleState.h"
#include "model/ResourceRegistry.h"
#include "ui/Application.h"
#include "ui/BufferedCanvas.h"
#include "ui/DocumentFrame.h"
#include "ui/DocumentManager.h"
#include "ui/DocumentTemplate.h"

namespace {

// Only its address is used, as the identity of the owner.
int gOwner;

vx::fw::DocumentManager& Documents()
{
    return vx::fw::Application::Get()->Documents();
}

}  // namespace

BenchViewer::BenchViewer() : m_folder("vx-page-view-bench"), m_session(std::make_unique<HostSession>())
{
    // The registry stays in the private folder too.
    setenv("VELOX_REGISTRY_DIR", (Folder() + "/registry").c_str(), 1);
    // Static, so that the arguments outlive the constructor for a toolkit that may keep pointers
    // to them.
    static int argc = 1;
    static char name[] = "vx_page_view_bench";
    static char* argv[] = {name, nullptr};
    // Set before wxEntryStart, which otherwise looks for an application object of its own. OnInit
    // is then called by hand, as wxEntry would also enter the main loop.
    wxApp::SetInstance(new vx::fw::Application);
    if (!wxEntryStart(argc, argv) || !wxTheApp->CallOnInit()) throw std::runtime_error("no display");
    wxLog::SetLogLevel(wxLOG_Error);
    QzSetOwnerIdentity(&gOwner);
    InstallProgramEntries();
    if (!m_session->Start(vxtest::BuildPath("bin").c_str())) throw std::runtime_error(m_session->Error());
    vx::fw::ModuleState::SetCurrent(vx::fw::ResourceRegistry::Find(L"VeloxPDF"));
    Documents().AddTemplate(CVxAVDoc::NewDocumentTemplate());
    Documents().AddTemplate(std::make_unique<vx::fw::DocumentTemplate>(
        L"Empty", L".empty", [] { return std::make_unique<vx::fw::Document>(); },
        [](wxWindow* parent, vx::fw::Document& document) { return new vx::fw::BufferedCanvas(parent, &document); }));
    m_frame = new CVxAVAppFrame(L"Velox Zenit");
    m_frame->CreateBars();
    m_frame->Show();
    RegisterHostNotificationHandlers();
    CVxAVPageView::RegisterModuleNotifications();
}

BenchViewer::~BenchViewer()
{
    Documents().DiscardAllDocuments();
    CVxAVPageView::UnregisterModuleNotifications();
    UnregisterHostNotificationHandlers();
    m_frame->Close(true);
    // Closing a frame only schedules its deletion, so events must run until it is gone, before the
    // session goes.
    PumpUntil([] { return wxTopLevelWindows.empty(); });
    m_session.reset();
}

CVxAVDoc* BenchViewer::Open(const std::string& path)
{
    // Null also when the path opened as another kind of document.
    return dynamic_cast<CVxAVDoc*>(Documents().OpenDocument(vx::NativePath::FromBytes(path), false));
}

void BenchViewer::Close(CVxAVDoc& doc)
{
    Documents().CloseDocument(doc);
}

CVxAVPageView& BenchViewer::ViewOf(CVxAVDoc& doc)
{
    return *doc.GetPageView();
}

vx::fw::Document* BenchViewer::OpenEmpty(const std::string& path)
{
    return Documents().OpenDocument(vx::NativePath::FromBytes(path), false);
}

void BenchViewer::CloseEmpty(vx::fw::Document& document)
{
    Documents().CloseDocument(document);
}

vx::fw::BufferedCanvas* BenchViewer::EmptyView(vx::fw::Document& document)
{
    // The unchecked cast holds for documents of the Empty template, whose view is made as a
    // BufferedCanvas.
    return static_cast<vx::fw::BufferedCanvas*>(Documents().FrameOf(document)->GetView());
}

bool BenchViewer::PumpUntil(const std::function<bool()>& done)
{
    // The condition is tested before each yield and once more at the end, so it must bear repeated
    // calls. The bound is checked only between yields, so a long handler can overrun it.
    wxStopWatch bound;
    while (!done() && bound.Time() < 20000) wxTheApp->Yield(true);
    return done();
}
