/*
 * Starts and stops the program around the toolkit's event loop. OnInit starts the host session,
 * then sets up settings, the PDF template and the recent files before the frame appears. OnExit
 * saves the recent files and stops the session.
 */
#include "VeloxApp.h"

#include <wx/msgdlg.h>

#include <cstdio>

#include "PageView.h"
#include "PdfDocument.h"
#include "SkeletonFrame.h"
#include "model/RecentFileList.h"
#include "model/StringFormat.h"
#include "ui/DocumentManager.h"

wxIMPLEMENT_APP_NO_MAIN(VeloxApp);

namespace {

constexpr const wchar_t* kProductName = L"Velox Zenit";
constexpr const char* kCannotLoadCore = "Cannot load vpdf.dll";
constexpr int kRecentFileCount = 10;
constexpr int kRecentFileDisplayLength = 30;
constexpr const wchar_t* kRecentFileSection = L"Recent File List";

}  // namespace

// With major version 3 the key ends in 3.0, so major versions do not share settings.
VeloxApp::VeloxApp() : m_settings(vx::fw::StringFormat::Format(L"Software\\Velox\\Zenit\\%d.0", VX_VERSION_MAJOR)) {}

bool VeloxApp::OnInit()
{
    SetAppDisplayName(kProductName);
    // Nothing below runs without the core; returning false keeps the event loop from starting.
    if (!m_host.Start(CoreLibrary::ProgramFolder())) {
        std::fprintf(stderr, "%s (%s)\n", kCannotLoadCore, m_host.Error().c_str());
        wxMessageBox(kCannotLoadCore, kProductName, wxOK | wxICON_ERROR);
        return false;
    }
    SetSettings(&m_settings);
    AddPdfTemplate();
    LoadRecentFiles();
    // The toolkit destroys a top-level window after it closes, so no owner is kept here.
    auto* frame = new SkeletonFrame(kProductName);
    frame->Show();
    // The template and the recent list are already in place when the first document opens. Only
    // the first argument is opened.
    if (argc > 1) Documents().OpenDocument(argv[1].ToStdWstring());
    return true;
}

int VeloxApp::OnExit()
{
    // Documents closed with the main window; the core goes last.
    if (vx::fw::RecentFileList* recent = Documents().RecentFiles()) recent->WriteList(m_settings);
    m_host.Stop();
    return Application::OnExit();
}

void VeloxApp::AddPdfTemplate()
{
    Documents().AddTemplate(std::make_unique<vx::fw::DocumentTemplate>(
        L"PDF Files", L".pdf", [] { return std::make_unique<PdfDocument>(); },
        [](wxWindow* parent, vx::fw::Document& document) {
            // The cast relies on this template's factory above, which creates nothing but
            // PdfDocument.
            return new PageView(parent, static_cast<PdfDocument&>(document));
        }));
}

void VeloxApp::LoadRecentFiles()
{
    auto recent = std::make_unique<vx::fw::RecentFileList>(0, kRecentFileSection, L"File%d", kRecentFileCount,
                                                           kRecentFileDisplayLength);
    // The list is filled before the document manager takes ownership of it.
    recent->ReadList(m_settings);
    Documents().SetRecentFiles(std::move(recent));
}
