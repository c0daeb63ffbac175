/*
 * Keeps a name typed by the user trimmed and checks it against the names already taken. While
 * typing, OnTextChanged strips leading blanks at once and warns with balloons; CheckName is the
 * final test, which trims the box, validates and shows the error text. Both go through the same
 * trim settings and the same list of existing names.
 */
#include "CQzProfileNameValidationCtrl.h"

#include <algorithm>

#include "CommonStringIds.h"
#include "QzHostServices.h"
#include "QzWarningBalloon.h"

namespace {

bool IsSpace(wxUniChar c) { return wxIsspace(c); }

}  // namespace

CQzProfileNameValidationCtrl::CQzProfileNameValidationCtrl(wxWindow* parent, wxWindowID id) : wxTextCtrl(parent, id)
{
    Bind(wxEVT_TEXT, &CQzProfileNameValidationCtrl::OnTextChanged, this);
}

void CQzProfileNameValidationCtrl::ShowBalloon(int titleId, int textId) { QzShowWarningBalloon(this, titleId, textId); }

void CQzProfileNameValidationCtrl::SetTrim(bool trimLeft, bool trimRight)
{
    m_trimLeft = trimLeft;
    m_trimRight = trimRight;
}

wxString CQzProfileNameValidationCtrl::Trimmed(const wxString& text) const
{
    wxString trimmed = text;
    // wxString::Trim(false) works on the left end and Trim(true) on the right.
    if (m_trimLeft) trimmed.Trim(false);
    if (m_trimRight) trimmed.Trim(true);
    return trimmed;
}

void CQzProfileNameValidationCtrl::Normalize()
{
    const wxString trimmed = Trimmed(GetValue());
    // ChangeValue sends no text event, so normalising does not run OnTextChanged or raise a
    // balloon. Text that is already trimmed is left untouched.
    if (trimmed != GetValue()) ChangeValue(trimmed);
}

bool CQzProfileNameValidationCtrl::IsValid() const
{
    const wxString name = Trimmed(GetValue());
    if (name.empty() && !m_allowEmpty) return false;
    return std::find(m_existingNames.begin(), m_existingNames.end(), name) == m_existingNames.end();
}

bool CQzProfileNameValidationCtrl::CheckName()
{
    // Trimming comes first so that the box shows exactly the name that was judged.
    Normalize();
    const bool valid = IsValid();
    if (!valid && !m_errorText.empty()) QzAlertNote(m_errorText.ToStdWstring());
    return valid;
}

void CQzProfileNameValidationCtrl::OnTextChanged(wxCommandEvent& event)
{
    const wxString text = GetValue();
    // m_workText holds the text handled last; an event that brings the same text again is dropped,
    // so its balloon is not repeated.
    if (text == m_workText) return;
    m_workText = text;
    if (m_trimLeft && !text.empty() && IsSpace(text[0])) {
        // Setting the text announces the trimmed name as a change of its own.
        SetValue(wxString(text).Trim(false));
        if (m_showBalloons) ShowBalloon(CommonStringIds::kInvalidCharacter, CommonStringIds::kLeadingBlanksRemoved);
        m_workText = GetValue();
        return;
    }
    if (m_trimRight && !text.empty() && IsSpace(text.Last()) && m_showBalloons) {
        ShowBalloon(CommonStringIds::kInvalidCharacter, CommonStringIds::kTrailingBlanksRemoved);
        m_workText = GetValue();
        return;
    }
    const wxString name = Trimmed(text);
    if (m_showBalloons && std::find(m_existingNames.begin(), m_existingNames.end(), name) != m_existingNames.end())
        ShowBalloon(CommonStringIds::kNameInUse, CommonStringIds::kChooseUniqueName);
    // Skip lets the handlers after this one, such as the owner's, see the change too.
    event.Skip();
    m_workText = GetValue();
}
