// The values several preference pages show and change in the Preferences dialog; read once
// when the dialog opens and written by the pages that show them.
#pragma once

#include "Utilities/QzUnit.h"

struct PrefSharedValues {
    int defaultUnits = kQzUnitInch;
    bool snapToGrid = false;
    bool typeTextAlignmentTool = true;
    // The PDF-to-Word layout chosen on the page layout page (2: exact layout).
    int wordLayout = 0;
};
