// The well-known command, control and string ids of the framework that programs and plug-ins
// name by number (tables, menus and shortcuts carry these values).
#pragma once

namespace vx::fw {

struct StandardIds {
    // Commands
    static constexpr int FileNew = 57600;
    static constexpr int FileOpen = 57601;
    static constexpr int FileClose = 57602;
    static constexpr int FileSave = 57603;
    static constexpr int FileSaveAs = 57604;
    static constexpr int FilePrint = 57607;
    static constexpr int EditClear = 57632;
    static constexpr int EditClearAll = 57633;
    static constexpr int EditCopy = 57634;
    static constexpr int EditCut = 57635;
    static constexpr int EditPaste = 57637;
    static constexpr int EditSelectAll = 57642;
    static constexpr int EditUndo = 57643;
    static constexpr int EditRedo = 57644;
    static constexpr int AppExit = 57665;
    static constexpr int Help = 57668;

    // Bars and panes; the status bar's id is also the command that shows or hides it.
    static constexpr int StatusBar = 59393;
    static constexpr int RibbonBar = 59398;
    static constexpr int FirstPane = 59648;
};

}  // namespace vx::fw
