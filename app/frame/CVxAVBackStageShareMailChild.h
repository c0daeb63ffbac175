// The Share page's Email: one button that closes the backstage view and sends the front document
// as an e-mail attachment.
#pragma once

#include "CVxAVBackstageChild.h"

class CVxAVBackStageShareMailChild : public CVxAVBackstageChild {
public:
    enum ControlId { kSendId = 1487, kDescriptionId = 1486 };

    explicit CVxAVBackStageShareMailChild(wxWindow* parent);
    void Send();
};
