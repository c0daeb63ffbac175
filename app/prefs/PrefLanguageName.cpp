/*
 * Turns the identifier into an ICU locale and that locale into its English language name, with an
 * empty string when either step fails.
 */
#include "PrefLanguageName.h"

#include <unicode/uloc.h>

namespace {

constexpr int kCapacity = 260;
constexpr int kPrimaryMask = 0x3FF;
constexpr int kDefaultSublanguage = 0x400;

wxString NameOfLcid(uint32_t lcid)
{
    char locale[ULOC_FULLNAME_CAPACITY] = {};
    UErrorCode status = U_ZERO_ERROR;
    uloc_getLocaleForLCID(lcid, locale, sizeof locale, &status);
    if (U_FAILURE(status) || locale[0] == '\0') return {};
    UChar name[kCapacity] = {};
    status = U_ZERO_ERROR;
    const int32_t length = uloc_getDisplayLanguage(locale, "en", name, kCapacity, &status);
    if (U_FAILURE(status) || length <= 0) return {};
    // ICU counts UTF-16 units but the converter wants bytes: 7 units are 14 bytes.
    return wxString(reinterpret_cast<const char*>(name), wxMBConvUTF16(), static_cast<size_t>(length) * sizeof(UChar));
}

}  // namespace

wxString PrefLanguageName::English(int languageId)
{
    if (languageId <= 0) return {};
    const wxString name = NameOfLcid(static_cast<uint32_t>(languageId));
    // Only a primary language alone gets a second try: 9 becomes 0x409.
    if (!name.empty() || (languageId & ~kPrimaryMask) != 0) return name;
    return NameOfLcid(static_cast<uint32_t>(languageId | kDefaultSublanguage));
}
