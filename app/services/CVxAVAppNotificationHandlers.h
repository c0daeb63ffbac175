// The host's own handlers of the viewer notifications: how a document is first shown, the
// open-document list, the front document with its bars and logs, page-view changes for the
// status bar, the tool buttons, saves for the open-document log, and preferences that take
// effect at once. Registered at the end of start-up, unregistered at shutdown.
#pragma once

void RegisterHostNotificationHandlers();
void UnregisterHostNotificationHandlers();
