// One entry of a bound table replaced while this lives, so a test can make a real table fail
// or record its calls: the cell points at a copy of the table with the entry swapped, and back
// at the table itself afterwards. VXTEST_REPLACE_ENTRY checks the procedure against the entry.
#pragma once

#include <vector>

#include "VxHFT.h"

class ReplacedEntry {
public:
    ReplacedEntry(HFTCell& cell, int slotCount, int slot, HFTEntry entry);
    ~ReplacedEntry();
    ReplacedEntry(const ReplacedEntry&) = delete;
    ReplacedEntry& operator=(const ReplacedEntry&) = delete;

    // The entry that was there before.
    HFTEntry Original() const { return m_original; }

private:
    HFTCell& m_cell;
    HFT m_table;
    HFTEntry m_original;
    std::vector<HFTEntry> m_copy;
};

// VXTEST_REPLACE_ENTRY(replaced, gCOSHFT, COS, COS_DictGet, &MyDictGet)
#define VXTEST_REPLACE_ENTRY(variable, cell, tableName, entryName, proc)                                 \
    ReplacedEntry variable((cell), vx::SlotCountOf(k##tableName##TableSlots), entryName##_Slot,          \
                           reinterpret_cast<HFTEntry>(static_cast<entryName##_Proc>(proc)))
