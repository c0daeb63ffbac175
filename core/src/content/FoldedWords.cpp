/*
 * Prepares typed text and page words for comparison by composing them and, unless case counts,
 * folding case. Fold returns the folded text alone, while Read also records the source range of
 * each folded character, so that PageOffset and PageEnd can lead back to the page. Read takes one
 * of two paths: it either changes the page's own codes in place or builds a mapped copy and leaves
 * the page alone, and m_mapped tells the lookups which one holds. The page is kept by pointer and
 * must outlive them. Both sides of a comparison need the same caseSensitive value.
 */
#include "FoldedWords.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include <wctype.h>

#include <mupdf/ucdn.h>

namespace vx::core {

namespace {

// Below this nothing decomposes or composes with what precedes it.
constexpr wchar_t kFirstComposing = 0x300;
constexpr wchar_t kSharpS = 0xDF;
constexpr wchar_t kCapitalSharpS = 0x1E9E;
constexpr std::uint32_t kLastCode = 0x10FFFF;

// Letters beyond ASCII too, whatever the program's locale; only the character classes are
// loaded, not the whole locale.
locale_t CaseFolding()
{
    // Loaded once, at the first character beyond ASCII, and kept for the life of the program.
    // Where C.UTF-8 cannot be loaded, the plain C locale steps in, and then only ASCII letters can
    // be counted on to fold.
    static const locale_t unicode = [] {
        locale_t loaded = newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t(0));
        return loaded ? loaded : newlocale(LC_CTYPE_MASK, "C", locale_t(0));
    }();
    return unicode;
}

// ASCII, most of what a page holds, without a call per character.
wchar_t Lower(wchar_t c)
{
    if (c >= 0x80) return static_cast<wchar_t>(towlower_l(static_cast<wint_t>(c), CaseFolding()));
    return c >= L'A' && c <= L'Z' ? static_cast<wchar_t>(c + (L'a' - L'A')) : c;
}

bool IsSharpS(std::uint32_t code) { return code == kSharpS || code == kCapitalSharpS; }

// A code point with its combining class and the source characters it stands for, from first up to
// but not including end.
struct Unit {
    std::uint32_t code;
    int combiningClass;
    int first;
    int end;
};

void Decompose(std::uint32_t code, int source, std::vector<Unit>& out)
{
    std::uint32_t a = 0, b = 0;
    // Codes above the Unicode range are not looked up; they pass through unsplit with class 0.
    if (code <= kLastCode && ucdn_decompose(code, &a, &b)) {
        Decompose(a, source, out);
        if (b) Decompose(b, source, out);
        return;
    }
    out.push_back(Unit{code, code <= kLastCode ? ucdn_get_combining_class(code) : 0, source, source + 1});
}

// Unicode's canonical composition (NFC): decomposed, marks in canonical order, composed again.
// Each unit keeps the range of source positions it stands for.
std::vector<Unit> Composed(std::wstring_view text)
{
    std::vector<Unit> units;
    units.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) Decompose(static_cast<std::uint32_t>(text[i]), int(i), units);
    for (size_t i = 1; i < units.size(); ++i)
        for (size_t j = i; j > 0 && units[j].combiningClass != 0 && units[j - 1].combiningClass > units[j].combiningClass; --j)
            std::swap(units[j], units[j - 1]);
    size_t kept = 0;
    size_t starter = 0;
    bool hasStarter = false;
    // The class of the last unit kept after the starter; -1 while none is.
    int lastClass = -1;
    for (size_t i = 0; i < units.size(); ++i) {
        const Unit unit = units[i];
        // A kept mark of the same or a higher class stands between this unit and the starter.
        // Directly after the starter nothing blocks, not even for class 0, so U+1100 and U+1161
        // still join to U+AC00.
        const bool blocked = lastClass != -1 && lastClass >= unit.combiningClass;
        std::uint32_t composed = 0;
        if (hasStarter && !blocked && ucdn_compose(&composed, units[starter].code, unit.code)) {
            Unit& into = units[starter];
            into.code = composed;
            into.first = std::min(into.first, unit.first);
            into.end = std::max(into.end, unit.end);
            continue;
        }
        if (unit.combiningClass == 0) {
            starter = kept;
            hasStarter = true;
            lastClass = -1;
        } else {
            lastClass = unit.combiningClass;
        }
        // kept never runs ahead of i, so the list is compacted in place without overwriting a unit
        // still to be read.
        units[kept++] = unit;
    }
    units.resize(kept);
    return units;
}

