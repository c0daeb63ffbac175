#include "RtfPlainText.h"

#include <cctype>
#include <cstdlib>
#include <vector>

namespace {

constexpr size_t kMaxDepth = 64;

// Groups whose text is not part of the document.
bool IsDestination(const std::string& word)
{
    static const char* const kSkipped[] = {"fonttbl", "colortbl", "stylesheet", "info", "pict", "header",
                                           "footer", "generator", "listtable", "listoverridetable", "themedata"};
    for (const char* skipped : kSkipped)
        if (word == skipped) return true;
    return false;
}

int HexValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

}  // namespace

std::wstring RtfPlainText::Convert(std::string_view rtf)
{
    std::wstring text;
    // Whether each open group is skipped.
    std::vector<bool> skipped{false};
    size_t pendingSkip = 0;
    for (size_t i = 0; i < rtf.size(); ++i) {
        const char c = rtf[i];
        const bool skipping = skipped.back();
        if (c == '{') {
            if (skipped.size() < kMaxDepth) skipped.push_back(skipping);
            continue;
        }
        if (c == '}') {
            // The bottom entry stays, so back() is valid even after a surplus closing brace.
            if (skipped.size() > 1) skipped.pop_back();
            continue;
        }
        // Line ends in the source only wrap it; breaks in the text come from \par and \line.
        if (c == '\r' || c == '\n') continue;
        if (c != '\\') {
            if (pendingSkip > 0) --pendingSkip;
            else if (!skipping) text += static_cast<unsigned char>(c);
            continue;
        }
        if (++i >= rtf.size()) break;
        const char next = rtf[i];
        if (next == '\'' && i + 2 < rtf.size()) {
            const int high = HexValue(rtf[i + 1]);
            const int low = HexValue(rtf[i + 2]);
            // Both digits are passed over even if they are not hex. \'41 gives 4 * 16 + 1 = 65, an
            // A.
            i += 2;
            if (pendingSkip > 0) --pendingSkip;
            else if (!skipping && high >= 0 && low >= 0) text += static_cast<wchar_t>(high * 16 + low);
            continue;
        }
        if (!std::isalpha(static_cast<unsigned char>(next))) {
            // \* drops the rest of its group, whatever word follows.
            if (next == '*') skipped.back() = true;
            else if (!skipping && (next == '\\' || next == '{' || next == '}')) text += static_cast<wchar_t>(next);
            continue;
        }
        // i runs past the word and its number here, then steps back unless it stands on a blank,
        // because the loop adds one again.
        std::string word;
        while (i < rtf.size() && std::isalpha(static_cast<unsigned char>(rtf[i]))) word += rtf[i++];
        std::string number;
        if (i < rtf.size() && (rtf[i] == '-' || std::isdigit(static_cast<unsigned char>(rtf[i])))) {
            number += rtf[i++];
            while (i < rtf.size() && number.size() < 12 && std::isdigit(static_cast<unsigned char>(rtf[i])))
                number += rtf[i++];
        }
        // The blank that ends a control word belongs to it.
        if (i < rtf.size() && rtf[i] != ' ') --i;
        if (IsDestination(word)) skipped.back() = true;
        // Read afresh and not from skipping, as the word may just have marked this group.
        if (skipped.back()) continue;
        if (word == "par" || word == "line") text += L'\n';
        else if (word == "tab") text += L'\t';
        else if (word == "u" && !number.empty()) {
            const long code = std::strtol(number.c_str(), nullptr, 10);
            // RTF writes the unit as a signed 16-bit number: -3913 becomes 61623.
            text += static_cast<wchar_t>(code < 0 ? code + 65536 : code);
            // One fallback character follows.
            pendingSkip = 1;
        }
    }
    return text;
}
