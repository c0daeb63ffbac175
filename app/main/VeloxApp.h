// The program: brings the core up, shows the main window, takes the core down at exit.
#pragma once

#include <wx/app.h>

#include "HostSession.h"

class VeloxApp : public wxApp {
public:
    bool OnInit() override;
    int OnExit() override;

private:
    HostSession m_host;
};

wxDECLARE_APP(VeloxApp);
