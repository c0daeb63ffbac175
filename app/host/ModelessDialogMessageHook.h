// While modeless dialogs are registered: offers key presses inside them to keyboard
// navigation (Tab, Escape, Enter) before the window sees them.
#pragma once

#include <wx/eventfilter.h>

class CVxAVModelessDialogs;

class ModelessDialogMessageHook : public wxEventFilter {
public:
    explicit ModelessDialogMessageHook(const CVxAVModelessDialogs& dialogs);
    ~ModelessDialogMessageHook() override;

    int FilterEvent(wxEvent& event) override;

private:
    const CVxAVModelessDialogs& m_dialogs;
};
