// A workflow dialog as request threads see it. Every call is made with the dialog registry's lock
// held (CloudWorkflowDialogs); a dialog never runs its window functions on the calling thread but
// queues them for the user-interface thread.
#pragma once

#include <string>

class CloudWorkflowWindow {
public:
    virtual ~CloudWorkflowWindow() = default;

    // Whether the dialog is on the screen, so that a command posted to it ends it.
    virtual bool HasWindow() const = 0;
    // Ends the dialog's modal run with the result, on the user-interface thread.
    virtual void PostCommand(int result) = 0;
    // The upload dialog: workflows left (-1 unlimited, 0 none, -3 the status request failed).
    virtual void SetStatusResult(int workflows) {}
    // The success dialog: the address of the result page.
    virtual void SetResultAddress(const std::wstring& address) {}
};
