// The framework's settings in the user's registry root: one key per section below the program's key.
#pragma once

#include <functional>
#include <string>

#include "RegistryStore.h"
#include "model/SettingsStore.h"

class RegistrySettingsStore : public vx::fw::SettingsStore {
public:
    explicit RegistrySettingsStore(std::wstring programKey) : m_programKey(std::move(programKey)) {}

    std::optional<std::wstring> ReadString(const std::wstring& section, const std::wstring& entry) override;
    void WriteString(const std::wstring& section, const std::wstring& entry, const std::wstring& value) override;
    void DeleteEntry(const std::wstring& section, const std::wstring& entry) override;

    // What write does to the settings goes to disk in one write, or none when nothing changed.
    void WriteTogether(const std::function<void(vx::fw::SettingsStore&)>& write);

private:
    std::wstring KeyOf(const std::wstring& section) const { return m_programKey + L"\\" + section; }

    vx::RegistryStore m_store{vx::RegistryRoot::CurrentUser};
    std::wstring m_programKey;
};
