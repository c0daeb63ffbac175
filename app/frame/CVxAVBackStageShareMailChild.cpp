#include "CVxAVBackStageShareMailChild.h"

#include "CVxAVBackStageCommands.h"
#include "ProgramStringIds.h"
#include "model/ModuleState.h"

CVxAVBackStageShareMailChild::CVxAVBackStageShareMailChild(wxWindow* parent) : CVxAVBackStageChild(parent, L"Email")
{
    AddActionRow(kSendId, L"Send\nEmail", kDescriptionId,
                 vx::fw::ModuleState::String(ProgramStringIds::kShareByMailDescription))
        .Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Send(); });
}

void CVxAVBackStageShareMailChild::Send()
{
    CVxAVBackStageCommands::CloseView();
    CVxAVBackStageCommands::PostMainCommand(kEmailCommand);
}
