/*
 * Keeps the set of open modeless dialogs and the one message hook that serves them. The two table
 * entries enter a ProgramModuleScope, take the handle as a wxWindow pointer and pass it to the
 * single instance from Get(). The first registration creates the hook, and removing the last
 * dialog, by call or by its window's destruction, drops it again.
 */
#include "CVxAVModelessDialogs.h"

#include <wx/window.h>

#include "HostTables.h"
#include "ModelessDialogMessageHook.h"
#include "ProgramModuleScope.h"
#include "TypedHostEntry.h"
#include "tables/ZevaDoriEntries.h"

namespace {

void WinAppRegisterModelessDialog_Internal(HWND dialog)
{
    ProgramModuleScope scope;
    CVxAVModelessDialogs::Get().RegisterModelessDialog(reinterpret_cast<wxWindow*>(dialog));
}

void WinAppUnRegisterModelessDialog_Internal(HWND dialog)
{
    ProgramModuleScope scope;
    CVxAVModelessDialogs::Get().UnregisterModelessDialog(reinterpret_cast<wxWindow*>(dialog));
}

}  // namespace

CVxAVModelessDialogs::CVxAVModelessDialogs() = default;
CVxAVModelessDialogs::~CVxAVModelessDialogs() = default;

CVxAVModelessDialogs& CVxAVModelessDialogs::Get()
{
    static CVxAVModelessDialogs dialogs;
    return dialogs;
}

long CVxAVModelessDialogs::RegisterModelessDialog(wxWindow* dialog)
{
    if (!dialog) return kModelessInvalidArgument;
    if (!m_hook) m_hook = std::make_unique<ModelessDialogMessageHook>(*this);
    // Only a new entry gets the handler, so registering a dialog twice returns OK without binding
    // it again.
    if (m_dialogs.insert(dialog).second) {
        // A window destroyed without unregistering leaves the set with it.
        dialog->Bind(wxEVT_DESTROY, [this, dialog](wxWindowDestroyEvent& event) {
            // Destroy events of child windows propagate up to the dialog, so the event's object is
            // compared; a closing button must not unregister its dialog.
            if (event.GetEventObject() == dialog) UnregisterModelessDialog(dialog);
            event.Skip();
        });
    }
    return kModelessOK;
}

long CVxAVModelessDialogs::UnregisterModelessDialog(wxWindow* dialog)
{
    if (m_dialogs.erase(dialog) == 0) return kModelessInvalidArgument;
    if (m_dialogs.empty()) m_hook.reset();
    return kModelessOK;
}

bool CVxAVModelessDialogs::IsRegistered(const wxWindow* dialog) const
{
    return m_dialogs.count(dialog) != 0;
}

void InstallWinEntries()
{
    HostEntryTable& t = WinEntries();
    VX_SET_TYPED_ENTRY(t, WinAppRegisterModelessDialog_Internal);
    VX_SET_TYPED_ENTRY(t, WinAppUnRegisterModelessDialog_Internal);
}
