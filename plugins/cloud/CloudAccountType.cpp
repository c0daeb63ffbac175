/*
 * Answers from the account type's name alone what the account may do.
 */
#include "CloudAccountType.h"

#include <cwctype>

namespace {

bool EqualNoCase(const std::wstring& a, std::wstring_view b)
{
    // Equal lengths are required first, so the loop can index both strings safely.
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::towlower(a[i]) != std::towlower(b[i])) return false;
    return true;
}

}  // namespace

bool IsUnlimitedAccount(const std::wstring& type) { return EqualNoCase(type, L"team") || EqualNoCase(type, L"premium"); }

bool IsUpgradePermitted(const std::wstring& type)
{
    return !EqualNoCase(type, L"team") && !EqualNoCase(type, L"enterprise");
}

// "none" is permitted an upgrade but not enabled for it; "Basic" is both.
bool IsUpgradeEnabled(const std::wstring& type) { return IsUpgradePermitted(type) && !EqualNoCase(type, L"none"); }
