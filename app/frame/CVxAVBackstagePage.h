// A page a plug-in or the program attached to a backstage button: its title, the window it
// shows (or two data words instead) and its image. The program's own pages make their window
// when it is first asked for, so none of them costs anything at start-up.
#pragma once

#include <cstdint>
#include <string>

#include "ribbon/model/RibbonImage.h"
#include "tables/RibbonRecords.h"

struct CVxAVBackstagePage {
    std::wstring title;
    HWND window = nullptr;
    HWND (*makeWindow)() = nullptr;
    std::intptr_t data[2] = {};
    vx::ribbon::RibbonImage image;

    HWND Window()
    {
        if (!window && makeWindow) window = makeWindow();
        return window;
    }

    AVBackstagePage Handle() { return reinterpret_cast<AVBackstagePage>(this); }
    static CVxAVBackstagePage* FromHandle(AVBackstagePage page) { return reinterpret_cast<CVxAVBackstagePage*>(page); }
};
