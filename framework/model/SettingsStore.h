// The small settings interface the framework persists through (window placement, recent
// files). The program supplies its registry store behind it.
#pragma once

#include <optional>
#include <string>

namespace vx::fw {

class SettingsStore {
public:
    virtual ~SettingsStore() = default;

    virtual std::optional<std::wstring> ReadString(const std::wstring& section, const std::wstring& entry) = 0;
    virtual void WriteString(const std::wstring& section, const std::wstring& entry, const std::wstring& value) = 0;
    virtual void DeleteEntry(const std::wstring& section, const std::wstring& entry) = 0;
};

}  // namespace vx::fw
