// A page window of the backstage hosts: made on first use under the main window, hidden,
// and borrowed by a host while it shows. It holds its title over a column of content.
#pragma once

#include <string>

#include <wx/button.h>
#include <wx/panel.h>
#include <wx/sizer.h>

class CVxAVBackStageChild : public wxPanel {
public:
    CVxAVBackStageChild(wxWindow* parent, const std::wstring& title);

protected:
    wxBoxSizer& Column() { return *m_column; }
    void AddSubtitle(const std::wstring& text);
    // A large button with its description beside it.
    wxButton& AddActionRow(int buttonId, const std::wstring& label, int descriptionId, const std::wstring& description);

private:
    wxBoxSizer* m_column;
};
