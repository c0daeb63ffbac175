/*
 * Holds calendar fields with the zone offset they are written in and moves them between zones.
 * Both conversions turn the fields into seconds since the epoch and rebuild them for the new
 * offset, so the instant stays the same. A time without an offset skips that path.
 */
#include "CoreTime.h"

#include <ctime>

#include "CoreTextRaise.h"

namespace vx::core {

CoreTime::CoreTime()
{
    m_value.wall = CivilFromSeconds(std::time(nullptr));
    m_value.offsetMinutes = 0;
}

CoreTime* CoreTime::FromHandle(ASTime handle) { return Require(reinterpret_cast<CoreTime*>(handle)); }

bool CoreTime::SetFromPdfDate(std::string_view text)
{
    const auto parsed = ParsePdfDate(text);
    if (!parsed) return false;
    m_value = *parsed;
    return true;
}

void CoreTime::ConvertToLocal()
{
    if (!m_value.offsetMinutes) return;
    const int64_t instant = Instant();
    const auto asTimeT = static_cast<std::time_t>(instant);
    std::tm local{};
    tzset();  // localtime_r need not notice a changed TZ on its own
    if (!localtime_r(&asTimeT, &local)) return;
    // tm_gmtoff is the offset in force at that instant, so daylight saving is already counted.
    MoveTo(instant, static_cast<int>(local.tm_gmtoff));
}

void CoreTime::ConvertToUtc()
{
    if (m_value.offsetMinutes) MoveTo(Instant(), 0);
}

ASTimeRec CoreTime::Fields() const
{
    const CivilTime& wall = m_value.wall;
    ASTimeRec fields;
    fields.year = static_cast<ASInt16>(wall.year);
    fields.month = static_cast<ASInt16>(wall.month);
    fields.date = static_cast<ASInt16>(wall.day);
    fields.hour = static_cast<ASInt16>(wall.hour);
    fields.minute = static_cast<ASInt16>(wall.minute);
    fields.second = static_cast<ASInt16>(wall.second);
    fields.millisecond = 0;
    fields.day = static_cast<ASInt16>(DayOfWeek(wall));
    fields.gmtOffset = static_cast<ASInt16>(m_value.offsetMinutes.value_or(0));
    return fields;
}

// Needs an offset, which both callers check first. 15:30 at +600 minutes loses 36000 seconds and
// gives 05:30 UTC.
int64_t CoreTime::Instant() const { return SecondsSinceEpoch(m_value.wall) - *m_value.offsetMinutes * 60LL; }

void CoreTime::MoveTo(int64_t instant, int offsetSeconds)
{
    m_value.wall = CivilFromSeconds(instant + offsetSeconds);
    m_value.offsetMinutes = offsetSeconds / 60;
}

}  // namespace vx::core
