// The fake core with a host table that records the usage-log records and note alerts the
// common library's windows send.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace fake {

using UsageRecord = std::pair<std::string, int>;

// Installs the fake core too; forgets what was recorded.
void InstallGuiHost();
std::vector<UsageRecord>& UsageLog();
std::vector<std::wstring>& Alerts();

}  // namespace fake
