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
        // Controls made straight into the shown host would keep the size of the desktop's font: GTK
        // applies a font given to a realized control later, and they would never be measured
        // again. Made under the main window and moved in, as the program's own pages are, they are
        // realized anew with their fonts, and the next layout pass sizes them to their texts.
        wxWindow* content = std::exchange(m_makeContent, nullptr)(wxGetTopLevelParent(this));
        content->Reparent(this);
        content->Show();
        GetSizer()->Add(content, 1, wxEXPAND);
        Layout();
    }
    return wxPanel::Show(show);
}
