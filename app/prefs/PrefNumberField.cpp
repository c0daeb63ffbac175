/*
 * Ties a text field and a spin button together so that each follows the other. A spin writes its
 * position into the field through SetValue, and text typed or set in the field moves the spin
 * position through StepFrom.
 */
#include "PrefNumberField.h"

#include <algorithm>
#include <cmath>

#include "model/StringFormat.h"

PrefNumberField::PrefNumberField(wxWindow* parent, int fieldId, int spinId, double minimum, double maximum,
                                 int decimals)
    : m_field(new CQzDecimalNumberValidationCtrl(parent, fieldId)),
      m_spin(new wxSpinButton(parent, spinId, wxDefaultPosition, wxDefaultSize, wxSP_VERTICAL | wxSP_ARROW_KEYS)),
      m_sizer(new wxBoxSizer(wxHORIZONTAL))
{
    m_field->SetInterval(minimum, maximum);
    m_field->SetDecimals(decimals);
    m_field->SetMinSize(wxSize(m_field->FromDIP(80), -1));
    SetSpinRange(static_cast<int>(minimum), static_cast<int>(maximum));
    m_sizer->Add(m_field, 0, wxALIGN_CENTER_VERTICAL);
    m_sizer->Add(m_spin, 0, wxALIGN_CENTER_VERTICAL);
    // Both handlers hold this object's address, so it must stay in place while the controls can
    // send events.
    m_spin->Bind(wxEVT_SPIN, &PrefNumberField::OnSpinEvent, this);
    m_field->Bind(wxEVT_TEXT, &PrefNumberField::OnFieldText, this);
}

void PrefNumberField::SetSpinRange(int minimum, int maximum)
{
    m_spin->SetRange(minimum, maximum);
}

void PrefNumberField::SetValue(double value)
{
    // A number the field does not take is shown as plain text, so the user sees what was stored.
    if (!m_field->SetNumber(value)) m_field->SetValue(vx::fw::StringFormat::Format(L"%g", value));
    StepFrom(value);
}

void PrefNumberField::StepFrom(double value)
{
    // With a range of 0 to 100, 12.7 gives 12 and 250 gives 100; clamping before the cast also
    // keeps large values within int.
    const double whole = std::clamp(std::trunc(value), double(m_spin->GetMin()), double(m_spin->GetMax()));
    m_spin->SetValue(static_cast<int>(whole));
}

void PrefNumberField::OnFieldText(wxCommandEvent& event)
{
    event.Skip();
    // The spins step from what the field shows, typed as well as set.
    double typed = 0;
    // Text that is not yet a number, such as a lone minus sign, leaves the spin position alone.
    if (m_field->GetValue().ToDouble(&typed)) StepFrom(typed);
}

void PrefNumberField::Enable(bool enable)
{
    m_field->Enable(enable);
    m_spin->Enable(enable);
}

void PrefNumberField::OnSpinEvent(wxSpinEvent& event)
{
    SetValue(event.GetPosition());
    if (m_onSpin) m_onSpin();
}
