// The framework's settings over one registry key held in memory, one subkey per section, for
// edits that go to disk together (RegistrySettingsStore::WriteTogether). Notes whether anything
// changed.
#pragma once

#include "RegistryNode.h"
#include "model/SettingsStore.h"

class RegistryKeySettings : public vx::fw::SettingsStore {
public:
    explicit RegistryKeySettings(vx::RegistryNode& key) : m_key(key) {}

    std::optional<std::wstring> ReadString(const std::wstring& section, const std::wstring& entry) override;
    void WriteString(const std::wstring& section, const std::wstring& entry, const std::wstring& value) override;
    void DeleteEntry(const std::wstring& section, const std::wstring& entry) override;

    bool Changed() const { return m_changed; }

private:
    vx::RegistryNode& m_key;
    bool m_changed = false;
};
