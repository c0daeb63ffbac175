// A cloud page of the backstage view as the host gets it: an empty panel that makes its content
// the first time it shows, so loading the plug-in builds neither page until the user opens one.
#pragma once

#include <wx/panel.h>

class CloudBackstagePage : public wxPanel {
public:
    using MakeContent = wxWindow* (*)(wxWindow* parent);

    CloudBackstagePage(wxWindow* parent, MakeContent makeContent);

    bool Show(bool show = true) override;

private:
    MakeContent m_makeContent;
};
