// The host's own handlers of the viewer notifications that keep the application's document
// state: the open-document list loses a closed document, and the front document follows the
// activated document window. Registered at the end of start-up, unregistered at shutdown.
#pragma once

void RegisterHostNotificationHandlers();
void UnregisterHostNotificationHandlers();
