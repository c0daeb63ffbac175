/*
 * Turns a page's label and its position into the text of the page edit, and typed text back into a
 * page number. ReadLabel takes the label's parts from the document's label dictionary, Compose
 * formats them in front of the base text, and Parse reads the edited result. Parse needs the label
 * number that was shown, because it tells an edited label from an untouched one by comparing the
 * two numbers.
 */
#include "CVxAVPageEditText.h"

#include <algorithm>
#include <cstdint>
#include <cwctype>
#include <vector>

#include "CNumberingStyle.h"
#include "Converters/CPDF2CT.h"
#include "Utilities/QzGuard.h"
#include "VxTableCells.h"
#include "tables/COSTable.h"
#include "tables/CoreTable.h"
#include "tables/PDModelTable.h"

namespace {

constexpr const char* kSource = "CVxAVStatusBar";
constexpr ASInt32 kCosInteger = 1;
constexpr ASInt32 kCosName = 4;
constexpr ASInt32 kCosString = 5;
constexpr ASInt32 kCosDictionary = 6;

CosObj Entry(CosObj dict, const char* key)
{
    return VX_ENTRY(gCOSHFT, COS_DictGet)(dict, VX_ENTRY(gCoreHFT, Core_AtomFromString)(key));
}

ASInt32 TypeOf(CosObj obj)
{
    return VX_ENTRY(gCOSHFT, COS_ObjGetType)(obj);
}

std::wstring TextOf(CosObj string)
{
    ASInt32 length = 0;
    // The first call passes no buffer and just asks for the length; the second one fills a buffer
    // of that size.
    VX_ENTRY(gCOSHFT, COS_StringCopyToBuffer)(string, nullptr, 0, &length);
    if (length <= 0) return {};
    std::vector<char> bytes(static_cast<size_t>(length));
    VX_ENTRY(gCOSHFT, COS_StringCopyToBuffer)(string, bytes.data(), length, &length);
    const CPDF2CT wide(reinterpret_cast<const unsigned char*>(bytes.data()), length);
    return wide.Get() ? wide.Get() : L"";
}

// Wide text to a number the way _wtoi reads it: leading blanks, a sign, digits; 0 for none.
int ToInt(const std::wstring& text)
{
    size_t i = 0;
    while (i < text.size() && std::iswspace(text[i])) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == L'-' || text[i] == L'+')) negative = text[i++] == L'-';
    long long value = 0;
    // Holding the value at 2147483648 keeps any run of digits from overflowing. The final clamp
    // then gives 2147483647, or -2147483648 after a minus sign.
    for (; i < text.size() && std::iswdigit(text[i]); ++i) value = std::min(value * 10 + (text[i] - L'0'), 1LL << 31);
    const long long result = negative ? -value : value;
    return static_cast<int>(std::clamp<long long>(result, INT32_MIN, INT32_MAX));
}

std::wstring CutBeforeAndStrip(std::wstring text, const std::wstring& of)
{
    // With "OF" as the word, "4 OF 30" becomes "4 " and then "4". An empty word would match at
    // position 0 and erase everything, so it is skipped.
    if (!of.empty())
        if (const size_t at = text.find(of); at != std::wstring::npos) text.erase(at);
    std::erase(text, L' ');
    return text;
}

std::wstring Upper(std::wstring text)
{
    for (wchar_t& c : text) c = static_cast<wchar_t>(std::towupper(c));
    return text;
}

}  // namespace

