/*
 * Gives plug-ins four entries for the main window. They look the window up anew when called and do
 * nothing without one. Full-screen mode is begun and ended directly, while the tab-group commands
 * are posted.
 */
#include "AVAppFrameEntries.h"

#include "CVxAVAppFrame.h"
#include "host/HostTables.h"
#include "host/TypedHostEntry.h"
#include "tables/ZevaDoriEntries.h"
#include "ProgramCommandIds.h"

namespace {


ASBool AVAppBeginFullScreen_Internal(const AVColorValue* color)
{
    CVxAVAppFrame* frame = CVxAVAppFrame::Main();
    // Without a main window the answer is 0.
    return frame && frame->GetFullScreen().Begin(color, 1);
}

void AVAppEndFullScreen_Internal()
{
    if (CVxAVAppFrame* frame = CVxAVAppFrame::Main()) frame->GetFullScreen().End();
}

// Both run after the caller returns.
void AVAppNewVerticalTabGroup_Internal()
{
    if (CVxAVAppFrame* frame = CVxAVAppFrame::Main()) frame->PostCommand(ProgramCommandIds::kNewVerticalTabGroup);
}

void AVAppPostFrameCommand32843_Internal()
{
    if (CVxAVAppFrame* frame = CVxAVAppFrame::Main()) frame->PostCommand(ProgramCommandIds::kCollectTabGroups);
}

}  // namespace

// Needs no main window yet, since the entries look for it only when called.
void InstallAppFrameEntries()
{
    HostEntryTable& t = ZevaDoriEntries();
    VX_SET_TYPED_ENTRY(t, AVAppBeginFullScreen_Internal);
    VX_SET_TYPED_ENTRY(t, AVAppEndFullScreen_Internal);
    VX_SET_TYPED_ENTRY(t, AVAppNewVerticalTabGroup_Internal);
    VX_SET_TYPED_ENTRY(t, AVAppPostFrameCommand32843_Internal);
}
