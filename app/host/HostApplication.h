// The application object's registries and document state that the host entries serve;
// one per process, filled at start-up and by plug-ins.
#pragma once

#include <string>

#include "Utilities/CQzArray.h"
#include "CVxAVActionHandlerRegistry.h"
#include "CVxAVAnnotHandlerRegistry.h"
#include "CVxAVAppPreference.h"
#include "CVxAVNotificationManagement.h"
#include "CVxAVPageViewHooks.h"
#include "CVxAVSelectionServerRegistry.h"
#include "CVxAVToolRegistry.h"

class HostApplication {
public:
    CVxNotificationManagement notifications;
    CVxAVToolRegistry tools;
    CVxAVAnnotHandlerRegistry annotHandlers;
    CVxAVSelectionServerRegistry selectionServers;
    CVxAVActionHandlerRegistry actionHandlers;
    CVxAVPageViewHooks pageViewHooks;
    CVxAVAppPreference preferences;

    // Set by the document code when a document finishes opening or becomes the front one.
    AVDoc frontDocument = nullptr;
    // The open documents in opening order.
    CQzArray documents;
    // The code start-up stored with the language resources; empty when none.
    std::wstring languageCode;

    // Sends a notification with the arguments its selector's shape gives; never raises:
    // a failure is logged and gives 0.
    ASInt32 BroadcastNotification(ASInt32 selector, ...);
};

HostApplication& TheHostApplication();
