/*
 * Builds the Email row, with its description taken from the program's strings, and ties the button
 * to the mail command for both its action and its enabled state.
 */
#include "CVxAVBackStageShareMailChild.h"

#include "CVxAVBackstageCommands.h"
#include "ProgramStringIds.h"
#include "model/ModuleState.h"
#include "ProgramCommandIds.h"

namespace {

constexpr int kSendPicture = 798;
constexpr int kDescriptionPicture = 804;

}  // namespace

CVxAVBackStageShareMailChild::CVxAVBackStageShareMailChild(wxWindow* parent) : CVxAVBackstageChild(parent, L"Email")
{
    wxButton& send = AddActionRow(kSendId, L"Send\nEmail", kSendPicture, kDescriptionId,
                                  vx::fw::ModuleState::String(ProgramStringIds::kShareByMailDescription), kDescriptionPicture);
    // The handler captures the page, which is safe for as long as the button is its child and goes
    // with it.
    send.Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Send(); });
    // Grey, as the command is, without the plug-in that sends mail or without a document.
    send.Bind(wxEVT_UPDATE_UI,
              [](wxUpdateUIEvent& event) { event.Enable(CVxAVBackstageCommands::IsMainCommandEnabled(ProgramCommandIds::kEmail)); });
}

void CVxAVBackStageShareMailChild::Send()
{
    // The view is closed first, so that the command is posted with the backstage already left.
    CVxAVBackstageCommands::CloseView();
    CVxAVBackstageCommands::PostMainCommand(ProgramCommandIds::kEmail);
}
