// The texts each workflow kind dresses its dialogs with (ids of the plug-in's string table, 0 for
// none): window title, header title and description, the upload dialog's feature lines and
// body, the success dialog's body, and the header's picture (a cell of the large strip 1005, -1
// for none).
#pragma once

#include <array>

#include "cloud/Common/CloudTypes.h"

struct CloudWorkflowTexts {
    int windowTitle = 0;
    int headerTitle = 0;
    int headerDescription = 0;
    std::array<int, 5> features{};
    int uploadBody = 0;
    int successBody = 0;
    int headerIcon = -1;

    static CloudWorkflowTexts For(CloudWorkflowKind kind);
};
