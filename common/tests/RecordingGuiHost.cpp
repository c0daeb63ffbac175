#include "RecordingGuiHost.h"

#include "GUI/QzGuiHostEntries.h"
#include "VxTableCells.h"
#include "tables/ASExtraTable.h"

namespace {

void LogUsageAction(const char* action, ASInt32 code)
{
    RecordingGuiHost::UsageLog().emplace_back(action ? action : "", code);
}

void AlertNote(ASText message)
{
    const wchar_t* text = VX_ENTRY(gASExtraHFT, ASExtra_TextGetUnicode)(message);
    RecordingGuiHost::Alerts().emplace_back(text ? text : L"");
}

}  // namespace

RecordingGuiHost::RecordingGuiHost()
{
    SetHostEntry(qzhost::AVAppLogUsageAction_Internal_Slot, &LogUsageAction);
    SetHostEntry(qzhost::AVAlertNoteW_Internal_Slot, &AlertNote);
    UsageLog().clear();
    Alerts().clear();
}

std::vector<RecordingGuiHost::UsageRecord>& RecordingGuiHost::UsageLog()
{
    static std::vector<UsageRecord> records;
    return records;
}

std::vector<std::wstring>& RecordingGuiHost::Alerts()
{
    static std::vector<std::wstring> alerts;
    return alerts;
}
