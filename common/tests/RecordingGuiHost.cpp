/*
 * Puts recording functions in place of three host entries. These are plain functions without an
 * object, so they write to static lists, which each new RecordingGuiHost empties. Both alert
 * entries end in Alert, which stores message and icon at the same index of their lists.
 */
#include "RecordingGuiHost.h"

#include "GUI/QzGuiHostEntries.h"
#include "VxTableCells.h"
#include "tables/ASExtraTable.h"

namespace {

void LogUsageAction(const char* action, ASInt32 code)
{
    RecordingGuiHost::UsageLog().emplace_back(action ? action : "", code);
}

void Alert(ASText message, int icon)
{
    // A message without text is stored as an empty string, so the two lists keep the same length.
    const wchar_t* text = VX_ENTRY(gASExtraHFT, ASExtra_TextGetUnicode)(message);
    RecordingGuiHost::Alerts().emplace_back(text ? text : L"");
    RecordingGuiHost::AlertIcons().push_back(icon);
}

void AlertNote(ASText message) { Alert(message, kAVAlertIconInformation); }

ASInt32 AlertWithParams(AVAlertParams* params)
{
    Alert(params->message, params->iconType);
    // The alert is answered at once with 1, without waiting for a user.
    return 1;
}

}  // namespace

RecordingGuiHost::RecordingGuiHost()
{
    SetHostEntry(qzhost::AVAppLogUsageAction_Internal_Slot, &LogUsageAction);
    SetHostEntry(qzhost::AVAlertNoteW_Internal_Slot, &AlertNote);
    SetHostEntry(qzhost::AVAlertWithParams_Internal_Slot, &AlertWithParams);
    UsageLog().clear();
    Alerts().clear();
    AlertIcons().clear();
}

std::vector<RecordingGuiHost::UsageRecord>& RecordingGuiHost::UsageLog()
{
    static std::vector<UsageRecord> records;
    return records;
}

std::vector<int>& RecordingGuiHost::AlertIcons()
{
    static std::vector<int> icons;
    return icons;
}

std::vector<std::wstring>& RecordingGuiHost::Alerts()
{
    static std::vector<std::wstring> alerts;
    return alerts;
}
