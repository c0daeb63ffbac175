// An edit box for a new name: white space at its ends is removed (with a warning while the
// user types), and a name already taken is refused.
#pragma once

#include <vector>

#include <wx/textctrl.h>

class CQzProfileNameValidationCtrl : public wxTextCtrl {
public:
    CQzProfileNameValidationCtrl(wxWindow* parent, wxWindowID id = wxID_ANY);

    // The box shows its text trimmed as configured.
    virtual void Normalize();
    // The trimmed text is not empty (unless allowed) and not taken (compared exactly).
    virtual bool IsValid() const;
    // Normalize, then IsValid; a refused name shows the error text when there is one.
    bool CheckName();

    void SetShowBalloons(bool showBalloons) { m_showBalloons = showBalloons; }
    void SetAllowEmpty(bool allowEmpty) { m_allowEmpty = allowEmpty; }
    void SetTrim(bool trimLeft, bool trimRight);
    void SetExistingNames(std::vector<wxString> names) { m_existingNames = std::move(names); }
    void SetErrorText(const wxString& errorText) { m_errorText = errorText; }

protected:
    virtual void ShowBalloon(int titleId, int textId);

private:
    void OnTextChanged(wxCommandEvent& event);
    wxString Trimmed(const wxString& text) const;

    bool m_showBalloons = true;
    bool m_allowEmpty = false;
    bool m_trimLeft = true;
    bool m_trimRight = true;
    std::vector<wxString> m_existingNames;
    wxString m_errorText;
    wxString m_workText;
};
