// The "Velox Cloud" page under Share in the backstage view: Share, Request signature and
// Collaborate.
#pragma once

#include "CVxBSVeloxCloudChild.h"

class CVxBSShareVeloxCloudChild : public CVxBSVeloxCloudChild {
public:
    static constexpr int kShareId = 1159;
    static constexpr int kRequestSignatureId = 1162;
    static constexpr int kCollaborateId = 1163;

    explicit CVxBSShareVeloxCloudChild(wxWindow* parent);
};
