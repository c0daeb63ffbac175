// The main window's colour scheme: white, gray or dark gray, chosen by command and kept as the
// text value "colorscheme" of the user's settings key.
#pragma once

#include "RibbonVisualStyle.h"

class CVxAVColorScheme {
public:
    static constexpr int kWhite = 32882;
    static constexpr int kGray = 32883;
    static constexpr int kDarkGray = 32884;

    // "darkgray" and "gray", compared exactly, give their schemes; a value that is missing or
    // names no scheme gives white and is written back as "white".
    static int ReadStored();
    // Any other command is taken as white; writes the scheme's name and answers the scheme.
    static int Store(int command);
    static const wchar_t* NameOf(int command);
    static vx::ribbon::RibbonVisualStyle StyleOf(int command);
    // The look's value the ribbon keeps with its other workspace settings.
    static void StoreApplicationLook(int command);
};
