// The modeless dialogs registered through "WIN": their windows get keyboard navigation from
// a hook that exists while at least one is registered.
#pragma once

#include <memory>
#include <set>

class wxWindow;
class ModelessDialogMessageHook;

// The results of the registration functions, as Windows numbers them.
enum ModelessDialogResult : long {
    kModelessOK = 0,
    kModelessInvalidArgument = static_cast<long>(0x80070057),
};

class CVxAVModelessDialogs {
public:
    CVxAVModelessDialogs();
    ~CVxAVModelessDialogs();
    static CVxAVModelessDialogs& Get();

    long RegisterModelessDialog(wxWindow* dialog);
    long UnregisterModelessDialog(wxWindow* dialog);
    bool IsRegistered(const wxWindow* dialog) const;
    size_t Count() const { return m_dialogs.size(); }
    bool IsHooked() const { return m_hook != nullptr; }

private:
    std::set<const wxWindow*> m_dialogs;
    std::unique_ptr<ModelessDialogMessageHook> m_hook;
};

void InstallWinEntries();