// Composed, then folded: a sharp s becomes two units standing for the one character.
std::vector<Unit> Folded(std::wstring_view text, bool caseSensitive)
{
    // Composing comes first, so that E and U+0301 are folded as the single É and give one é with
    // the range 0 to 2.
    std::vector<Unit> units = Composed(text);
    if (caseSensitive) return units;
    std::vector<Unit> folded;
    folded.reserve(units.size());
    for (Unit unit : units) {
        const bool sharpS = IsSharpS(unit.code);
        unit.code = sharpS ? L's' : static_cast<std::uint32_t>(Lower(static_cast<wchar_t>(unit.code)));
        folded.push_back(unit);
        // Both units carry the same range, so a match that covers either s selects the whole sharp
        // s.
        if (sharpS) folded.push_back(unit);
    }
    return folded;
}

// Whether folding changes more than single characters' case.
bool NeedsMapping(std::wstring_view text, bool caseSensitive)
{
    // One such character anywhere sends the whole page through the mapped copy. With case
    // counting, a sharp s stays as it is and needs no mapping.
    return std::any_of(text.begin(), text.end(),
                       [&](wchar_t c) { return c >= kFirstComposing || (!caseSensitive && IsSharpS(c)); });
}

}  // namespace

std::wstring FoldedWords::Fold(std::wstring_view text, bool caseSensitive)
{
    std::wstring out;
    for (const Unit& unit : Folded(text, caseSensitive)) out.push_back(static_cast<wchar_t>(unit.code));
    return out;
}

void FoldedWords::Read(PageWords& page, bool caseSensitive)
{
    m_page = &page;
    m_mapped = NeedsMapping(page.codes, caseSensitive);
    if (!m_mapped) {
        // One character replaces one character, so the page's word spans stay valid and offsets
        // need no translation. The page's codes lose their capitals for good, also for whoever
        // else reads them.
        if (!caseSensitive) std::transform(page.codes.begin(), page.codes.end(), page.codes.begin(), Lower);
        return;
    }
    m_words.Clear();
    m_first.clear();
    m_end.clear();
    for (const PageWords::Span& span : page.words) {
        // The span starts empty and grows with each unit. Codes, m_first and m_end are filled in
        // step, so one index serves all three.
        m_words.words.push_back(PageWords::Span{static_cast<int>(m_words.codes.size()), 0});
        for (const Unit& unit : Folded(std::wstring_view(page.codes).substr(span.first, span.length), caseSensitive)) {
            m_words.codes.push_back(static_cast<wchar_t>(unit.code));
            m_first.push_back(unit.first);
            m_end.push_back(unit.end);
            ++m_words.words.back().length;
        }
    }
}

std::wstring_view FoldedWords::Word(int index) const
{
    const PageWords& words = m_mapped ? m_words : *m_page;
    const PageWords::Span& span = words.words[index];
    return std::wstring_view(words.codes).substr(span.first, span.length);
}

int FoldedWords::PageOffset(int word, int offset) const
{
    if (!m_mapped) return offset;
    const PageWords::Span& span = m_words.words[word];
    // "straße" folds to "strasse", with m_first 0 1 2 3 4 4 5: offsets 4 and 5 both give 4, and
    // offset 7, the end, gives the page's length 6.
    return offset < span.length ? m_first[span.first + offset] : m_page->words[word].length;
}

int FoldedWords::PageEnd(int word, int offset) const
{
    if (!m_mapped || offset == 0) return offset;
    // Looks at the last character before the offset: in "strasse" offset 6 reads the second s and
    // gives 5, just past the ß.
    return m_end[m_words.words[word].first + offset - 1];
}

}  // namespace vx::core
