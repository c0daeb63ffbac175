/*
 * Accepts a field made of a decimal number, alone or followed by spaces and a name.
 */
#include "StringIdField.h"

#include <algorithm>
#include <charconv>

namespace vx {

namespace {

bool IsName(std::string_view name)
{
    const auto isAlnum = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); };
    return !name.empty() && name.front() >= 'A' && name.front() <= 'Z' && std::all_of(name.begin(), name.end(), isAlnum);
}

}  // namespace

bool ParseStringIdField(std::string_view field, int& id)
{
    const char* end = field.data() + field.size();
    const auto [next, error] = std::from_chars(field.data(), end, id);
    // A number that is missing or does not fit an int fails here.
    if (error != std::errc()) return false;
    std::string_view name(next, end - next);
    if (name.empty()) return true;
    const size_t start = name.find_first_not_of(' ');
    // "12 Open" passes, while "12Open", "12 " and "12 open" fail. By then id already holds 12, so
    // callers must go by the result.
    return name.front() == ' ' && start != std::string_view::npos && IsName(name.substr(start));
}

}  // namespace vx
