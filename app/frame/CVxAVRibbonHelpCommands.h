// The Help category's buttons and what they do: the user guide, the learning centre, the online
// support pages, the support tools, the update check and the About box. Each panel has one
// procedure for its buttons, which tells them apart by the low word of the button's name atom
// (its client data).
#pragma once

#include <array>
#include <span>
#include <string>

struct CVxAVElementResource;

class CVxAVRibbonHelpCommands {
public:
    struct Button {
        const char* name = nullptr;
        int title = 0;
        int description = 0;
        int smallImage = 0;
        int largeImage = -1;
        const char* keys = "";
    };
    struct Panel {
        const char* name;
        int title;
        int icon;
        std::array<Button, 4> buttons;  // the unused ones have no name
    };

    static std::span<const Panel> Panels();
    // Gives the button its panel's procedure when the program can do its work.
    static void Attach(CVxAVElementResource& record, const Button& button);
    // Starts "VeloxPDFSupportTools.exe" of the installation folder ("installpath" of the
    // machine's settings, else the program's own folder); false when it is not there or did not start.
    static bool StartSupportTools();
};
