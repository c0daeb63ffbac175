/*
 * Each workflow entry of the table is a plain function that names itself and its workflow kind and
 * goes through one shared path: find the current plug-in object, enter its module state, start the
 * workflow under a logging guard.
 */
#include "CloudTable.h"

#include "CloudPlugIn.h"
#include "CloudRibbon.h"
#include "CloudStrings.h"
#include "Utilities/QzGuard.h"
#include "model/ModuleStateScope.h"
#include "model/ResourceRegistry.h"

namespace {

// A failure is logged with the entry's name and line.
template <class Body>
void InPlugIn(const char* function, int line, Body body)
{
    CloudPlugIn* plugIn = CloudPlugIn::Current();
    if (!plugIn) return;
    vx::fw::ModuleStateScope scope(&vx::fw::ResourceRegistry::Module(kCloudModuleName));
    QzLogAndGoOn("VeloxCloud", function, line, [&] { body(*plugIn); });
}

// The default argument is evaluated at the call, so the log gets the line of the entry itself.
void Start(const char* function, CloudWorkflowKind kind, int line = __builtin_LINE())
{
    InPlugIn(function, line, [kind](CloudPlugIn& plugIn) { plugIn.StartWorkflow(kind); });
}

}  // namespace

void VeloxCloudSaveToCloud() { Start("VeloxCloudSaveToCloud", kCloudSaveToCloud); }
void VeloxCloudShare() { Start("VeloxCloudShare", kCloudShare); }
void VeloxCloudCollaborate() { Start("VeloxCloudCollaborate", kCloudCollaborate); }
void VeloxCloudRequestSignature() { Start("VeloxCloudRequestSignature", kCloudRequestSignature); }

ASInt32 VeloxCloudIsEnabled() { return OnVeloxCloudWorkflowEnabledProc(nullptr); }
