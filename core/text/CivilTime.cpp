/*
 * Converts between calendar fields and seconds by counting days in 400-year eras of 146097 days.
 * Years are taken to start in March, which puts the leap day last. DayOfWeek and SecondsSinceEpoch
 * build on DaysFromCivil, and CivilFromSeconds undoes it.
 */
#include "CivilTime.h"

namespace vx::core {

namespace {

constexpr int64_t kSecondsPerDay = 86400;

// Rounds down where / rounds towards zero: -1 / 86400 is 0, but the second before the epoch
// belongs to day -1.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// Days since 1970-01-01 (H. Hinnant's days_from_civil).
int64_t DaysFromCivil(int year, int month, int day)
{
    // January and February count as the end of the previous year.
    const int64_t y = year - (month <= 2);
    const int64_t era = FloorDiv(y, 400);
    const int64_t yearOfEra = y - era * 400;
    // Months run from March = 0, and (153 · m + 2) / 5 gives the days before month m: 0 for March,
    // 31 for April.
    const int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

}  // namespace

int DaysInMonth(int year, int month)
{
    constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month must be 1 to 12, as it indexes the table unchecked.
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

int DayOfWeek(const CivilTime& time)
{
    constexpr int64_t kThursday = 4;  // 1970-01-01
    const int64_t days = DaysFromCivil(time.year, time.month, time.day) + kThursday;
    // The floored remainder stays within 0 to 6 before 1970 too: 1969-12-31 gives -1 + 4 = 3, a
    // Wednesday.
    return static_cast<int>(days - FloorDiv(days, 7) * 7);
}

int64_t SecondsSinceEpoch(const CivilTime& time)
{
    return DaysFromCivil(time.year, time.month, time.day) * kSecondsPerDay + time.hour * 3600 +
           time.minute * 60 + time.second;
}

CivilTime CivilFromSeconds(int64_t seconds)
{
    const int64_t days = FloorDiv(seconds, kSecondsPerDay);
    const int64_t secondOfDay = seconds - days * kSecondsPerDay;
    const int64_t z = days + 719468;
    const int64_t era = FloorDiv(z, 146097);
    const int64_t dayOfEra = z - era * 146097;
    // The corrections take out leap days before dividing by 365. Day 1460, the leap day ending
    // year 3, gives 1459 / 365 = 3, where 1460 / 365 would give 4.
    const int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const int64_t mp = (5 * dayOfYear + 2) / 153;
    CivilTime out;
    out.day = static_cast<int>(dayOfYear - (153 * mp + 2) / 5 + 1);
    // Values 10 and 11 of mp are January and February, for which the next line adds the year back.
    out.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    out.year = static_cast<int>(yearOfEra + era * 400 + (out.month <= 2));
    out.hour = static_cast<int>(secondOfDay / 3600);
    out.minute = static_cast<int>(secondOfDay / 60 % 60);
    out.second = static_cast<int>(secondOfDay % 60);
    return out;
}

}  // namespace vx::core
