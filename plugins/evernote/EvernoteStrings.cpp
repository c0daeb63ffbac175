/*
 * Resolves a message id in two steps, falling through to the base language of the resource module
 * whenever the loaded translation lacks that id; both functions share one table held in a
 * function-local static.
 */
#include "EvernoteStrings.h"

#include "model/ResourceRegistry.h"

namespace {

std::shared_ptr<const CQzStringTable>& LanguageTable()
{
    static std::shared_ptr<const CQzStringTable> table;
    return table;
}

}  // namespace

std::wstring EvernoteLoadString(int id)
{
    if (const auto& translated = LanguageTable())
        if (const wchar_t* text = translated->Find(id)) return text;
    const vx::fw::ResourceModule* module = vx::fw::ResourceRegistry::Find(kEvernoteModuleName);
    const std::wstring* text = module ? module->FindString(id, vx::fw::ResourceModule::BaseLanguage) : nullptr;
    return text ? *text : std::wstring();
}

// Passing null sends later lookups straight to the base language.
void EvernoteSetLanguageTable(std::shared_ptr<const CQzStringTable> table) { LanguageTable() = std::move(table); }
