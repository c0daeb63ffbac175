#include "QzUnit.h"

#include "Utilities/QzModuleStrings.h"

namespace {

constexpr int kLabelIds[] = {18144, 18147, 18148, 18149};
// Units per inch: every pair converts as value x (to per inch) / (from per inch).
constexpr double kPerInch[] = {25.4, 2.54, 72.0, 1.0};

bool IsKnown(QzUnit unit) { return unit <= kQzUnitInches; }

}  // namespace

std::wstring GetUnitLabel(QzUnit unit)
{
    return IsKnown(unit) ? QzLoadString(kLabelIds[unit]) : std::wstring();
}

double ConvertUnit(QzUnit from, double value, QzUnit to)
{
    if (from == to || !IsKnown(from) || !IsKnown(to)) return value;
    return value * kPerInch[to] / kPerInch[from];
}
