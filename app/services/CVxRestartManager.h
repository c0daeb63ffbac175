// Bringing the open documents back when the desktop session ends and the program is started again
// with "/rm": each document is recorded in "kRestartManager1", "kRestartManager2", ... of the
// preferences, a changed one first saved to an "(Autosaved).pdf" copy beside its file.
#pragma once

#include <string>

#include "tables/ViewerRecords.h"

class CVxRestartManager {
public:
    // The desktop restarts the program with this switch.
    static constexpr const wchar_t* kRestartSwitch = L"/rm";

    // Records every open document; called when the desktop session ends.
    static void SaveRestartState();
    // Reopens the recorded files in order up to the first missing number and removes their records.
    static void RestoreAppStateBeforeRestart();
    // The first free "<path without extension>(Autosaved[n]).pdf"; empty when none fits a path.
    static std::wstring MakeAutosavedPathName(const std::wstring& path);

private:
    static ASBool RMEnumAVDocs(AVDoc doc, void* counter);
    static void PutRecord(int number, const std::wstring& path);
    static std::string RecordKey(int number);
};
