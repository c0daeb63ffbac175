// What the backstage pages ask of the main window: closing the backstage view and running a
// command once the current event is over.
#pragma once

class CVxAVBackstageCommands {
public:
    static void CloseView();
    static void PostMainCommand(int id);
    // Whether the main window would run the command now (its plug-in present, a document open).
    static bool IsMainCommandEnabled(int id);
};
