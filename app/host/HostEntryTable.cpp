/*
 * Assembles a host table in memory: the constructor gives each listed slot a stub chosen by its
 * entry name, SetEntry replaces stubs, and FillTable copies the result out. A table filled earlier
 * holds its own copy, so it does not see a later SetEntry.
 */
#include "HostEntryTable.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>

#include "HostStubEntries.h"

namespace {

HFTEntry InitialEntry(std::string_view entryName)
{
    if (entryName == "HostStubReturnZero") return reinterpret_cast<HFTEntry>(&HostStubReturnZero);
    if (entryName == "HostStubDoNothing") return reinterpret_cast<HFTEntry>(&HostStubDoNothing);
    return reinterpret_cast<HFTEntry>(&HostEntryNotBuilt);
}

}  // namespace

HostEntryTable::HostEntryTable(std::string tableName, int slotCount, std::span<const VxSlotName> slots)
    : m_name(std::move(tableName)), m_slots(slots), m_entries(slotCount, nullptr)
{
    // at() throws std::out_of_range for a slot beyond slotCount, which is why SetEntry can index
    // the same slots unchecked.
    for (const VxSlotName& s : m_slots) m_entries.at(s.slot) = InitialEntry(s.entry);
}

void HostEntryTable::SetEntry(const char* entryName, HFTEntry entry)
{
    const std::string_view name(entryName);
    bool found = false;
    // The search goes on after a match because a name may be listed more than once: at slots 4 and
    // 9, both get the entry.
    for (const VxSlotName& s : m_slots) {
        if (name != s.entry) continue;
        m_entries[s.slot] = entry;
        found = true;
    }
    if (!found) throw std::invalid_argument("\"" + m_name + "\" has no slot for " + std::string(name));
}

void HostEntryTable::FillTable(HFT table) const
{
    std::copy(m_entries.begin(), m_entries.end(), table);
}
