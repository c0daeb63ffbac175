// What the account type (as the service names it) allows; comparisons ignore case.
#pragma once

#include <string>

bool IsUnlimitedAccount(const std::wstring& type);
// The upgrade command is offered to every type but "team" and "enterprise".
bool IsUpgradePermitted(const std::wstring& type);
// ... and enabled for a confirmed account that has a type.
bool IsUpgradeEnabled(const std::wstring& type);