CVxAVPageEditText::Label CVxAVPageEditText::ReadLabel(PDDoc pdDoc, int page)
{
    Label label;
    QZ_LOG_AND_GO_ON(kSource, "CVxAVStatusBar::UpdatePageEdit", [&] {
        ASInt32 first = 0;
        ASInt32 last = 0;
        const CosObj dict = VX_ENTRY(gPDModelHFT, PDModel_DocGetPageLabel)(pdDoc, page, &first, &last);
        if (TypeOf(dict) != kCosDictionary) return;
        label.first = first;
        if (const CosObj prefix = Entry(dict, "P"); TypeOf(prefix) == kCosString) label.prefix = TextOf(prefix);
        const CosObj style = Entry(dict, "S");
        // Without a style the label is its prefix alone, and number stays -1.
        if (TypeOf(style) != kCosName) return;
        const char* name = VX_ENTRY(gCoreHFT, Core_AtomToString)(VX_ENTRY(gCOSHFT, COS_NameValue)(style));
        const CosObj startObj = Entry(dict, "St");
        // A range without an integer "St" counts from 1.
        const long long start = TypeOf(startObj) == kCosInteger ? VX_ENTRY(gCOSHFT, COS_IntegerValue)(startObj) : 1;
        // A crafted start number must not make the label huge or the number wrap.
        const long long clamped = std::clamp<long long>(start, 1, kMaxLabelStart);
        label.start = static_cast<int>(clamped);
        // In a range whose first page has index 4 and which starts at 10, the page with index 6
        // gets 6 - 4 + 10 = 12.
        label.number = static_cast<int>(std::max<long long>(page - first, 0) + clamped);
        const std::string styleName = name ? name : "";
        // A style that is not one of these five single letters becomes 0, so Compose writes no
        // number for it.
        label.style = styleName.size() == 1 && std::string("DrRaA").find(styleName[0]) != std::string::npos ? styleName[0] : 0;
    });
    return label;
}

std::wstring CVxAVPageEditText::Compose(const std::wstring& base, const Label& label)
{
    // A decimal label is shown whenever it is not simply the page number: after a prefix ("T-1"),
    // in a later range, or counted from another start.
    const bool decimalShown = label.style == 'D' && (label.first > 0 || !label.prefix.empty() || label.start != 1);
    const bool roman = label.style == 'r' || label.style == 'R';
    const bool letters = label.style == 'a' || label.style == 'A';
    if (label.prefix.empty() && !roman && !letters && !decimalShown) return base;
    std::wstring number;
    if (decimalShown) number = std::to_wstring(label.number);
    if (roman || letters) {
        CNumberingStyle style(label.number);
        // The formatter's own letter case serves 'r' and 'a'; the capital styles convert its
        // result.
        roman ? style.FormatRoman() : style.FormatLetters();
        number = label.style == 'R' || label.style == 'A' ? Upper(style.GetLabel()) : style.GetLabel();
    }
    // Prefix "T-", number 1 and base "4 OF 30" give "T-1 (4 OF 30)".
    return label.prefix + number + L" (" + base + L")";
}

int CVxAVPageEditText::Parse(const std::wstring& text, const std::wstring& of, int currentPage, int labelNumber)
{
    const size_t open = text.find(L'(');
    if (open == std::wstring::npos) return ToInt(CutBeforeAndStrip(text, of));
    const size_t close = text.find(L')', open);
    // With the closing bracket gone, the leading digits count: "7 (4 OF" names page 7.
    if (close == std::wstring::npos) return ToInt(text);
    std::wstring left = text.substr(0, open);
    // Text that starts with the bracket has no label to read and keeps the current page.
    if (left.empty()) return currentPage < 0 ? -1 : currentPage + 1;
    // For a left part of blanks alone the search gives npos, and npos + 1 wraps to 0, so the whole
    // part is erased.
    left.erase(left.find_last_not_of(L' ') + 1);
    const size_t space = left.rfind(L' ');
    // The last word is what counts as the number, so a prefix that ends in a blank does not hide
    // it. "iv" and "T-1" do not start with digits and give 0.
    const int typed = ToInt(space == std::wstring::npos ? left : left.substr(space + 1));
    // The move is relative to the current page: on index 11 with label number 3, typing 5 gives 11
    // + 1 + (5 - 3) = 14.
    if (typed >= 1 && typed != labelNumber) return currentPage < 0 ? -1 : currentPage + 1 + (typed - labelNumber);
    // The label was left alone or is no plain number, so the page inside the brackets decides.
    return ToInt(CutBeforeAndStrip(text.substr(open + 1, close - open - 1), of));
}
