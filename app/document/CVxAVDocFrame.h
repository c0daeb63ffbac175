// The tab that holds a document's page view. Its activation tells the program which document
// is in front: FrontDocDidChange and AVDocActivated for the document gaining it, after
// AVDocDeactivated for the one losing it.
#pragma once

#include "ui/DocumentFrame.h"

class CVxAVDocFrame : public vx::fw::DocumentFrame {
public:
    CVxAVDocFrame(wxWindow* parent, vx::fw::Document& document) : DocumentFrame(parent, document) {}

    void OnFrameActivation(bool activating, vx::fw::DocumentFrame* activated,
                           vx::fw::DocumentFrame* deactivated) override;
};
