// The plug-in's part of the ribbon: the Cloud category's three panels and eight buttons, the
// account button on the tab row, the cloud buttons of the Home and Review categories and the two
// backstage pages. Each part is guarded on its own, so what the host can take is added.
#pragma once

#include "VxTypes.h"

class CloudPlugIn;

// False when the host has no ribbon bar (nothing is added).
bool AddCloudRibbon(CloudPlugIn& plugIn);
// Whether a workflow may start now: no request running and a document in front. The workflow
// buttons' enabled test and the "VeloxCloud" table's slot 5.
ASBool OnVeloxCloudWorkflowEnabledProc(void* clientData);
