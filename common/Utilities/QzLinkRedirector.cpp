/*
 * Builds a web address by filling five placeholders of a template string with the edition, link
 * id, language, install source and extra parameters. Single values pass through Encoded whole,
 * while the extra pairs are encoded piece by piece so that their separators survive. An unbound
 * host entry is logged and leaves its value empty, and the address is still built.
 */
#include "QzLinkRedirector.h"

#include <cwctype>
#include <utility>
#include <vector>

#include "Converters/CCT2URL.h"
#include "CommonStringIds.h"
#include "QzGuard.h"
#include "QzHostEntries.h"
#include "QzModuleStrings.h"
#include "Registry/QzRegistryPath.h"
#include "Utf8.h"

namespace {

constexpr const char kSource[] = "Utilities\\CQzSystemUtils";

std::wstring Encoded(const std::wstring& value)
{
    const CCT2URL url(value.c_str());
    return url.Get() ? url.Get() : L"";
}

std::wstring EditionCode()
{
    std::wstring code;
    QzLogAndGoOn(kSource, "GetLinkRedirectorURL", __LINE__, [&] {
        // Names are compared as atoms, which are equal when their strings are; an edition other
        // than the two leaves the code empty.
        const Atom name = QZ_CALL(gZevaDoriHFT, qzhost::AVAppGetName_Internal)();
        const auto atomOf = QZ_CALL(gCoreHFT, Core_AtomFromString);
        if (name == atomOf(kQzEditionName))
            code = kQzEditionCode;
        else if (name == atomOf(kQzReaderEditionName))
            code = kQzReaderEditionCode;
    });
    return code;
}

std::wstring LanguageCode()
{
    char language[8] = {};
    QzLogAndGoOn(kSource, "GetLinkRedirectorURL", __LINE__,
              [&] { QZ_CALL(gZevaDoriHFT, qzhost::AVAppGetLanguage_Internal)(language); });
    // Keeps the conversion inside the buffer even if the entry filled all eight bytes.
    language[sizeof language - 1] = 0;
    std::wstring code = vx::Utf8::ToWide(language, vx::Utf8Policy::Strict);
    for (auto& c : code) c = static_cast<wchar_t>(std::towlower(static_cast<wint_t>(c)));
    return code;
}

// Each "key=value" pair with key and value encoded; empty pairs are dropped.
std::wstring EncodedParams(const std::wstring& params)
{
    std::wstring result;
    size_t start = 0;
    while (start <= params.size()) {
        size_t end = params.find(L'&', start);
        if (end == std::wstring::npos) end = params.size();
        const std::wstring pair = params.substr(start, end - start);
        if (!pair.empty()) {
            // Only the first "=" separates: "a=b=c" has the key "a" and the value "b=c". A pair
            // without one is kept as a bare key.
            const size_t equals = pair.find(L'=');
            if (!result.empty()) result += L'&';
            result += Encoded(pair.substr(0, equals));
            if (equals != std::wstring::npos) result += L"=" + Encoded(pair.substr(equals + 1));
        }
        start = end + 1;
    }
    return result;
}

// Replaces every placeholder in one pass over the template, so inserted text is never searched again.
std::wstring FillTemplate(const std::wstring& pattern, const std::vector<std::pair<std::wstring, std::wstring>>& values)
{
    std::wstring result;
    for (size_t i = 0; i < pattern.size();) {
        bool replaced = false;
        // The first match in list order wins, which matters only if one placeholder begins
        // another; none of the five does. A placeholder must not be empty, as it would match
        // without moving i forward.
        for (const auto& [placeholder, value] : values) {
            if (pattern.compare(i, placeholder.size(), placeholder) == 0) {
                result += value;
                i += placeholder.size();
                replaced = true;
                break;
            }
        }
        if (!replaced) result += pattern[i++];
    }
    return result;
}

}  // namespace

void GetLinkRedirectorURL(std::wstring& url, const std::wstring& linkId, const std::wstring& params)
{
    // Encoded here and inserted as it is below, since a second encoding would also change the "&"
    // and "=" between the pairs.
    const std::wstring extra = EncodedParams(params);
    url = FillTemplate(QzLoadString(CommonStringIds::kLinkRedirectorTemplate), {{L"PRODUCT", Encoded(EditionCode())},
                                                    {L"LINKID", Encoded(linkId)},
                                                    {L"LANG", Encoded(LanguageCode())},
                                                    {L"REGVAL", Encoded(QzReadInstallSource())},
                                                    {L"PARAMS", extra}});
    // With a template ending in "&PARAMS", empty extras would leave a dangling "&".
    if (extra.empty() && !url.empty() && url.back() == L'&') url.pop_back();
}
