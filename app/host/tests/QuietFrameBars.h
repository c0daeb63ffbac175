// Bars of a main window that show nothing: a test's own bars override only what it watches.
#pragma once

#include "host/HostFrameBars.h"

class QuietFrameBars : public HostFrameBars {
public:
    void UpdateForActiveDoc() override {}
    void UpdatePageEdit(AVDoc) override {}
    void UpdateZoom(AVDoc) override {}
    void UpdateProgressBar(AVDoc) override {}
    CVxASProgressMonitor* GetProgressElement() override { return nullptr; }
    int TextWidth(const std::wstring&) override { return 0; }
    void ShowDocMessage(AVDoc) override {}
    void RemoveDocMessages(AVDoc) override {}
    void UpdateCondition(const char*, AVDoc) override {}
    void SetHighlightFormFields(bool) override {}
    void FrontDocDidChange(AVDoc) override {}
    void ShowPanesForFrontDoc() override {}
    void ActiveToolChanged(AVTool) override {}
};
