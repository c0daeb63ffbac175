// The real core (LibraryCore) with a host table that also records the usage-log records and
// alerts (notes and those given by record, with their icons) the common library's windows send. One at a time, like the core.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "LibraryCore.h"

class RecordingGuiHost : public LibraryCore {
public:
    using UsageRecord = std::pair<std::string, int>;

    RecordingGuiHost();

    static std::vector<UsageRecord>& UsageLog();
    static std::vector<std::wstring>& Alerts();
    static std::vector<int>& AlertIcons();
};
