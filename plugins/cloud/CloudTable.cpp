#include "CloudTable.h"

#include "CloudPlugIn.h"
#include "CloudRibbon.h"
#include "CloudStrings.h"
#include "Utilities/QzGuard.h"
#include "model/ModuleStateScope.h"
#include "model/ResourceRegistry.h"

namespace {

template <class Body>
void InPlugIn(const char* function, Body body)
{
    CloudPlugIn* plugIn = CloudPlugIn::Current();
    if (!plugIn) return;
    vx::fw::ModuleStateScope scope(&vx::fw::ResourceRegistry::Module(kCloudModuleName));
    QZ_LOG_AND_GO_ON("VeloxCloud", function, [&] { body(*plugIn); });
}

void Start(const char* function, CloudWorkflowKind kind)
{
    InPlugIn(function, [kind](CloudPlugIn& plugIn) { plugIn.StartWorkflow(kind); });
}

}  // namespace

void VeloxCloudSaveToCloud() { Start("VeloxCloudSaveToCloud", kCloudSaveToCloud); }
void VeloxCloudShare() { Start("VeloxCloudShare", kCloudShare); }
void VeloxCloudCollaborate() { Start("VeloxCloudCollaborate", kCloudCollaborate); }
void VeloxCloudRequestSignature() { Start("VeloxCloudRequestSignature", kCloudRequestSignature); }

ASInt32 VeloxCloudIsEnabled() { return OnVeloxCloudWorkflowEnabledProc(nullptr); }
