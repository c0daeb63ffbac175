// One deliverable's resources: string tables per language and binary resources by kind and id.
// A module is what plug-ins hand the program as their "resource handle".
#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "model/ResourceKind.h"
#include "model/StringTable.h"

namespace vx::fw {

class ResourceModule {
public:
    static constexpr const wchar_t* BaseLanguage = L"";

    explicit ResourceModule(std::wstring name) : m_name(std::move(name)) {}

    const std::wstring& Name() const { return m_name; }

    void AddStrings(const std::wstring& language, std::string_view utf8) { m_strings[language].Load(utf8); }
    void SetString(const std::wstring& language, int id, std::wstring text) { m_strings[language].Set(id, std::move(text)); }
    // The bytes are not copied: resources compiled into the module live as long as it does.
    void AddData(ResourceKind kind, int id, std::span<const std::uint8_t> bytes) { m_data[{kind, id}] = bytes; }

    // The language's text, else the base text; null when neither exists.
    const std::wstring* FindString(int id, const std::wstring& language) const;
    std::span<const std::uint8_t> FindData(ResourceKind kind, int id) const;

private:
    std::wstring m_name;
    std::map<std::wstring, StringTable> m_strings;
    std::map<std::pair<ResourceKind, int>, std::span<const std::uint8_t>> m_data;
};

}  // namespace vx::fw
