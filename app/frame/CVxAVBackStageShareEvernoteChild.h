// The Share page's Evernote: one button that closes the backstage view and sends the front
// document to Evernote through the Evernote plug-in's table. It is attached only while that table
// is there; the button is enabled while the table says Evernote's tool is available and a
// document is open.
#pragma once

#include "CVxAVBackStageChild.h"

class CVxAVBackStageShareEvernoteChild : public CVxAVBackStageChild {
public:
    enum ControlId { kSendId = 1488, kDescriptionId = 1489 };
    static constexpr int kSendToEvernoteCommand = 119;

    explicit CVxAVBackStageShareEvernoteChild(wxWindow* parent);
    void Send();
};
