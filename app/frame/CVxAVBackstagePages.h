// The program's own pages of the Open, Save As and Share buttons, made under the main window at
// start-up, before any document is open, and attached to the buttons through the host table, as
// plug-ins attach theirs. They live as long as the main window.
#pragma once

class wxWindow;
class CVxAVBackStageOpenRecDocChild;
class CVxAVBackStageOpenComputerChild;
class CVxAVBackStageSaveAsComputerChild;
class CVxAVBackStageShareMailChild;

class CVxAVBackstagePages {
public:
    static void Create(wxWindow& mainFrame);

    // Null before Create and after the main window has gone.
    static CVxAVBackStageOpenRecDocChild* RecentDocuments();
    static CVxAVBackStageOpenComputerChild* OpenComputer();
    static CVxAVBackStageSaveAsComputerChild* SaveAsComputer();
    static CVxAVBackStageShareMailChild* Email();
};
