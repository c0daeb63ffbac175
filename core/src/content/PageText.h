#pragma once

#include <memory>
#include <vector>

#include "content/PageLine.h"
#include "content/PageWords.h"
#include "content/PdeElement.h"
#include "content/PdeFont.h"

namespace vx::core {

// What a page shows, for selection and search: lines of words in reading order (from MuPDF's
// structured text of the contents, annotations left out) and the non-text objects. All in PDF
// user space. Made once per page until its contents change.
class PageText {
public:
    // A place between characters in reading order.
    struct Position {
        int word = -1;
        int offset = 0;
    };

    PageText();
    ~PageText();
    PageText(const PageText&) = delete;
    PageText& operator=(const PageText&) = delete;
    static PageText& FromHandle(PDPageText text);
    PDPageText Handle() { return reinterpret_cast<PDPageText>(this); }

    std::vector<PageLine> lines;
    PageChars chars;
    std::vector<std::unique_ptr<PdeElement>> elements;
    std::vector<std::unique_ptr<PdeFont>> fonts;

    // Numbers the words across lines and points them at the characters; called once the lines
    // are complete.
    void IndexWords();
    // About the heap the text takes.
    size_t Bytes() const;
    int WordCount() const { return static_cast<int>(m_words.size()); }
    const PageWord& Word(int index) const { return *m_words.at(index); }
    // Its words without their positions, into the caller's arrays.
    void Words(PageWords& out) const;
    // The word whose box holds the point; else, where the point lies among the words of a line or
    // in the leading beside it, that word of the nearest such line which lies nearest; -1 when
    // none.
    int WordAt(const ASDoublePoint& point) const;
    // The place nearest to the point; word -1 when the page has no text.
    Position Nearest(const ASDoublePoint& point) const;

private:
    std::vector<const PageWord*> m_words;
};

}  // namespace vx::core
