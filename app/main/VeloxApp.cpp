#include "VeloxApp.h"

#include <wx/msgdlg.h>

#include <cstdio>

#include "SkeletonFrame.h"

wxIMPLEMENT_APP_NO_MAIN(VeloxApp);

namespace {

constexpr const char* kProductName = "Velox Zenit";
constexpr const char* kCannotLoadCore = "Cannot load vpdf.dll";

}  // namespace

bool VeloxApp::OnInit()
{
    if (!m_host.Start(CoreLibrary::ProgramFolder())) {
        std::fprintf(stderr, "%s (%s)\n", kCannotLoadCore, m_host.Error().c_str());
        wxMessageBox(kCannotLoadCore, kProductName, wxOK | wxICON_ERROR);
        return false;
    }
    auto* frame = new SkeletonFrame(kProductName);
    frame->Show();
    if (argc > 1) frame->OpenDocument(argv[1].utf8_string());
    return true;
}

int VeloxApp::OnExit()
{
    m_host.Stop();
    return wxApp::OnExit();
}
