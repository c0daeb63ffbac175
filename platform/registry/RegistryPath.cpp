/*
 * Compares registry names without regard to case and cuts key paths into names. The names from
 * Split are views, so the text of the path has to outlive them.
 */
#include "RegistryPath.h"

#include <locale.h>
#include <wctype.h>

#include <algorithm>

namespace vx {

namespace {

// A fixed Unicode locale, so that case folding does not depend on the user's locale.
locale_t UnicodeLocale()
{
    static const locale_t locale = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
    return locale;
}

wint_t Upper(wchar_t c)
{
    const locale_t locale = UnicodeLocale();
    // If the fixed locale can't be created, folding falls back to the process's current one.
    return locale ? towupper_l(static_cast<wint_t>(c), locale) : towupper(static_cast<wint_t>(c));
}

}  // namespace

bool RegistryPath::SameName(std::wstring_view a, std::wstring_view b)
{
    return std::ranges::equal(a, b, [](wchar_t x, wchar_t y) { return x == y || Upper(x) == Upper(y); });
}

std::vector<std::wstring_view> RegistryPath::Split(std::wstring_view path)
{
    std::vector<std::wstring_view> names;
    size_t start = 0;
    while (start <= path.size()) {
        const size_t end = std::min(path.find(kSeparator, start), path.size());
        if (end > start)
            names.push_back(path.substr(start, end - start));
        start = end + 1;
    }
    return names;
}

bool RegistryPath::IsKeyName(std::wstring_view name)
{
    return !name.empty() && name.find(kSeparator) == std::wstring_view::npos;
}

}  // namespace vx
