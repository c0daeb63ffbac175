/*
 * Routes three progress entries to the monitor of the front document. With no document in front,
 * the two setters do nothing and the getter returns null.
 */
#include "AVAppProgressEntries.h"

#include "CVxASProgressMonitor.h"
#include "TypedHostEntry.h"
#include "tables/ZevaDoriEntries.h"

namespace {

ProgressMonitorProcs* AVAppGetDocProgressMonitor_Internal(void** clientData)
{
    CVxASProgressMonitor* monitor = CVxASProgressMonitor::OfFrontDocument();
    // The pointer is optional. When given, it is written even without a monitor, so the caller
    // never keeps an old value.
    if (clientData) *clientData = monitor;
    return monitor ? monitor->GetProcs() : nullptr;
}

void AVDocSetProgressStyle_Internal(ASInt32 textOnly)
{
    if (CVxASProgressMonitor* monitor = CVxASProgressMonitor::OfFrontDocument()) monitor->SetTextOnly(textOnly != 0);
}

void AVDocSetProgressInfiniteMode_Internal(ASInt32 infinite)
{
    if (CVxASProgressMonitor* monitor = CVxASProgressMonitor::OfFrontDocument()) monitor->SetInfinite(infinite != 0);
}

}  // namespace

void InstallProgressEntries()
{
    HostEntryTable& t = ZevaDoriEntries();
    VX_SET_TYPED_ENTRY(t, AVAppGetDocProgressMonitor_Internal);
    VX_SET_TYPED_ENTRY(t, AVDocSetProgressStyle_Internal);
    VX_SET_TYPED_ENTRY(t, AVDocSetProgressInfiniteMode_Internal);
}
