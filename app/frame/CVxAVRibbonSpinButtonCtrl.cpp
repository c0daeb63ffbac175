/*
 * Does the arithmetic of a spin control: whole positions for a range, one step of a value, and its
 * text. SetRange fixes the count that PositionOf scales by.
 */
#include "CVxAVRibbonSpinButtonCtrl.h"

#include <algorithm>
#include <cmath>
#include <cwchar>

void CVxAVRibbonSpinButtonCtrl::SetRange(double minimum, double maximum, double step)
{
    m_minimum = minimum;
    m_maximum = maximum;
    m_step = step;
    if (step == 0) return;
    // 0 to 10 by 0.25 gives 40 positions. The cap is tested before the cast, since a huge quotient
    // would not fit.
    const double quotient = std::fabs((maximum - minimum) / step);
    m_positions = quotient >= kMaxPositions ? kMaxPositions : static_cast<unsigned>(quotient);
}

int CVxAVRibbonSpinButtonCtrl::PositionOf(double value) const
{
    if (m_minimum == m_maximum) return 0;
    if (value < m_minimum) return 0;
    if (value > m_maximum) return static_cast<int>(m_positions);
    // With those 40 positions, 2.6 gives 10.4 + 0.5, cut to 10.
    return static_cast<int>((value - m_minimum) / (m_maximum - m_minimum) * m_positions + 0.5);
}

double CVxAVRibbonSpinButtonCtrl::Step(double value, int delta) const
{
    double v = value + delta * m_step;
    const auto tolerance = [](double m) { return std::max(1e-9, std::fabs(m * 1e-9)); };
    // Only the bound ahead is checked.
    if (delta < 0) {
        if (m_minimum - v > tolerance(std::max(v, m_minimum))) v = m_minimum;
    } else if (v - m_maximum > tolerance(std::max(v, m_maximum))) {
        v = m_maximum;
    }
    return v;
}

std::wstring CVxAVRibbonSpinButtonCtrl::FormatValue(double value, int decimalPlaces)
{
    wchar_t text[64];
    std::swprintf(text, std::size(text), L"%.*f", std::clamp(decimalPlaces, 0, 20), value);
    return text;
}
