/*
 * Passes requests of the backstage pages on: closing goes through the host table to the ribbon
 * bar, commands go to the main window held by the host application.
 */
#include "CVxAVBackstageCommands.h"

#include "host/HostApplication.h"
#include "VxTableCells.h"
#include "tables/ZevaDoriEntries.h"
#include "ui/MainFrame.h"

void CVxAVBackstageCommands::CloseView()
{
    if (AVRibbonBar bar = VX_ENTRY(gZevaDoriHFT, AVAppGetRibbonBar_Internal)())
        VX_ENTRY(gZevaDoriHFT, AVRibbonBarCloseBackstageView_Internal)(bar);
}

namespace {

vx::fw::MainFrame* MainFrame()
{
    // The host keeps only a handle, so no window, or one of another class, comes out as null.
    return dynamic_cast<vx::fw::MainFrame*>(reinterpret_cast<wxWindow*>(TheHostApplication().mainWindow));
}

}  // namespace

void CVxAVBackstageCommands::PostMainCommand(int id)
{
    if (vx::fw::MainFrame* frame = MainFrame()) frame->PostCommand(id);
}

bool CVxAVBackstageCommands::IsMainCommandEnabled(int id)
{
    vx::fw::MainFrame* frame = MainFrame();
    return frame && frame->QueryCommand(id).IsEnabled();
}
