// Named shortcut tables with one active at a time (the full-screen mode swaps tables).
#pragma once

#include <map>
#include <optional>
#include <string>

#include "model/AcceleratorTable.h"

namespace vx::fw {

class AcceleratorManager {
public:
    static constexpr const wchar_t* DefaultTable = L"default";

    AcceleratorManager();

    AcceleratorTable& Table(const std::wstring& name) { return m_tables[name]; }
    bool HasTable(const std::wstring& name) const { return m_tables.count(name) != 0; }

    // Activating an unknown table keeps the current one.
    bool Activate(const std::wstring& name);
    const std::wstring& ActiveName() const { return m_active; }
    AcceleratorTable& Active() { return m_tables[m_active]; }

    std::optional<int> Translate(std::uint8_t modifiers, std::uint16_t key) const;

private:
    std::map<std::wstring, AcceleratorTable> m_tables;
    std::wstring m_active = DefaultTable;
};

}  // namespace vx::fw
