// Drives modal dialogs from a test: steps run from the event loop, so inside the dialogs' own
// loops, each until it says it is done; a step never done fails the test and ends the modal
// dialogs, so nothing waits forever.
#pragma once

#include <wx/dialog.h>
#include <wx/timer.h>
#include <wx/toplevel.h>

#include <functional>
#include <vector>

class ModalSteps : public wxTimer {
public:
    // mostTicks: how long each step, and a dialog left open after the last one, may take.
    explicit ModalSteps(std::vector<std::function<bool()>> steps, int mostTicks = 750);
    bool Done() const { return m_next == m_steps.size(); }
    void Notify() override;

    // The shown dialog of that class, or null.
    template <class Dialog>
    static Dialog* Shown()
    {
        for (wxWindow* window : wxTopLevelWindows)
            if (auto* dialog = dynamic_cast<Dialog*>(window); dialog && dialog->IsShown()) return dialog;
        return nullptr;
    }

private:
    static bool AnyModalDialog();
    static void EndModalDialogs();

    std::vector<std::function<bool()>> m_steps;
    size_t m_next = 0;
    int m_ticks = 0;
    int m_mostTicks;
    bool m_gaveUp = false;
};
