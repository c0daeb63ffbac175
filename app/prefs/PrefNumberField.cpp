#include "PrefNumberField.h"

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
    m_spin->Bind(wxEVT_SPIN, &PrefNumberField::OnSpinEvent, this);
}

void PrefNumberField::SetSpinRange(int minimum, int maximum)
{
    m_spin->SetRange(minimum, maximum);
}

void PrefNumberField::SetValue(double value)
{
    if (!m_field->SetNumber(value)) m_field->SetValue(vx::fw::StringFormat::Format(L"%g", value));
    const double whole = std::trunc(value);
    if (whole >= m_spin->GetMin() && whole <= m_spin->GetMax()) m_spin->SetValue(static_cast<int>(whole));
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
