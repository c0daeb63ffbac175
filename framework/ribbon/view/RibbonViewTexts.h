#pragma once

#include <string>

namespace vx::ribbon {

// The few texts the ribbon shows of its own; the program may replace them with translations.
struct RibbonViewTexts {
    std::wstring addToToolbar = L"Add to Quick Access Toolbar";
    std::wstring removeFromToolbar = L"Remove from Quick Access Toolbar";
    std::wstring customizeToolbar = L"Customize Quick Access Toolbar";
    std::wstring showBelow = L"Show Quick Access Toolbar Below the Ribbon";
    std::wstring showAbove = L"Show Quick Access Toolbar Above the Ribbon";
    std::wstring resetToolbar = L"Reset Quick Access Toolbar";
    std::wstring minimize = L"Minimize the Ribbon";
};

}  // namespace vx::ribbon
