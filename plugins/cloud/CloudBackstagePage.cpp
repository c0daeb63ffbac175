#include "CloudBackstagePage.h"

#include <wx/sizer.h>

#include <utility>

CloudBackstagePage::CloudBackstagePage(wxWindow* parent, MakeContent makeContent)
    : wxPanel(parent, wxID_ANY), m_makeContent(makeContent)
{
    Hide();
    SetSizer(new wxBoxSizer(wxVERTICAL));
}

bool CloudBackstagePage::Show(bool show)
{
    if (show && m_makeContent) {
        wxWindow* content = std::exchange(m_makeContent, nullptr)(this);
        content->Show();
        GetSizer()->Add(content, 1, wxEXPAND);
        Layout();
    }
    return wxPanel::Show(show);
}
