/*
 * Closes the backstage view through the ribbon's function table and posts commands to the main
 * window; each does nothing when its ribbon or frame cannot be had.
 */
#include "CVxAVBackStageCommands.h"

#include "HostApplication.h"
#include "VxTableCells.h"
#include "tables/ZevaDoriEntries.h"
#include "ui/MainFrame.h"

void CVxAVBackStageCommands::CloseView()
{
    if (AVRibbonBar bar = VX_ENTRY(gZevaDoriHFT, AVAppGetRibbonBar_Internal)())
        VX_ENTRY(gZevaDoriHFT, AVRibbonBarCloseBackstageView_Internal)(bar);
}

void CVxAVBackStageCommands::PostMainCommand(int id)
{
    if (auto* frame = dynamic_cast<vx::fw::MainFrame*>(reinterpret_cast<wxWindow*>(TheHostApplication().mainWindow)))
        frame->PostCommand(id);
}
