// The current resource module and user-interface language: resource look-ups without an
// explicit module go to the current one, so an entry called on behalf of a deliverable finds
// that deliverable's resources. User-interface thread only.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "model/ResourceModule.h"

namespace vx::fw {

class ModuleState {
public:
    static ResourceModule* Current();
    static void SetCurrent(ResourceModule* module);

    static const std::wstring& Language();
    static void SetLanguage(std::wstring language);

    // The current module's text; an empty text when it has none.
    static std::wstring String(int id);
    // The current module's text used as a printf-style format.
    static std::wstring FormatString(int id, ...);
    static std::span<const std::uint8_t> Data(ResourceKind kind, int id);

private:
    static ResourceModule*& CurrentSlot();
    static std::wstring& LanguageSlot();
};

}  // namespace vx::fw
