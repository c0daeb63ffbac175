// PDF dates: D:YYYYMMDDHHmmSSOHH'mm' where everything after the year is optional.
#pragma once

#include <optional>
#include <string_view>

#include "CivilTime.h"

namespace vx::core {

struct PdfDate {
    CivilTime wall;                     // as written
    std::optional<int> offsetMinutes;   // east of UTC; absent when the date names no zone
};

// Nothing for text that is not a valid date: out-of-range fields, odd digit runs, trailing text.
std::optional<PdfDate> ParsePdfDate(std::string_view text);

}  // namespace vx::core
