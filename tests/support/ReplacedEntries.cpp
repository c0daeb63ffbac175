/*
 * Stacks replacements: each copies the table its cell points at by then, so they must be undone
 * newest first.
 */
#include "ReplacedEntries.h"

void ReplacedEntries::Replace(std::initializer_list<EntryReplacement> replacements)
{
    for (const EntryReplacement& r : replacements)
        m_entries.push_back(std::make_unique<ReplacedEntry>(r.cell, r.slotCount, r.slot, r.entry));
}

void ReplacedEntries::Restore()
{
    while (!m_entries.empty()) m_entries.pop_back();
}
