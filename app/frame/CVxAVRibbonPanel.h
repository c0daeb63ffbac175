// The host's record of one ribbon panel: its name, the panel, its element records in the
// panel's order, the launch button's procedures and command id, and the image its launch
// button's tooltip shows.
#pragma once

#include <memory>

#include "CVxAVElementResource.h"
#include "ribbon/model/RibbonImageList.h"
#include "ribbon/model/RibbonPanel.h"

struct CVxAVRibbonPanel {
    Atom name = kNoAtom;
    vx::ribbon::RibbonPanel* panel = nullptr;
    CVxAVElementResource::List elements;
    RibbonProcedure<AVRibbonProc> launch;
    RibbonProcedure<AVRibbonComputeProc> computeLaunchEnabled;
    int launchId = 0;
    std::unique_ptr<vx::ribbon::RibbonImageList> image;

    AVRibbonPanel Handle() { return reinterpret_cast<AVRibbonPanel>(this); }
    static CVxAVRibbonPanel* FromHandle(AVRibbonPanel record) { return reinterpret_cast<CVxAVRibbonPanel*>(record); }

    CVxAVElementResource* FindElement(Atom atom) const
    {
        for (const auto& record : elements)
            if (record->name == atom) return record.get();
        return nullptr;
    }
};
