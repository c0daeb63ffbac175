#include "ProcessLocale.h"

#include <clocale>
#include <cstdlib>
#include <string>
#include <string_view>

namespace vx {

namespace {

// The locale the user asked for the character type, as the C library looks it up.
std::string_view UserLocaleName()
{
    for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"})
        if (const char* value = std::getenv(variable); value && *value) return value;
    return {};
}

// "UTF-8" or "utf8", in any case, after the dot and before any "@modifier".
bool NamesUtf8(std::string_view locale)
{
    const size_t dot = locale.find('.');
    if (dot == std::string_view::npos) return false;
    std::string_view codeset = locale.substr(dot + 1);
    codeset = codeset.substr(0, codeset.find('@'));
    std::string letters;
    for (const char c : codeset)
        if (c != '-') letters += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return letters == "utf8";
}

}  // namespace

void ProcessLocale::FollowUserCharacterType()
{
    if (std::setlocale(LC_CTYPE, "")) return;
    if (NamesUtf8(UserLocaleName())) std::setlocale(LC_CTYPE, "C.UTF-8");
}

}  // namespace vx
