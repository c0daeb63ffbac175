#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "content/PageWords.h"

namespace vx::core {

// Text as search compares it, the typed text and a page's words alike: in canonical composition,
// so that a letter and its accent written as two characters ("e" and U+0301, as some producers
// write them) are the one character typed text has; and, unless case counts, in lower case with
// "ß" as "ss", as Unicode's full case folding has it, so that "STRASSE" finds "straße". Offsets in
// a folded word lead back to the page's own characters, so that a match is selected where it
// stands.
class FoldedWords {
public:
    static std::wstring Fold(std::wstring_view text, bool caseSensitive);

    // A page with nothing to compose or expand is folded where it stands, character for
    // character: most pages are.
    void Read(PageWords& page, bool caseSensitive);
    const std::wstring& Codes() const { return m_mapped ? m_words.codes : m_page->codes; }
    int WordCount() const { return static_cast<int>(m_page->words.size()); }
    std::wstring_view Word(int index) const;
    // The page's offset, within the word, of the first character behind the folded one at `offset`.
    int PageOffset(int word, int offset) const;
    // One past the page's offset, within the word, of the last character behind the folded
    // characters before `offset`.
    int PageEnd(int word, int offset) const;

private:
    const PageWords* m_page = nullptr;
    bool m_mapped = false;
    PageWords m_words;
    // For each folded character, the first page character it stands for and one past the last.
    std::vector<int> m_first;
    std::vector<int> m_end;
};

}  // namespace vx::core
