// The host's record of one ribbon category: its name, the category, its panel records in the
// category's order, its activation procedures, its context (for context categories) and the
// records of the elements it holds outside its panels.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "CVxAVRibbonPanel.h"
#include "ribbon/model/RibbonCategory.h"

struct CVxAVRibbonCategory {
    using ActivateProcedure = RibbonProcedure<AVRibbonCategoryActivateProc>;

    Atom name = kNoAtom;
    vx::ribbon::RibbonCategory* category = nullptr;
    std::vector<std::unique_ptr<CVxAVRibbonPanel>> panels;
    int contextId = -1;
    // Each runs once, at the next activation, in the order they came.
    std::vector<ActivateProcedure> activateOnce;
    std::optional<ActivateProcedure> activate;
    Atom contextAtom = kNoAtom;
    CVxAVElementResource::List hidden;

    AVRibbonCategory Handle() { return reinterpret_cast<AVRibbonCategory>(this); }
    static CVxAVRibbonCategory* FromHandle(AVRibbonCategory record)
    {
        return reinterpret_cast<CVxAVRibbonCategory*>(record);
    }

    CVxAVRibbonPanel* FindPanel(Atom atom) const
    {
        for (const auto& record : panels)
            if (record->name == atom) return record.get();
        return nullptr;
    }
};
