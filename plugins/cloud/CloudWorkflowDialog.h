// The base of the workflow dialogs: dressed for the workflow kind (title and header), and
// reachable by request threads as a CloudWorkflowWindow. Whatever a request thread asks is queued
// for the user-interface thread; the dialog leaves the registry before it is destroyed.
#pragma once

#include <atomic>

#include "GUI/CQzDialog.h"
#include "cloud/Common/CloudTypes.h"
#include "CloudWorkflowTexts.h"
#include "cloud/Common/CloudWorkflowWindow.h"

class CloudWorkflowDialog : public CQzDialog, public CloudWorkflowWindow {
public:
    CloudWorkflowDialog(wxWindow* parent, CloudWorkflowKind kind);

    bool HasWindow() const override { return m_onScreen; }
    void PostCommand(int result) override;

    // Before the dialog is published: it will run, so commands posted from then on end its run
    // (they wait in the queue until the run has begun).
    void WillRun() { m_onScreen = true; }
    // Runs the dialog modally; it takes commands until the run ends.
    int RunModal();

protected:
    const CloudWorkflowTexts& Texts() const { return m_texts; }
    CloudWorkflowKind Kind() const { return m_kind; }
    // Puts the header band on once the controls are in.
    void AddHeader();

private:
    CloudWorkflowKind m_kind;
    CloudWorkflowTexts m_texts;
    std::atomic<bool> m_onScreen = false;
};
