/*
 * Keeps shortcuts in a vector in the order they were added and searches it linearly. Find and
 * FindCommand take the earliest match but Remove the latest, so removing one of two equal entries
 * leaves the earlier in effect.
 */
#include "model/AcceleratorTable.h"

#include <algorithm>
#include <iterator>

namespace vx::fw {

namespace {

// Compares only Shift, Control and Alt; the VirtualKey bit is masked out, so stored flags 0x09
// match modifiers 0x08.
bool SameKey(const Accelerator& a, std::uint8_t modifiers, std::uint16_t key)
{
    return a.key == key && (a.flags & Accelerator::ModifierMask) == (modifiers & Accelerator::ModifierMask);
}

}  // namespace

int AcceleratorTable::CopyTo(Accelerator* buffer, int capacity) const
{
    if (!buffer) return Count();
    // A negative capacity copies nothing; with 5 entries, a capacity of 3 copies the first 3.
    int n = std::clamp(capacity, 0, Count());
    std::copy_n(m_entries.begin(), n, buffer);
    return n;
}

void AcceleratorTable::Add(const Accelerator& accelerator)
{
    m_entries.push_back(accelerator);
}

void AcceleratorTable::RemoveCommand(int command)
{
    std::erase_if(m_entries, [command](const Accelerator& a) { return a.command == command; });
}

void AcceleratorTable::Remove(const Accelerator& accelerator)
{
    auto it = std::find(m_entries.rbegin(), m_entries.rend(), accelerator);
    // A reverse iterator's base() lies one past its element, hence the step first: for the last of
    // 3 entries, base() is index 3 and next(it).base() is index 2.
    if (it != m_entries.rend()) m_entries.erase(std::next(it).base());
}

std::optional<int> AcceleratorTable::Find(std::uint8_t modifiers, std::uint16_t key) const
{
    auto it = std::find_if(m_entries.begin(), m_entries.end(),
                           [&](const Accelerator& a) { return SameKey(a, modifiers, key); });
    if (it == m_entries.end()) return std::nullopt;
    return it->command;
}

std::optional<Accelerator> AcceleratorTable::FindCommand(int command) const
{
    auto it = std::find_if(m_entries.begin(), m_entries.end(),
                           [command](const Accelerator& a) { return a.command == command; });
    if (it == m_entries.end()) return std::nullopt;
    return *it;
}

}  // namespace vx::fw
