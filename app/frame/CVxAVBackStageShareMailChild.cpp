#include "CVxAVBackStageShareMailChild.h"

#include <wx/button.h>
#include <wx/stattext.h>

#include "CVxAVBackStageCommands.h"
#include "model/ModuleState.h"

namespace {

constexpr int kDescriptionText = 57675;

}  // namespace

CVxAVBackStageShareMailChild::CVxAVBackStageShareMailChild(wxWindow* parent) : CVxAVBackStageChild(parent, L"Email")
{
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    auto* send = new wxButton(this, kSendId, L"Send\nEmail", wxDefaultPosition, wxSize(100, 90));
    row->Add(send, 0, wxRIGHT, 20);
    auto* description = new wxStaticText(this, kDescriptionId, vx::fw::ModuleState::String(kDescriptionText));
    description->Wrap(260);
    row->Add(description, 1, wxALIGN_CENTER_VERTICAL);
    Column().Add(row, 0, wxEXPAND);
    send->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Send(); });
}

void CVxAVBackStageShareMailChild::Send()
{
    CVxAVBackStageCommands::CloseView();
    CVxAVBackStageCommands::PostMainCommand(kEmailCommand);
}
