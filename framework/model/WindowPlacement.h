// A top-level window's position, size and state, saved as one text value.
#pragma once

#include <optional>
#include <string>

#include "model/SettingsStore.h"

namespace vx::fw {

struct WindowPlacement {
    int x = 0, y = 0, width = 0, height = 0;
    bool maximized = false;

    // Nothing when the value is missing or malformed, or the size is not positive.
    static std::optional<WindowPlacement> Load(SettingsStore& store, const std::wstring& section,
                                               const std::wstring& entry);
    void Save(SettingsStore& store, const std::wstring& section, const std::wstring& entry) const;

    std::wstring ToText() const;
    static std::optional<WindowPlacement> FromText(const std::wstring& text);
};

}  // namespace vx::fw
