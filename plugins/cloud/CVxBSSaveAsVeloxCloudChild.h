// The "Velox Cloud" page under Save As in the backstage view: one Save button.
#pragma once

#include "CVxBSVeloxCloudChild.h"

class CVxBSSaveAsVeloxCloudChild : public CVxBSVeloxCloudChild {
public:
    static constexpr int kSaveId = 1156;

    explicit CVxBSSaveAsVeloxCloudChild(wxWindow* parent);
};
