// The program's own pages of the Open, Save As and Share buttons, attached to the buttons through
// the host table at start-up, as plug-ins attach theirs. Each page's window is made under the main
// window when it is first shown or asked for.
#pragma once

class wxWindow;
class CVxAVBackStageOpenRecDocChild;
class CVxAVBackStageOpenComputerChild;
class CVxAVBackStageSaveAsComputerChild;
class CVxAVBackStageShareMailChild;

class CVxAVBackstagePages {
public:
    static void Create(wxWindow& mainFrame);

    // The page's window, made now when it is not yet; null before Create and after the main
    // window has gone.
    static CVxAVBackStageOpenRecDocChild* RecentDocuments();
    static CVxAVBackStageOpenComputerChild* OpenComputer();
    static CVxAVBackStageSaveAsComputerChild* SaveAsComputer();
    static CVxAVBackStageShareMailChild* Email();
};
