/*
 * Reads, writes and deletes string entries in an in-memory registry tree, taking each section as a
 * path below the node given at construction. A write that alters a value, or a delete that removes
 * one, raises the flag that Changed reports.
 */
#include "RegistryKeySettings.h"

std::optional<std::wstring> RegistryKeySettings::ReadString(const std::wstring& section, const std::wstring& entry)
{
    const vx::RegistryNode* key = m_key.FindPath(section);
    const vx::RegistryValue* value = key ? key->FindValue(entry) : nullptr;
    const std::wstring* text = value ? value->AsString() : nullptr;
    return text ? std::optional<std::wstring>(*text) : std::nullopt;
}

void RegistryKeySettings::WriteString(const std::wstring& section, const std::wstring& entry,
                                      const std::wstring& value)
{
    // A missing entry reads as nullopt, which equals no string, so even an empty value is stored
    // the first time.
    if (ReadString(section, entry) == value) return;
    m_key.OpenPath(section).SetValue(entry, vx::RegistryValue::FromString(value));
    m_changed = true;
}

void RegistryKeySettings::DeleteEntry(const std::wstring& section, const std::wstring& entry)
{
    vx::RegistryNode* key = m_key.FindPath(section);
    if (key && key->RemoveValue(entry)) m_changed = true;
}
