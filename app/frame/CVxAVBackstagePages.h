// The program's own pages of the Open, Save As and Share buttons, attached to the buttons through
// the host table at start-up, as plug-ins attach theirs; their windows are made under the main
// window once the main loop runs and live as long as it.
#pragma once

class wxWindow;
class CVxAVBackStageOpenRecDocChild;
class CVxAVBackStageOpenComputerChild;
class CVxAVBackStageSaveAsComputerChild;
class CVxAVBackStageShareMailChild;

class CVxAVBackstagePages {
public:
    static void Create(wxWindow& mainFrame);

    // Null until the windows are made and after the main window has gone.
    static CVxAVBackStageOpenRecDocChild* RecentDocuments();
    static CVxAVBackStageOpenComputerChild* OpenComputer();
    static CVxAVBackStageSaveAsComputerChild* SaveAsComputer();
    static CVxAVBackStageShareMailChild* Email();
};
