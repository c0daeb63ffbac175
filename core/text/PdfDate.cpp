/*
 * Parses a PDF date in one pass over a shrinking view of the text. The calendar fields are read
 * first, then an optional zone sign with its offset, and nothing may be left over. Each step
 * consumes what it accepts, so the order of the calls is the grammar.
 */
#include "PdfDate.h"

namespace vx::core {

namespace {

class DateReader {
public:
    explicit DateReader(std::string_view text) : m_rest(text) {}

    bool AtEnd() const { return m_rest.empty(); }

    bool Skip(char c)
    {
        if (m_rest.empty() || m_rest.front() != c) return false;
        m_rest.remove_prefix(1);
        return true;
    }

    // A run of exactly `count` digits, or nothing (consuming nothing).
    std::optional<int> Number(size_t count)
    {
        if (m_rest.size() < count) return std::nullopt;
        int value = 0;
        for (size_t i = 0; i < count; ++i) {
            const char c = m_rest[i];
            if (c < '0' || c > '9') return std::nullopt;
            value = value * 10 + (c - '0');
        }
        // Consumed only once the whole run has proved to be digits.
        m_rest.remove_prefix(count);
        return value;
    }

    // The next two-digit field within [low, high]; `field` keeps its default where the text
    // ends or the zone begins.
    bool Field(int& field, int low, int high)
    {
        // A zone sign stays unread here, so in 2013+01'00' each later field also stops at the plus
        // and keeps its default.
        if (AtEnd() || IsZoneSign()) return true;
        const auto value = Number(2);
        if (!value || *value < low || *value > high) return false;
        field = *value;
        return true;
    }

    bool IsZoneSign() const
    {
        return !m_rest.empty() && (m_rest.front() == '+' || m_rest.front() == '-' || m_rest.front() == 'Z');
    }

    std::optional<char> TakeZoneSign()
    {
        if (!IsZoneSign()) return std::nullopt;
        const char sign = m_rest.front();
        m_rest.remove_prefix(1);
        return sign;
    }

private:
    std::string_view m_rest;
};

bool ReadCalendar(DateReader& reader, CivilTime& wall)
{
    const auto year = reader.Number(4);
    if (!year) return false;
    wall = CivilTime{*year, 1, 1, 0, 0, 0};
    if (!reader.Field(wall.month, 1, 12)) return false;
    // The day limit depends on the year and month just read: 20240229 passes, 20230229 does not.
    if (!reader.Field(wall.day, 1, DaysInMonth(wall.year, wall.month))) return false;
    return reader.Field(wall.hour, 0, 23) && reader.Field(wall.minute, 0, 59) && reader.Field(wall.second, 0, 59);
}

// HH'mm' after the sign; the minutes and each apostrophe are optional, and Z may carry a zero offset.
std::optional<int> ReadOffset(DateReader& reader, char sign)
{
    int hours = 0, minutes = 0;
    // A bare Z ends the date, while a plus or minus must be followed by hours.
    if (sign != 'Z' || !reader.AtEnd()) {
        const auto h = reader.Number(2);
        if (!h || *h > 23) return std::nullopt;
        hours = *h;
        reader.Skip('\'');
        if (!reader.AtEnd()) {
            const auto m = reader.Number(2);
            if (!m || *m > 59) return std::nullopt;
            minutes = *m;
            reader.Skip('\'');
        }
    }
    const int offset = hours * 60 + minutes;
    if (sign == 'Z' && offset != 0) return std::nullopt;
    // The sign covers hours and minutes together: -05'30' gives -(5 * 60 + 30) = -330.
    return sign == '-' ? -offset : offset;
}

}  // namespace

std::optional<PdfDate> ParsePdfDate(std::string_view text)
{
    DateReader reader(text);
    // The prefix may be missing altogether, but a D without its colon is an error.
    if (reader.Skip('D') && !reader.Skip(':')) return std::nullopt;
    PdfDate date;
    if (!ReadCalendar(reader, date.wall)) return std::nullopt;
    if (const auto sign = reader.TakeZoneSign()) {
        date.offsetMinutes = ReadOffset(reader, *sign);
        // An empty offset after a sign means malformed text, not a date without a zone.
        if (!date.offsetMinutes) return std::nullopt;
    }
    if (!reader.AtEnd()) return std::nullopt;
    return date;
}

}  // namespace vx::core
