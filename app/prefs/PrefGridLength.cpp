/*
 * Keeps the points as the reference: Load and Edit set them, while ChangeUnit only derives the
 * shown value, so rounding does not build up.
 */
#include "PrefGridLength.h"

#include "Utilities/QzUnit.h"

void PrefGridLength::Load(double points, int unit)
{
    m_points = points;
    m_unit = unit;
    m_shown = ConvertUnit(kQzUnitPoint, points, unit);
}

void PrefGridLength::Edit(double shown)
{
    m_shown = shown;
    m_points = ConvertUnit(m_unit, shown, kQzUnitPoint);
}

void PrefGridLength::ChangeUnit(int unit)
{
    m_unit = unit;
    m_shown = ConvertUnit(kQzUnitPoint, m_points, unit);
}
