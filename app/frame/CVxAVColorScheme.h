// The main window's colour scheme: white, gray or dark gray, chosen by command and kept in the
// user's settings; here also the ribbon's look of each scheme.
#pragma once

#include "host/ColorSchemeSetting.h"
#include "ribbon/model/RibbonVisualStyle.h"

class CVxAVColorScheme : public ColorSchemeSetting {
public:
    static vx::ribbon::RibbonVisualStyle StyleOf(int command);
    // The look's value the ribbon keeps with its other workspace settings.
    static void StoreApplicationLook(int command);
};
