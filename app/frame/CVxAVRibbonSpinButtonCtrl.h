// The spin buttons of a numeric edit box: its range, step and decimal places, the positions
// between minimum and maximum (at most 32767), and what one arrow click makes of a value.
#pragma once

#include <string>

class CVxAVRibbonSpinButtonCtrl {
public:
    static constexpr unsigned kMaxPositions = 32767;

    // A step of 0 keeps the values but gives no positions.
    void SetRange(double minimum, double maximum, double step);
    void SetStep(double step) { m_step = step; }
    void SetDecimalPlaces(int count) { m_decimalPlaces = count; }
    unsigned GetPositionCount() const { return m_positions; }
    bool HasRange() const { return m_positions > 0; }
    int PositionOf(double value) const;
    // The value after one click (+1 up, -1 down) held to the range, with a tolerance of one
    // part in a billion so rounding does not snap a value to the bound.
    double Step(double value, int delta) const;
    std::wstring Format(double value) const { return FormatValue(value, m_decimalPlaces); }

    // The fixed-point text of a value with that many decimals.
    static std::wstring FormatValue(double value, int decimalPlaces);

private:
    double m_minimum = 0.0;
    double m_maximum = 0.0;
    double m_step = 0.0;
    unsigned m_positions = 0;
    int m_decimalPlaces = 0;
};
