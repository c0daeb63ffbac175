// The program: brings the core up, shows the main window with the documents named on the
// command line, takes the core down at exit.
#pragma once

#include "HostSession.h"
#include "RegistrySettingsStore.h"
#include "ui/Application.h"

class VeloxApp : public vx::fw::Application {
public:
    VeloxApp();

    bool OnInit() override;
    int OnExit() override;

private:
    void AddPdfTemplate();
    void LoadRecentFiles();

    HostSession m_host;
    RegistrySettingsStore m_settings;
};

wxDECLARE_APP(VeloxApp);
