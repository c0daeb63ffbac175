// Measurement units of the dialogs, with their labels and conversions.
#pragma once

#include <string>

enum QzUnit : unsigned {
    kQzUnitMillimetres = 0,
    kQzUnitCentimetres = 1,
    kQzUnitPoints = 2,
    kQzUnitInches = 3,
};

// Empty for an unknown unit.
std::wstring GetUnitLabel(QzUnit unit);
// An unknown unit on either side leaves the value unchanged.
double ConvertUnit(QzUnit from, double value, QzUnit to);
