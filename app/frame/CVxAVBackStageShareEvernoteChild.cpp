/*
 * Builds the send button with its description; a click closes the backstage view and then posts
 * the send command.
 */
#include "CVxAVBackStageShareEvernoteChild.h"

#include "CVxAVBackStageCommands.h"
#include "CVxAVFrameCommands.h"

CVxAVBackStageShareEvernoteChild::CVxAVBackStageShareEvernoteChild(wxWindow* parent)
    : CVxAVBackStageChild(parent, L"Evernote")
{
    wxButton& send = AddActionRow(kSendId, L"Send to\nEvernote", kDescriptionId,
                                  L"Send a copy of this PDF document to your Evernote account.");
    send.Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Send(); });
    // Asked again at each update event, so the button follows the state without the page being
    // told.
    send.Bind(wxEVT_UPDATE_UI, [](wxUpdateUIEvent& event) { event.Enable(CVxAVFrameCommands::CanSendToEvernote()); });
}

void CVxAVBackStageShareEvernoteChild::Send()
{
    CVxAVBackStageCommands::CloseView();
    CVxAVBackStageCommands::PostMainCommand(kSendToEvernoteCommand);
}
