// The entries one host table is built from: every listed slot starts with a stub that raises
// a general error, and real entries are put in by name before the table is first looked up.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "VxHFT.h"
#include "tables/VxSlotName.h"

class HostEntryTable {
public:
    HostEntryTable(std::string tableName, int slotCount, std::span<const VxSlotName> slots);

    const std::string& Name() const { return m_name; }
    int SlotCount() const { return static_cast<int>(m_entries.size()); }
    HFTEntry EntryAt(int slot) const { return m_entries.at(slot); }

    // Puts the entry into every slot that carries the name; an unknown name throws std::invalid_argument.
    void SetEntry(const char* entryName, HFTEntry entry);

    // Copies the entries into a table of SlotCount() slots; unlisted slots become null.
    void FillTable(HFT table) const;

private:
    std::string m_name;
    std::span<const VxSlotName> m_slots;
    std::vector<HFTEntry> m_entries;
};

// Puts the function `entry` into the slots named after it: VX_SET_HOST_ENTRY(ZevaDoriEntries(), AVAlert_Internal).
#define VX_SET_HOST_ENTRY(table, entry) (table).SetEntry(#entry, reinterpret_cast<HFTEntry>(&entry))
