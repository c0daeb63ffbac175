/*
 * Turns a window placement into five comma-separated numbers and back, storing the text through a
 * SettingsStore. FromText checks what it reads, so Load yields a placement only from a complete
 * value.
 */
#include "model/WindowPlacement.h"

#include <cwchar>

#include "model/StringFormat.h"

namespace vx::fw {

// The size is not checked here, but FromText will refuse a width or height of 0.
std::wstring WindowPlacement::ToText() const
{
    return StringFormat::Format(L"%d,%d,%d,%d,%d", x, y, width, height, maximized ? 1 : 0);
}

std::optional<WindowPlacement> WindowPlacement::FromText(const std::wstring& text)
{
    WindowPlacement p;
    int maximized = 0;
    wchar_t trailing = 0;
    // The extra character catches trailing text: "10,20,800,600,1" gives 5 conversions, and the
    // same with an "x" or a blank after it gives 6 and is refused. Negative x and y are accepted.
    int n = std::swscanf(text.c_str(), L"%d,%d,%d,%d,%d%lc", &p.x, &p.y, &p.width, &p.height, &maximized,
                         &trailing);
    if (n != 5 || p.width <= 0 || p.height <= 0 || (maximized != 0 && maximized != 1)) return std::nullopt;
    p.maximized = maximized == 1;
    return p;
}

std::optional<WindowPlacement> WindowPlacement::Load(SettingsStore& store, const std::wstring& section,
                                                     const std::wstring& entry)
{
    std::optional<std::wstring> text = store.ReadString(section, entry);
    return text ? FromText(*text) : std::nullopt;
}

void WindowPlacement::Save(SettingsStore& store, const std::wstring& section, const std::wstring& entry) const
{
    store.WriteString(section, entry, ToText());
}

}  // namespace vx::fw
