// A page of a tab dialog: a child of the dialog that CQzTabCtrl shows while its tab is chosen.
// Every page answers Validate itself; the base refuses.
#pragma once

#include <wx/panel.h>

class CQzTabPanel : public wxPanel {
public:
    explicit CQzTabPanel(wxWindow* dialog) : wxPanel(dialog) {}

    bool Validate() override { return false; }
    virtual void Apply() {}
    virtual void Notify(int value) {}
};
