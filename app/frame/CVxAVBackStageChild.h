// A page window of the backstage hosts: made once at start-up under the main window, hidden,
// and borrowed by a host while it shows. It holds its title over a column of content.
#pragma once

#include <string>

#include <wx/panel.h>
#include <wx/sizer.h>

class CVxAVBackStageChild : public wxPanel {
public:
    CVxAVBackStageChild(wxWindow* parent, const std::wstring& title);

protected:
    wxBoxSizer& Column() { return *m_column; }
    void AddSubtitle(const std::wstring& text);

private:
    wxBoxSizer* m_column;
};
