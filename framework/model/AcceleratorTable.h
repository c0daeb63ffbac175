// A shortcut table that can be read, copied out and replaced as a whole.
#pragma once

#include <optional>
#include <vector>

#include "model/Accelerator.h"

namespace vx::fw {

class AcceleratorTable {
public:
    AcceleratorTable() = default;
    explicit AcceleratorTable(std::vector<Accelerator> entries) : m_entries(std::move(entries)) {}

    const std::vector<Accelerator>& Entries() const { return m_entries; }
    int Count() const { return static_cast<int>(m_entries.size()); }

    // Copies up to capacity entries; with a null buffer only counts them.
    int CopyTo(Accelerator* buffer, int capacity) const;
    void Replace(std::vector<Accelerator> entries) { m_entries = std::move(entries); }

    // Appends: an earlier shortcut for the same key keeps it, as Find answers the first.
    void Add(const Accelerator& accelerator);
    void RemoveCommand(int command);
    // Takes out one entry equal to the given one, the last added.
    void Remove(const Accelerator& accelerator);

    std::optional<int> Find(std::uint8_t modifiers, std::uint16_t key) const;
    std::optional<Accelerator> FindCommand(int command) const;

    bool operator==(const AcceleratorTable&) const = default;

private:
    std::vector<Accelerator> m_entries;
};

}  // namespace vx::fw
