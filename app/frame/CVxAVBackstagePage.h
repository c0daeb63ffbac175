// A page a plug-in or the program attached to a backstage button: its title, the window it
// shows (or two data words instead) and its image.
#pragma once

#include <cstdint>
#include <string>

#include "ribbon/model/RibbonImage.h"
#include "tables/RibbonRecords.h"

struct CVxAVBackstagePage {
    std::wstring title;
    HWND window = nullptr;
    std::intptr_t data[2] = {};
    vx::ribbon::RibbonImage image;

    AVBackstagePage Handle() { return reinterpret_cast<AVBackstagePage>(this); }
    static CVxAVBackstagePage* FromHandle(AVBackstagePage page) { return reinterpret_cast<CVxAVBackstagePage*>(page); }
};
