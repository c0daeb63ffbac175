// An edit box for a decimal number within an interval. While the user types it reads the
// number, warns (balloons) about characters that are not part of a number and about too many
// decimal places, and may take the offending keystroke back; ValidateText tells the user what
// is wrong before the owning dialog accepts its input.
#pragma once

#include <cfloat>

#include <wx/textctrl.h>

class CQzDecimalNumberValidationCtrl : public wxTextCtrl {
public:
    // An accepted number keeps this many places, whatever the box allows while typing.
    static constexpr int kAcceptedDecimals = 2;

    CQzDecimalNumberValidationCtrl(wxWindow* parent, wxWindowID id = wxID_ANY);

    // Refused (with a message) unless minimum < maximum.
    void SetInterval(double minimum, double maximum);
    double GetNumber() const { return m_value; }
    // Refused outside the interval; otherwise the box shows the number.
    bool SetNumber(double value);
    // CheckText, then the number rounded to the accepted places and shown so.
    bool ValidateText();
    // Says what is wrong when the text is not a number in the interval (the focus goes to the
    // box); the number stays as typed.
    bool CheckText();

    bool IsNumberValid() const { return m_valid; }
    void SetEmptyIsValid(bool emptyIsValid) { m_emptyIsValid = emptyIsValid; }
    void SetShowBalloons(bool showBalloons) { m_showBalloons = showBalloons; }
    void SetKeepInvalidText(bool keepInvalidText) { m_keepInvalidText = keepInvalidText; }
    void SetDecimals(int decimals) { m_decimals = decimals; }
    // A number with a fractional part is then no number.
    void SetWholeNumbersOnly(bool wholeOnly) { m_wholeOnly = wholeOnly; }

protected:
    virtual void ShowBalloon(int titleId, int textId);

private:
    void OnTextChanged(wxCommandEvent& event);
    void ReadText();
    void DropLastCharacter();
    void Refuse(const std::wstring& message);

    double m_value = 0;
    double m_minimum = -DBL_MAX;
    double m_maximum = DBL_MAX;
    wxString m_lastText;
    bool m_valid = false;
    bool m_emptyIsValid = false;
    bool m_showBalloons = false;
    bool m_keepInvalidText = true;
    bool m_wholeOnly = false;
    int m_decimals = 2;
};
