/*
 * Looks up shortcuts in whichever named table is active; the default table is made up front
 * because Translate uses at(), which throws for a missing name.
 */
#include "model/AcceleratorManager.h"

namespace vx::fw {

AcceleratorManager::AcceleratorManager()
{
    m_tables[DefaultTable];
}

bool AcceleratorManager::Activate(const std::wstring& name)
{
    if (!HasTable(name)) return false;
    m_active = name;
    return true;
}

std::optional<int> AcceleratorManager::Translate(std::uint8_t modifiers, std::uint16_t key) const
{
    return m_tables.at(m_active).Find(modifiers, key);
}

}  // namespace vx::fw
