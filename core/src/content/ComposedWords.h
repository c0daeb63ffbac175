#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "content/PageWords.h"

namespace vx::core {

// A page's words in canonical composition, as search compares them: a letter and its accent
// written as two characters ("e" and U+0301, as some producers write them) become the one
// character typed text has. Offsets in a composed word lead back to the page's own characters,
// so that a match is selected where it stands.
class ComposedWords {
public:
    static std::wstring Compose(std::wstring_view text);

    // A page whose characters all lie below U+0300 is taken as it stands: nothing there composes.
    void Read(const PageWords& page);
    const std::wstring& Codes() const { return m_composing ? m_words.codes : m_page->codes; }
    int WordCount() const { return static_cast<int>(m_page->words.size()); }
    std::wstring_view Word(int index) const;
    // The page's offset, within the word, of the first character behind the composed one at `offset`.
    int PageOffset(int word, int offset) const;
    // One past the page's offset, within the word, of the last character behind the composed
    // characters before `offset`.
    int PageEnd(int word, int offset) const;

private:
    const PageWords* m_page = nullptr;
    bool m_composing = false;
    PageWords m_words;
    // For each composed character, the first page character it stands for and one past the last.
    std::vector<int> m_first;
    std::vector<int> m_end;
};

}  // namespace vx::core
