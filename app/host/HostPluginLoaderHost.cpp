/*
 * Answers the plug-in loader by passing each request to the application object: the disabled list
 * goes to and from its preferences, idle procedures to its idle list, and commands to the main
 * frame. It keeps no state of its own.
 */
#include "HostPluginLoaderHost.h"

#include "HostApplication.h"
#include "Registry/QzPreferenceText.h"
#include "tables/AVNotifications.h"
#include "ui/MainFrame.h"

namespace {

constexpr const char kPreferencesCab[] = "kPreferences";
constexpr const char kDisabledPluginsKey[] = "kPrefDisabledPlugins";

// Fetched anew at each use, so no cabinet is held between calls.
Cab PreferencesCab() { return TheHostApplication().preferences.GetCab(kPreferencesCab); }

}  // namespace

std::wstring HostPluginLoaderHost::DisabledPlugins()
{
    const wchar_t* text = CabGetWideText(PreferencesCab(), kDisabledPluginsKey);
    // A null text becomes an empty list, as a std::wstring cannot be built from null.
    return text ? text : L"";
}

void HostPluginLoaderHost::StoreDisabledPlugins(const std::wstring& text)
{
    CabPutWideText(PreferencesCab(), kDisabledPluginsKey, text.c_str());
}

void HostPluginLoaderHost::BroadcastPluginsLoaded()
{
    TheHostApplication().BroadcastNotification(AVAppPluginsLoaded_Selector);
}

void* HostPluginLoaderHost::MainWindow()
{
    return TheHostApplication().mainWindow;
}

void HostPluginLoaderHost::RegisterIdleProc(AVIdleProc proc, void* clientData, ASInt32 period)
{
    TheHostApplication().idleProcs.Register(proc, clientData, period);
}

void HostPluginLoaderHost::UnregisterIdleProc(AVIdleProc proc, void* clientData)
{
    TheHostApplication().idleProcs.Unregister(proc, clientData);
}

void HostPluginLoaderHost::SendCommand(void* window, ASInt32 command)
{
    // The window must be null or a wxWindow, such as MainWindow gives, because static_cast does
    // not check it. dynamic_cast then picks out a main frame; for null or another kind of window
    // the command is dropped.
    if (auto* frame = dynamic_cast<vx::fw::MainFrame*>(static_cast<wxWindow*>(window))) frame->ExecuteCommand({command});
}
