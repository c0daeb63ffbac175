/*
 * Checks a typed zoom first against the list's items and then as a percentage. Check returns a
 * Result that starts as refused, so each early return without a change is a refusal.
 */
#include "PrefZoomText.h"

#include <algorithm>
#include <cwctype>

namespace {

bool SameIgnoringCase(const std::wstring& a, const std::wstring& b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](wchar_t x, wchar_t y) {
               return std::towlower(x) == std::towlower(y);
           });
}

}  // namespace

PrefZoomText::Result PrefZoomText::Check(const std::vector<std::wstring>& items, const std::wstring& text)
{
    Result result;
    for (size_t i = 0; i < items.size(); ++i)
        if (SameIgnoringCase(items[i], text)) {
            result.accepted = true;
            result.item = static_cast<int>(i);
            return result;
        }
    // A lone "%" or an empty text leaves no digits here; it passes the digit test, counts as 0 and
    // is refused as below 25.
    std::wstring digits = text;
    if (!digits.empty() && digits.back() == L'%') digits.pop_back();
    if (!std::all_of(digits.begin(), digits.end(), [](wchar_t c) { return c >= L'0' && c <= L'9'; })) return result;
    // Past the highest zoom already, and the number stays small enough to read.
    const size_t significant = digits.size() - std::min(digits.size(), digits.find_first_not_of(L'0'));
    if (significant > 4) return result;
    const int value = significant ? std::stoi(digits) : 0;
    if (value < kLowest || value > kHighest) return result;
    result.accepted = true;
    // Leading zeros stay: "0150" has three significant digits, reads as 150 and is shown as
    // "0150%".
    result.text = digits + L"%";
    return result;
}
