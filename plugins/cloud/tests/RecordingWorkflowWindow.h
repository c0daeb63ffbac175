// A workflow dialog as the request threads see it, recording what they asked of it.
#pragma once

#include <string>
#include <vector>

#include "cloud/Common/CloudWorkflowWindow.h"

class RecordingWorkflowWindow : public CloudWorkflowWindow {
public:
    explicit RecordingWorkflowWindow(bool shown = true) : m_shown(shown) {}

    bool HasWindow() const override { return m_shown; }
    void PostCommand(int result) override { commands.push_back(result); }
    void SetStatusResult(int workflows) override { statuses.push_back(workflows); }
    void SetResultAddress(const std::wstring& text) override { address = text; }

    std::vector<int> commands;
    std::vector<int> statuses;
    std::wstring address;

private:
    bool m_shown;
};
