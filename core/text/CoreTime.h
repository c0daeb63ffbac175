// The time object behind an ASTime handle: calendar fields with the zone they are written in.
#pragma once

#include <string_view>

#include "PdfDate.h"
#include "VxTypes.h"

namespace vx::core {

class CoreTime {
public:
    // The current time in UTC.
    CoreTime();

    static CoreTime* FromHandle(ASTime handle);
    ASTime Handle() { return reinterpret_cast<ASTime>(this); }

    // False, leaving the time as it was, when the text is not a PDF date.
    bool SetFromPdfDate(std::string_view text);

    // The same instant in the process's local zone, or in UTC. A time that names no zone
    // keeps its fields: they are the writer's local time, with no known relation to UTC.
    void ConvertToLocal();
    void ConvertToUtc();

    // gmtOffset is in minutes east of UTC, 0 when the zone is unknown.
    ASTimeRec Fields() const;

private:
    int64_t Instant() const;
    void MoveTo(int64_t instant, int offsetSeconds);

    PdfDate m_value;
};

}  // namespace vx::core
