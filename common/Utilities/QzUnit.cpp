#include "QzUnit.h"

#include "CommonStringIds.h"
#include "QzModuleStrings.h"

namespace {
// Millimetres per unit, by unit number.
constexpr double kMillimetres[] = {1.0, 10.0, 25.4 / 72.0, 25.4};
constexpr int kLabelIds[] = {CommonStringIds::kUnitMillimetres, CommonStringIds::kUnitCentimetres,
                             CommonStringIds::kUnitPoints, CommonStringIds::kUnitInches};

bool IsKnown(int unit) { return unit >= kQzUnitMillimetre && unit <= kQzUnitInch; }
}  // namespace

double ConvertUnit(int from, double value, int to)
{
    if (from == to || !IsKnown(from) || !IsKnown(to)) return value;
    return value * kMillimetres[from] / kMillimetres[to];
}

std::wstring GetUnitLabel(int unit) { return IsKnown(unit) ? QzLoadString(kLabelIds[unit]) : std::wstring(); }
