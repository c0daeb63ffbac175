/*
 * Looks a text up by id, first in the translated table and then in the module's base language.
 * Loading and formatting both build on WebDavFindString, so they follow the same order and give
 * empty text for an unknown id.
 */
#include "WebDavStrings.h"

#include "model/ResourceRegistry.h"

namespace {

std::shared_ptr<const CQzStringTable>& LanguageTable()
{
    static std::shared_ptr<const CQzStringTable> table;
    return table;
}

}  // namespace

bool WebDavFindString(int id, std::wstring& out)
{
    // An id missing from the translation falls through to the base text.
    if (const auto& translated = LanguageTable())
        if (const wchar_t* text = translated->Find(id)) {
            out = text;
            return true;
        }
    const vx::fw::ResourceModule* module = vx::fw::ResourceRegistry::Find(kWebDavModuleName);
    const std::wstring* text = module ? module->FindString(id, vx::fw::ResourceModule::BaseLanguage) : nullptr;
    out = text ? *text : std::wstring();
    return text != nullptr;
}

std::wstring WebDavLoadString(int id)
{
    std::wstring text;
    WebDavFindString(id, text);
    return text;
}

std::wstring WebDavFormatString(int id, const std::wstring& argument)
{
    std::wstring text = WebDavLoadString(id);
    // Replaces the first "%s" only: "Save %s?" with "a.pdf" gives "Save a.pdf?". A text without
    // one is returned unchanged.
    if (const size_t at = text.find(L"%s"); at != std::wstring::npos) text.replace(at, 2, argument);
    return text;
}

// The lookups read this pointer without a lock, so it must not change while another thread looks
// up a text.
void WebDavSetLanguageTable(std::shared_ptr<const CQzStringTable> table) { LanguageTable() = std::move(table); }
