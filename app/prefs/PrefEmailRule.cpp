/*
 * Tests an address with a few searches over the whole text, without parsing its parts, and accepts
 * an empty one as no address given.
 */
#include "PrefEmailRule.h"

namespace {

constexpr std::wstring_view kForbidden = L"~`!|#$%^,;: ()[]{}<>\"/\\";
constexpr size_t kShortestDomain = 2;
constexpr size_t kLongestDomain = 63;
constexpr size_t kLongestWithoutDot = 4;

}  // namespace

bool PrefEmailRule::IsValid(const std::wstring& text)
{
    if (text.empty()) return true;
    if (text.find_first_of(kForbidden) != std::wstring::npos) return false;
    const size_t at = text.find(L'@');
    if (at == std::wstring::npos || text.find(L'@', at + 1) != std::wstring::npos) return false;
    const size_t dot = text.rfind(L'.');
    const size_t tail = dot == std::wstring::npos ? text.size() : text.size() - dot - 1;
    const size_t longest = dot == std::wstring::npos ? kLongestWithoutDot : kLongestDomain;
    return tail >= kShortestDomain && tail <= longest;
}
