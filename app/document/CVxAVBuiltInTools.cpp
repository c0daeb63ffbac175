/*
 * Registers the built-in tools, then the selection servers, the comment handlers and the search
 * notifications, in one fixed sequence.
 */
#include "CVxAVBuiltInTools.h"

#include "CVxAVAnnotHandlerSelect.h"
#include "CVxAVDocSelectionServerAnnot.h"
#include "CVxAVDocSelectionServerImage.h"
#include "CVxAVDocSelectionServerText.h"
#include "CVxAVSearchCommands.h"
#include "CVxAVToolHand.h"
#include "CVxAVToolSelect.h"
#include "CVxAVToolSnapshot.h"
#include "CVxAVToolZoom.h"
#include "host/HostApplication.h"
#include "VxTableCells.h"
#include "tables/ZevaDoriEntries.h"

void CVxAVBuiltInTools::Register()
{
    const CVxAVToolRegistry& tools = TheHostApplication().tools;
    // The Hand tool's record in the registry stands for the whole set: once it is found, nothing
    // below is registered a second time.
    for (int i = 0; i < tools.GetSize(); ++i)
        if (tools.ToolAt(i) == CVxAVToolHand::Record()) return;
    CVxAVToolHand::Register();
    CVxAVToolZoom::Register();
    CVxAVToolSelect::Register();
    CVxAVToolSnapshot::Register();
    // Comes after the tools, because the default tool has to be registered before it can be made
    // active.
    VX_ENTRY(gZevaDoriHFT, AVAppSetActiveTool_Internal)(VX_ENTRY(gZevaDoriHFT, AVAppGetDefaultTool_Internal)(), 1);
    CVxAVDocSelectionServerText::Register();
    CVxAVDocSelectionServerImage::Register();
    CVxAVDocSelectionServerAnnot::Register();
    CVxAVAnnotHandlerSelect::Register();
    CVxAVSearchCommands::RegisterNotifications();
}
