#include "CVxAVAlert.h"

#include <wx/utils.h>

#include <string>

#include "HostApplication.h"
#include "TypedHostEntry.h"
#include "Utilities/CASText2CT.h"
#include "model/ModuleState.h"
#include "tables/ZevaDoriEntries.h"
#include "ui/MessageBox.h"

namespace {

constexpr int kProductNameString = 0xE000;

// A note: the information icon, one OK button, a beep before it opens.
void AVAlertNoteW_Internal(ASText message)
{
    const CASText2CT text(message);
    wxBell();
    vx::fw::MessageBox::Show(reinterpret_cast<wxWindow*>(TheHostApplication().mainWindow),
                             text.Get() ? text.Get() : L"", vx::fw::ModuleState::String(kProductNameString),
                             vx::fw::MessageBox::Ok | vx::fw::MessageBox::IconInformation);
}

}  // namespace

void InstallAlertEntries()
{
    VX_SET_TYPED_ENTRY(ZevaDoriEntries(), AVAlertNoteW_Internal);
}
