#include "QzUnit.h"

#include "CommonStringIds.h"
#include "QzModuleStrings.h"

namespace {
// Each pair of units converts by its own factor (value x multiply / divide), so that a whole
// number of the one unit gives exactly the other's figure (72 pt is 2.54 cm, not 2.5400000000000005).
struct Factor {
    double multiply;
    double divide;
};
constexpr Factor kFactors[4][4] = {
    {{1, 1}, {1, 10}, {72, 25.4}, {1, 25.4}},
    {{10, 1}, {1, 1}, {72, 2.54}, {1, 2.54}},
    {{25.4, 72}, {2.54, 72}, {1, 1}, {1, 72}},
    {{25.4, 1}, {2.54, 1}, {72, 1}, {1, 1}},
};
constexpr int kLabelIds[] = {CommonStringIds::kUnitMillimetres, CommonStringIds::kUnitCentimetres,
                             CommonStringIds::kUnitPoints, CommonStringIds::kUnitInches};

bool IsKnown(int unit) { return unit >= kQzUnitMillimetre && unit <= kQzUnitInch; }
}  // namespace

double ConvertUnit(int from, double value, int to)
{
    if (from == to || !IsKnown(from) || !IsKnown(to)) return value;
    const Factor& factor = kFactors[from][to];
    return value * factor.multiply / factor.divide;
}

std::wstring GetUnitLabel(int unit) { return IsKnown(unit) ? QzLoadString(kLabelIds[unit]) : std::wstring(); }
