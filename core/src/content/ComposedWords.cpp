/*
 * Brings text into composed form and, for a page's words, remembers where each character came
 * from. Composed serves both Compose and Read: it splits characters into units, sorts the marks,
 * joins what can be joined and merges the source ranges on the way. Read has to run before the
 * lookups; it stores a pointer to the page, which must outlive them, and fills a composed copy
 * only when some character calls for it. One flag then sends the lookups to that copy or to the
 * page.
 */
#include "ComposedWords.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include <mupdf/ucdn.h>

namespace vx::core {

namespace {

// Below this nothing decomposes or composes with what precedes it.
constexpr wchar_t kFirstComposing = 0x300;
constexpr std::uint32_t kLastCode = 0x10FFFF;

// One code point on its way through composition, with the half-open range from first to end of the
// source characters behind it.
struct Unit {
    std::uint32_t code;
    int combiningClass;
    int first;
    int end;
};

void Decompose(std::uint32_t code, int source, std::vector<Unit>& out)
{
    std::uint32_t a = 0, b = 0;
    if (code <= kLastCode && ucdn_decompose(code, &a, &b)) {
        // The parts may split again, hence the recursion; b is 0 when a code maps to a single
        // other one. All parts carry the same source position.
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
    // Insertion sort that moves a mark only past higher classes: equal classes keep their order,
    // and a unit of class 0 is never crossed.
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
        const bool blocked = lastClass != -1 && lastClass >= unit.combiningClass;
        std::uint32_t composed = 0;
        if (hasStarter && !blocked && ucdn_compose(&composed, units[starter].code, unit.code)) {
            Unit& into = units[starter];
            into.code = composed;
            into.first = std::min(into.first, unit.first);
            // Sorting can bring a later mark forward: in a, U+0302, U+0323 the last joins first
            // and sets end to 3, which U+0302 with its end of 2 must not shrink.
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
        units[kept++] = unit;
    }
    units.resize(kept);
    return units;
}

bool Composes(std::wstring_view text)
{
    return std::any_of(text.begin(), text.end(), [](wchar_t c) { return c >= kFirstComposing; });
}

}  // namespace

std::wstring ComposedWords::Compose(std::wstring_view text)
{
    if (!Composes(text)) return std::wstring(text);
    std::wstring out;
    for (const Unit& unit : Composed(text)) out.push_back(static_cast<wchar_t>(unit.code));
    return out;
}

void ComposedWords::Read(const PageWords& page)
{
    m_page = &page;
    m_composing = Composes(page.codes);
    if (!m_composing) return;
    m_words.Clear();
    m_first.clear();
    m_end.clear();
    for (const PageWords::Span& span : page.words) {
        // Each word is composed alone, so nothing joins across a word's edge and the stored ranges
        // count from the word's start.
        m_words.words.push_back(PageWords::Span{static_cast<int>(m_words.codes.size()), 0});
        for (const Unit& unit : Composed(std::wstring_view(page.codes).substr(span.first, span.length))) {
            m_words.codes.push_back(static_cast<wchar_t>(unit.code));
            m_first.push_back(unit.first);
            m_end.push_back(unit.end);
            ++m_words.words.back().length;
        }
    }
}

std::wstring_view ComposedWords::Word(int index) const
{
    const PageWords& words = m_composing ? m_words : *m_page;
    const PageWords::Span& span = words.words[index];
    return std::wstring_view(words.codes).substr(span.first, span.length);
}

int ComposedWords::PageOffset(int word, int offset) const
{
    if (!m_composing) return offset;
    const PageWords::Span& span = m_words.words[word];
    // For e, U+0301, t the composed word has length 2 and m_first holds 0 and 2; offset 2, the
    // word's end, gives the page's length 3.
    return offset < span.length ? m_first[span.first + offset] : m_page->words[word].length;
}

int ComposedWords::PageEnd(int word, int offset) const
{
    if (!m_composing || offset == 0) return offset;
    return m_end[m_words.words[word].first + offset - 1];
}

}  // namespace vx::core
