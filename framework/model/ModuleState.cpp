/*
 * Holds the current resource module and language for the whole program and answers resource
 * lookups from them. Both live in function-local statics, so they are initialised on first use,
 * even from another file's static initialiser. With no module set, strings and data come back
 * empty.
 */
#include "model/ModuleState.h"

#include <cstdarg>

#include "model/StringFormat.h"

namespace vx::fw {

ResourceModule*& ModuleState::CurrentSlot()
{
    static ResourceModule* current = nullptr;
    return current;
}

std::wstring& ModuleState::LanguageSlot()
{
    static std::wstring language;
    return language;
}

ResourceModule* ModuleState::Current() { return CurrentSlot(); }
// Stores only the pointer, so the module must stay alive while it is current; null unsets it.
void ModuleState::SetCurrent(ResourceModule* module) { CurrentSlot() = module; }
const std::wstring& ModuleState::Language() { return LanguageSlot(); }
void ModuleState::SetLanguage(std::wstring language) { LanguageSlot() = std::move(language); }

std::wstring ModuleState::String(int id)
{
    const ResourceModule* module = Current();
    const std::wstring* text = module ? module->FindString(id, Language()) : nullptr;
    return text ? *text : std::wstring();
}

std::wstring ModuleState::FormatString(int id, ...)
{
    const std::wstring format = String(id);
    va_list args;
    va_start(args, id);
    // The arguments must match the placeholders of the stored text in each language, as the
    // compiler cannot check them.
    std::wstring text = StringFormat::FormatV(format.c_str(), args);
    va_end(args);
    return text;
}

std::span<const std::uint8_t> ModuleState::Data(ResourceKind kind, int id)
{
    const ResourceModule* module = Current();
    return module ? module->FindData(kind, id) : std::span<const std::uint8_t>();
}

}  // namespace vx::fw
