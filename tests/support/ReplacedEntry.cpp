/*
 * Redirects a cell to a private copy of its table, so the table itself is not written to. The cell
 * points into m_copy, which must not be resized meanwhile.
 */
#include "ReplacedEntry.h"

ReplacedEntry::ReplacedEntry(HFTCell& cell, int slotCount, int slot, HFTEntry entry)
    : m_cell(cell), m_table(cell.table), m_original(cell.table[slot]), m_copy(cell.table, cell.table + slotCount)
{
    m_copy[static_cast<size_t>(slot)] = entry;
    m_cell.table = m_copy.data();
}

ReplacedEntry::~ReplacedEntry() { m_cell.table = m_table; }
