// A number field of a preference page with its spin buttons: the field checks its interval
// (with the common library's messages) when the page applies; the spins step its whole part.
#pragma once

#include <functional>

#include <wx/sizer.h>
#include <wx/spinbutt.h>

#include "GUI/CQzDecimalNumberValidationCtrl.h"

class PrefNumberField {
public:
    PrefNumberField(wxWindow* parent, int fieldId, int spinId, double minimum, double maximum, int decimals);

    // The spins' own range, where it differs from the field's interval.
    void SetSpinRange(int minimum, int maximum);
    // Runs after a spin changed the value.
    void OnSpin(std::function<void()> handler) { m_onSpin = std::move(handler); }

    // Shows the value (also one outside the interval, which Validate then refuses).
    void SetValue(double value);
    double GetValue() const { return m_field->GetNumber(); }
    bool Validate() { return m_field->ValidateText(); }
    void Enable(bool enable);

    CQzDecimalNumberValidationCtrl* Field() const { return m_field; }
    wxSpinButton* Spin() const { return m_spin; }
    wxSizer* Sizer() const { return m_sizer; }

private:
    // The spins' position nearest to the value, so that they step from it.
    void StepFrom(double value);
    void OnSpinEvent(wxSpinEvent& event);
    void OnFieldText(wxCommandEvent& event);

    CQzDecimalNumberValidationCtrl* m_field;
    wxSpinButton* m_spin;
    wxBoxSizer* m_sizer;
    std::function<void()> m_onSpin;
};
