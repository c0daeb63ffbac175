#include "CVxAVBackStageShareMailChild.h"

#include "CVxAVBackStageCommands.h"
#include "model/ModuleState.h"

namespace {

constexpr int kDescriptionText = 57675;

}  // namespace

CVxAVBackStageShareMailChild::CVxAVBackStageShareMailChild(wxWindow* parent) : CVxAVBackStageChild(parent, L"Email")
{
    AddActionRow(kSendId, L"Send\nEmail", kDescriptionId, vx::fw::ModuleState::String(kDescriptionText))
        .Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Send(); });
}

void CVxAVBackStageShareMailChild::Send()
{
    CVxAVBackStageCommands::CloseView();
    CVxAVBackStageCommands::PostMainCommand(kEmailCommand);
}
