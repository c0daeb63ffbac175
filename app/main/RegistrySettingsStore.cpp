/*
 * Keeps string settings in the registry below the program's key. Single calls go straight to the
 * store with a full key path, while WriteTogether runs its callback on an in-memory tree of the
 * program's key.
 */
#include "RegistrySettingsStore.h"

#include "RegistryKeySettings.h"

std::optional<std::wstring> RegistrySettingsStore::ReadString(const std::wstring& section, const std::wstring& entry)
{
    std::optional<vx::RegistryValue> value = m_store.GetValue(KeyOf(section), entry);
    const std::wstring* text = value ? value->AsString() : nullptr;
    // The text points into the local value, so it is copied before that value goes.
    return text ? std::optional<std::wstring>(*text) : std::nullopt;
}

void RegistrySettingsStore::WriteString(const std::wstring& section, const std::wstring& entry,
                                        const std::wstring& value)
{
    m_store.SetValue(KeyOf(section), entry, vx::RegistryValue::FromString(value));
}

void RegistrySettingsStore::DeleteEntry(const std::wstring& section, const std::wstring& entry)
{
    m_store.DeleteValue(KeyOf(section), entry);
}

void RegistrySettingsStore::WriteTogether(const std::function<void(vx::fw::SettingsStore&)>& write)
{
    // The settings object lives only as long as this callback, so write must not keep the
    // reference. Its flag is what tells EditKey about changes.
    m_store.EditKey(m_programKey, [&](vx::RegistryNode& key) {
        RegistryKeySettings settings(key);
        write(settings);
        return settings.Changed();
    });
}
