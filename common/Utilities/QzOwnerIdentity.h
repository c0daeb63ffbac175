// The deliverable's owner identity: the owner it gives for its registrations and page-content
// objects (the host sets its own at start-up; a plug-in sets its own when it loads).
#pragma once

void QzSetOwnerIdentity(void* owner);
void* QzGetOwnerIdentity();
