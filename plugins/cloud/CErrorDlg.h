// The message of a failed cloud request, dressed for the workflow that was running.
#pragma once

#include <string>

#include "CloudWorkflowDialog.h"

class CErrorDlg : public CloudWorkflowDialog {
public:
    static constexpr int kBodyId = 1145;

    CErrorDlg(wxWindow* parent, CloudWorkflowKind kind, const std::wstring& message);
};
