// Length units of placed sizes and of the dialogs' unit fields, with their labels.
#pragma once

#include <string>

enum QzUnit : int {
    kQzUnitMillimetre = 0,
    kQzUnitCentimetre = 1,
    kQzUnitPoint = 2,
    kQzUnitInch = 3,
};

// 1 cm = 10 mm, 1 in = 25.4 mm = 72 pt; an unknown unit on either side leaves the value as it is.
double ConvertUnit(int from, double value, int to);
// Empty for an unknown unit.
std::wstring GetUnitLabel(int unit);
