/*
 * Reaches the main frame through the host's window handle and treats the scheme commands as
 * consecutive ids, so index 2 is kColorSchemeWhite + 2.
 */
#include "PrefMainWindow.h"

#include "host/ColorSchemeSetting.h"
#include "host/HostApplication.h"
#include "ribbon/view/RibbonBarWindow.h"
#include "ui/MainFrame.h"
#include "ProgramCommandIds.h"

namespace {

vx::fw::MainFrame* Frame()
{
    // Gives null when the window is not a MainFrame, and ApplyColorScheme then does nothing.
    return dynamic_cast<vx::fw::MainFrame*>(reinterpret_cast<wxWindow*>(TheHostApplication().mainWindow));
}

}  // namespace

int PrefMainWindow::ColorSchemeIndex()
{
    return ColorSchemeSetting::ReadStored() - ProgramCommandIds::kColorSchemeWhite;
}

void PrefMainWindow::ApplyColorScheme(int index)
{
    vx::fw::MainFrame* frame = Frame();
    if (!frame) return;
    frame->ExecuteCommand({ProgramCommandIds::kColorSchemeWhite + index, vx::fw::CommandOrigin::Program});
    frame->Refresh();
    // Refresh only marks the window for painting; Update paints it at once.
    frame->Update();
}

void PrefMainWindow::ShowExtendedToolTips(bool extended)
{
    vx::ribbon::RibbonBarWindow::SetExtendedToolTips(extended);
}
