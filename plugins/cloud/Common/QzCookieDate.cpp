/*
 * Turns the expiry text of a cookie into seconds since 1970. The text is cut into tokens, and each
 * token goes to the first field still unset that it fits, tried in the order time, day, month,
 * year. The parts may therefore come in varied order, and words such as Sat or GMT fit none and
 * are dropped. The collected numbers are range-checked and converted as UTC.
 */
#include "QzCookieDate.h"

#include <cctype>
#include <cstring>
#include <vector>

namespace {

// A colon is no delimiter, so that 00:00:00 stays one token for ReadTime.
bool IsDelimiter(char c) { return !std::isalnum(static_cast<unsigned char>(c)) && c != ':'; }

bool AllDigits(std::string_view token)
{
    for (char c : token)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    return !token.empty();
}

int Number(std::string_view digits)
{
    int value = 0;
    for (char c : digits) value = value * 10 + (c - '0');
    return value;
}

// The outputs are written only once three parts of one or two digits have been read, so a failed
// try leaves the caller's hour at -1 and a later token can still supply it.
bool ReadTime(std::string_view token, int& hour, int& minute, int& second)
{
    int parts[3] = {};
    int count = 0;
    size_t start = 0;
    while (count < 3) {
        const size_t end = token.find(':', start);
        const std::string_view part = token.substr(start, end == std::string_view::npos ? end : end - start);
        if (part.size() < 1 || part.size() > 2 || !AllDigits(part)) return false;
        parts[count++] = Number(part);
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    if (count != 3) return false;
    hour = parts[0];
    minute = parts[1];
    second = parts[2];
    return true;
}

// Only the first three letters count, in either case: January and JAN both give 0.
int MonthOf(std::string_view token)
{
    static const char* const kMonths[] = {"jan", "feb", "mar", "apr", "may", "jun",
                                          "jul", "aug", "sep", "oct", "nov", "dec"};
    if (token.size() < 3) return -1;
    for (int m = 0; m < 12; ++m)
        if (strncasecmp(token.data(), kMonths[m], 3) == 0) return m;
    return -1;
}

std::vector<std::string_view> Tokens(std::string_view text)
{
    std::vector<std::string_view> tokens;
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && IsDelimiter(text[i])) ++i;
        const size_t start = i;
        while (i < text.size() && !IsDelimiter(text[i])) ++i;
        if (i > start) tokens.push_back(text.substr(start, i - start));
    }
    return tokens;
}

}  // namespace

// The date algorithm of RFC 6265, section 5.1.1.
std::optional<std::time_t> QzParseCookieDate(std::string_view text)
{
    int hour = -1, minute = 0, second = 0, day = -1, month = -1, year = -1;
    for (std::string_view token : Tokens(text)) {
        if (hour < 0 && ReadTime(token, hour, minute, second)) continue;
        // The day is tried before the year, so in "01-Jan-70" 01 becomes the day and 70 the year.
        if (day < 0 && token.size() <= 2 && AllDigits(token)) {
            day = Number(token);
        } else if (month < 0 && MonthOf(token) >= 0) {
            month = MonthOf(token);
        } else if (year < 0 && token.size() >= 2 && token.size() <= 4 && AllDigits(token)) {
            year = Number(token);
        }
    }
    if (year >= 70 && year <= 99) year += 1900;
    if (year >= 0 && year <= 69) year += 2000;
    // An hour, day, month or year that was never found still holds -1 and is refused here too.
    if (hour < 0 || day < 1 || day > 31 || month < 0 || year < 1601 || hour > 23 || minute > 59 || second > 59)
        return std::nullopt;
    std::tm fields{};
    fields.tm_year = year - 1900;
    fields.tm_mon = month;
    fields.tm_mday = day;
    fields.tm_hour = hour;
    fields.tm_min = minute;
    fields.tm_sec = second;
    return timegm(&fields);
}
