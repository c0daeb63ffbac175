/*
 * Looks up a module's texts and binary data, reporting a miss by a null pointer or an empty span.
 */
#include "model/ResourceModule.h"

namespace vx::fw {

const std::wstring* ResourceModule::FindString(int id, const std::wstring& language) const
{
    // The fallback works per id: a language table that lacks this one text still lets the base
    // table answer.
    for (const std::wstring& lang : {language, std::wstring(BaseLanguage)}) {
        auto table = m_strings.find(lang);
        if (table == m_strings.end()) continue;
        if (const std::wstring* text = table->second.Find(id)) return text;
    }
    return nullptr;
}

// A resource stored with no bytes looks the same as a missing one.
std::span<const std::uint8_t> ResourceModule::FindData(ResourceKind kind, int id) const
{
    auto it = m_data.find({kind, id});
    return it == m_data.end() ? std::span<const std::uint8_t>() : it->second;
}

}  // namespace vx::fw
