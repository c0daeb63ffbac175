// The base of the log-in and sign-up dialogs: the header band, a message strip across the top
// that shows the service's refusals and the dialog's own checks, and the switch to the other
// dialog (result 3).
#pragma once

#include <wx/panel.h>
#include <wx/stattext.h>

#include "GUI/CQzDialog.h"

class CAccountDialog : public CQzDialog {
public:
    // Ends the dialog so that the log-in loop shows the other one.
    static constexpr int kSwitchDialog = 3;

    CAccountDialog(wxWindow* parent, int titleId, int descriptionId, int stripId);

    // Three blanks and the text in the message strip, which becomes visible.
    void ShowMessage(const std::wstring& text);
    void HideMessage();
    const std::wstring& ShownMessage() const { return m_shown; }
    wxWindow* MessageStrip() const { return m_strip; }

protected:
    // The strip's colour for the text it shows now.
    virtual wxColour StripColour() const;
    // The column the derived dialog adds its controls to, below the strip.
    wxSizer* Column() const { return m_column; }
    // Lays the dialog out again once its controls are in.
    void Finish(wxSizer* buttons);

private:
    wxPanel* m_strip;
    wxStaticText* m_stripText;
    wxSizer* m_column;
    std::wstring m_shown;
};
