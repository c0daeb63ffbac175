// Proleptic Gregorian calendar arithmetic, free of the C library's time_t range and zone state.
#pragma once

#include <cstdint>

namespace vx::core {

struct CivilTime {
    int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0;
};

int DaysInMonth(int year, int month);
// 0 = Sunday.
int DayOfWeek(const CivilTime& time);
// Seconds since 1970-01-01 00:00:00 of the fields read as UTC, and back.
int64_t SecondsSinceEpoch(const CivilTime& time);
CivilTime CivilFromSeconds(int64_t seconds);

}  // namespace vx::core
