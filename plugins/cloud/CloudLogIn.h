// The one way the plug-in asks the user for an account: the log-in and sign-up dialogs in turn,
// as the user switches between them, until an account is ready or the user gives up. A new
// account goes on to the activation dialog.
#pragma once

#include <string>

class CVeloxCloudService;
class CloudPlugInUi;

// True when the user ended with a usable account. The message is shown in the log-in dialog each
// time it opens; mode 0 shows it as information, any other as a warning.
bool CloudLogIn(CVeloxCloudService& service, CloudPlugInUi& ui, bool logInFirst, const std::wstring& message,
                int messageMode);
