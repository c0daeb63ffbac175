/*
 * Routes host calls made through gZevaDoriHFT to two small functions that store what they receive
 * in lists tests can read. InstallGuiHost goes first in a test: it installs the fake core,
 * rebuilds the table and empties both lists.
 */
#include "FakeGuiHost.h"

#include <array>

#include "FakeCore.h"
#include "GUI/QzGuiHostEntries.h"
#include "VxTableCells.h"
#include "tables/ASExtraTable.h"

namespace fake {

namespace {

std::array<HFTEntry, 900> gHostEntries{};

void LogUsageAction(const char* action, ASInt32 code) { UsageLog().emplace_back(action ? action : "", code); }

void AlertNote(ASText message)
{
    const wchar_t* text = VX_ENTRY(gASExtraHFT, ASExtra_TextGetUnicode)(message);
    Alerts().emplace_back(text ? text : L"");
}

}  // namespace

void InstallGuiHost()
{
    InstallCore();
    gHostEntries.fill(nullptr);
    gHostEntries[qzhost::AVAppLogUsageAction_Internal_Slot] = reinterpret_cast<HFTEntry>(&LogUsageAction);
    gHostEntries[qzhost::AVAlertNoteW_Internal_Slot] = reinterpret_cast<HFTEntry>(&AlertNote);
    // Set after InstallCore, so this table is the one in force; every slot but the two above stays
    // null.
    gZevaDoriHFT = HFTCell{gHostEntries.data(), 0x60000};
    UsageLog().clear();
    Alerts().clear();
}

std::vector<UsageRecord>& UsageLog()
{
    static std::vector<UsageRecord> records;
    return records;
}

std::vector<std::wstring>& Alerts()
{
    static std::vector<std::wstring> alerts;
    return alerts;
}

}  // namespace fake
