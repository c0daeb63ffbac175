// The menu "GlobalMenu" of the selection commands (select all, deselect all, cut, copy, paste,
// delete), first in the menu bar, made at start-up through the menu entries of "ZevaDori".
#pragma once

class CVxAVGlobalMenu {
public:
    static constexpr const char* kName = "GlobalMenu";

    // Nothing while the menus' entries are not there.
    static void Create();
};
