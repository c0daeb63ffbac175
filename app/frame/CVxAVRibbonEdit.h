// The program's edit box: a numeric mode with range, step and decimal places whose spin buttons
// step the value, and a set of the characters the user may type or paste (empty: any).
#pragma once

#include "CVxAVRibbonSpinButtonCtrl.h"
#include "ribbon/model/RibbonEdit.h"

class CVxAVRibbonEdit : public vx::ribbon::RibbonCloneable<CVxAVRibbonEdit, vx::ribbon::RibbonEdit> {
public:
    CVxAVRibbonEdit() = default;
    CVxAVRibbonEdit(std::uint32_t id, int width, const std::wstring& label = {}, int smallImage = -1);

    void SetValue(double value);
    // The text as a number; 0 for text that is none.
    double GetValue() const;
    // Nothing unless minimum < maximum; the first valid range makes the box numeric.
    void SetRange(double minimum, double maximum, double step);
    bool IsNumeric() const { return m_numeric != 0; }
    void SetDecimalPlaces(int count);
    void SetStep(double step);
    void SetValidChars(const std::wstring& chars) { m_validChars = chars; }
    const CVxAVRibbonSpinButtonCtrl& GetSpin() const { return m_spin; }

    // A paste goes in whole or not at all (the framework asks FilterChar for every character).
    bool FilterChar(wchar_t c) const override;
    void OnSpin(int delta) override;
    // Leaving a box of the status bar applies what was typed there, as Enter does.
    void OnEditKillFocus(const std::wstring& text) override;
    void CopyFrom(const vx::ribbon::RibbonElement& source) override;

private:
    int m_decimalPlaces = 0;
    int m_numeric = 0;
    std::wstring m_validChars;
    CVxAVRibbonSpinButtonCtrl m_spin;
};
