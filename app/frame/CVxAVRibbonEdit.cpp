/*
 * Keeps the number as the box's text: SetValue formats it, GetValue parses it back, and OnSpin
 * passes it through the spin object, which holds range and step. OnSpin does nothing until
 * SetRange has accepted a range.
 */
#include "CVxAVRibbonEdit.h"

#include <algorithm>
#include <cwchar>

CVxAVRibbonEdit::CVxAVRibbonEdit(std::uint32_t id, int width, const std::wstring& label, int smallImage)
    : RibbonCloneable(id, width, label, smallImage)
{
}

void CVxAVRibbonEdit::SetValue(double value)
{
    SetEditText(CVxAVRibbonSpinButtonCtrl::FormatValue(value, m_decimalPlaces));
}

double CVxAVRibbonEdit::GetValue() const
{
    // Parsing stops at the first character that does not fit, so "12 pt" gives 12.
    return std::wcstod(GetEditText().c_str(), nullptr);
}

void CVxAVRibbonEdit::SetRange(double minimum, double maximum, double step)
{
    // The negated test also refuses a NaN bound.
    if (!(minimum < maximum)) return;
    m_numeric = 1;
    m_spin.SetRange(minimum, maximum, step);
    // The arrows show as soon as the box is numeric.
    EnableSpinButtons(0, std::max(1, static_cast<int>(m_spin.GetPositionCount())));
}

void CVxAVRibbonEdit::SetDecimalPlaces(int count)
{
    // The count is held twice: SetValue formats with this one, OnSpin with the spin object's, so
    // both must change together.
    m_decimalPlaces = count;
    m_spin.SetDecimalPlaces(count);
}

void CVxAVRibbonEdit::SetStep(double step)
{
    m_spin.SetStep(step);
}

bool CVxAVRibbonEdit::FilterChar(wchar_t c) const
{
    return m_validChars.empty() || m_validChars.find(c) != std::wstring::npos;
}

void CVxAVRibbonEdit::OnSpin(int delta)
{
    if (!m_numeric) return;
    SetEditText(m_spin.Format(m_spin.Step(GetValue(), delta)));
    NotifyCommand();
}

void CVxAVRibbonEdit::OnEditKillFocus(const std::wstring& text)
{
    // Compared before the base call, which may change the stored text.
    const bool typed = text != GetEditText();
    RibbonEdit::OnEditKillFocus(text);
    if (typed && IsInStatusBar()) NotifyCommand();
}

void CVxAVRibbonEdit::CopyFrom(const vx::ribbon::RibbonElement& source)
{
    RibbonEdit::CopyFrom(source);
    const auto* edit = dynamic_cast<const CVxAVRibbonEdit*>(&source);
    if (!edit) return;
    m_decimalPlaces = edit->m_decimalPlaces;
    m_numeric = edit->m_numeric;
    m_validChars = edit->m_validChars;
    m_spin = edit->m_spin;
}
