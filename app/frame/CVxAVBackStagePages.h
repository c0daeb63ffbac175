// The program's own pages of the Open, Save As and Share buttons, made once at start-up under the
// main window and attached to the buttons through the host table, as plug-ins attach theirs.
#pragma once

class wxWindow;
class CVxAVBackStageOpenRecDocChild;
class CVxAVBackStageOpenComputerChild;
class CVxAVBackStageSaveAsComputerChild;
class CVxAVBackStageShareMailChild;

class CVxAVBackStagePages {
public:
    static void Create(wxWindow& mainFrame);

    // Null before Create and after the main window has gone.
    static CVxAVBackStageOpenRecDocChild* RecentDocuments();
    static CVxAVBackStageOpenComputerChild* OpenComputer();
    static CVxAVBackStageSaveAsComputerChild* SaveAsComputer();
    static CVxAVBackStageShareMailChild* Email();
};
