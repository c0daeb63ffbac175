/*
 * Keeps a number and a validity flag in step with the text of an edit box. A new text runs
 * ReadText, which updates both; CheckText later tests the flag, then the interval, and
 * ValidateText adds rounding. ChangeValue sends no text event, so code here that sets the text
 * must itself call ReadText or update m_lastText, which OnTextChanged compares against.
 */
#include "CQzDecimalNumberValidationCtrl.h"

#include <cmath>
#include <cwchar>

#include "CommonStringIds.h"
#include "QzHostServices.h"
#include "QzWarningBalloon.h"
#include "Utilities/QzModuleStrings.h"
#include "model/StringFormat.h"

namespace {

// The search goes on behind the inserted text, so a replacement that contains the searched text
// cannot loop forever.
std::wstring ReplaceAll(std::wstring text, const std::wstring& from, const std::wstring& to)
{
    for (size_t at = text.find(from); at != std::wstring::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// 2.125 to two places becomes 212.5, then 213, then 2.13; -2.125 gives -2.13.
double RoundHalfAwayFromZero(double value, int decimals)
{
    const double factor = std::pow(10.0, decimals);
    return std::round(value * factor) / factor;
}

}  // namespace

CQzDecimalNumberValidationCtrl::CQzDecimalNumberValidationCtrl(wxWindow* parent, wxWindowID id)
    : wxTextCtrl(parent, id)
{
    Bind(wxEVT_TEXT, &CQzDecimalNumberValidationCtrl::OnTextChanged, this);
}

void CQzDecimalNumberValidationCtrl::ShowBalloon(int titleId, int textId) { QzShowWarningBalloon(this, titleId, textId); }

void CQzDecimalNumberValidationCtrl::SetInterval(double minimum, double maximum)
{
    // An empty or reversed interval leaves the old one in force.
    if (minimum < maximum) {
        m_minimum = minimum;
        m_maximum = maximum;
    } else {
        QzAlertNote(QzLoadString(CommonStringIds::kMaxBelowMin));
    }
}

bool CQzDecimalNumberValidationCtrl::SetNumber(double value)
{
    if (value < m_minimum || value > m_maximum) return false;
    m_value = value;
    ChangeValue(vx::fw::StringFormat::Format(L"%g", value));
    ReadText();
    return true;
}

void CQzDecimalNumberValidationCtrl::OnTextChanged(wxCommandEvent& event)
{
    // The owner hears of a change only when the text is new.
    if (GetValue() == m_lastText) return;
    ReadText();
    event.Skip();
}

void CQzDecimalNumberValidationCtrl::ReadText()
{
    // A lone minus sign may begin a number, so it leaves number and validity as they were.
    const std::wstring text = GetValue().ToStdWstring();
    if (text.empty()) {
        m_value = 0;
        m_valid = m_emptyIsValid;
    } else if (text != L"-") {
        wchar_t* end = nullptr;
        const double number = std::wcstod(text.c_str(), &end);
        // Text left over after the number makes it invalid: "12a" stops at "a".
        if (*end) {
            m_valid = false;
            if (m_showBalloons) {
                ShowBalloon(CommonStringIds::kUnacceptableCharacter, CommonStringIds::kNumberOnly);
                // The shortened text is read by a nested ReadText, which also sets m_lastText,
                // hence the return.
                if (!m_keepInvalidText) return DropLastCharacter();
            }
        } else {
            const size_t point = text.find(L'.');
            // "1.234" has 5 - 1 - 1 = 3 places, over a limit of 2.
            if (point != std::wstring::npos && point > 0 && text.size() - point - 1 > static_cast<size_t>(m_decimals) &&
                m_showBalloons) {
                ShowBalloon(CommonStringIds::kUnacceptableCharacter, CommonStringIds::kTooManyDecimals);
                if (!m_keepInvalidText) return DropLastCharacter();
            }
            // With whole numbers only, 2.0 passes and 2.5 does not; the number is stored either
            // way.
            m_valid = !m_wholeOnly || std::trunc(number) == number;
            m_value = number;
        }
    }
    m_lastText = GetValue();
}

// The box then holds a new text, read like any other.
void CQzDecimalNumberValidationCtrl::DropLastCharacter()
{
    // Each pass shortens the text by one, so the rounds end: "12ab" goes to "12a", then to "12".
    const wxString text = GetValue();
    ChangeValue(text.Left(text.length() - 1));
    SetInsertionPointEnd();
    ReadText();
}

void CQzDecimalNumberValidationCtrl::Refuse(const std::wstring& message)
{
    QzAlertNote(message);
    SetFocus();
    SelectAll();
    ShowPosition(0);
}

bool CQzDecimalNumberValidationCtrl::ValidateText()
{
    if (!CheckText()) return false;
    m_value = RoundHalfAwayFromZero(m_value, kAcceptedDecimals);
    ChangeValue(vx::fw::StringFormat::Format(L"%g", m_value));
    m_lastText = GetValue();
    return true;
}

bool CQzDecimalNumberValidationCtrl::CheckText()
{
    if (!m_valid) {
        Refuse(vx::fw::StringFormat::Format(QzLoadString(CommonStringIds::kNumberNotValid).c_str(),
                                            GetValue().ToStdWstring().c_str()));
        return false;
    }
    if (m_value < m_minimum || m_value > m_maximum) {
        // Two decimals give "%.2f", which takes the place of <FORMAT> in the message before the
        // numbers are filled in.
        const std::wstring format = vx::fw::StringFormat::Format(L"%%.%df", m_decimals);
        // DBL_MAX, the default, means no upper limit, so that message is given only the number.
        if (m_maximum != DBL_MAX)
            Refuse(vx::fw::StringFormat::Format(
                ReplaceAll(QzLoadString(CommonStringIds::kNumberOutOfInterval), L"<FORMAT>", format).c_str(), m_value,
                m_minimum, m_maximum));
        else
            Refuse(vx::fw::StringFormat::Format(
                ReplaceAll(QzLoadString(CommonStringIds::kNumberOutOfScope), L"<FORMAT>", format).c_str(), m_value));
        return false;
    }
    return true;
}
