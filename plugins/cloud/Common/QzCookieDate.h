// The expiry dates of cookies, in the forms servers write them ("Sat, 01-Jan-1970 00:00:00 GMT",
// "Sat, 01 Jan 1970 00:00:00 GMT", "Sat Jan  1 00:00:00 1970").
#pragma once

#include <ctime>
#include <optional>
#include <string_view>

// Seconds since 1970 (UTC); empty when the text holds no valid date.
std::optional<std::time_t> QzParseCookieDate(std::string_view text);
