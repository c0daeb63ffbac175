// Several entries replaced at once, put back in the reverse order when Restore runs or this goes.
#pragma once

#include <initializer_list>
#include <memory>
#include <vector>

#include "ReplacedEntry.h"

struct EntryReplacement {
    HFTCell& cell;
    int slotCount;
    int slot;
    HFTEntry entry;
};

class ReplacedEntries {
public:
    ReplacedEntries() = default;
    ~ReplacedEntries() { Restore(); }
    ReplacedEntries(const ReplacedEntries&) = delete;
    ReplacedEntries& operator=(const ReplacedEntries&) = delete;

    void Replace(std::initializer_list<EntryReplacement> replacements);
    void Restore();

private:
    std::vector<std::unique_ptr<ReplacedEntry>> m_entries;
};
