// The dialogs of the running workflow, shared by the user-interface thread and the request
// threads: both read and write them only while holding the lock.
#pragma once

#include <mutex>

#include "CloudWorkflowWindow.h"

struct CloudWorkflowDialogs {
    std::mutex lock;
    CloudWorkflowWindow* upload = nullptr;
    CloudWorkflowWindow* progress = nullptr;
    CloudWorkflowWindow* success = nullptr;
};
