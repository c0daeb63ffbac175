#pragma once

#include <functional>
#include <string>
#include <vector>

#include "document/DocHandle.h"
#include "content/PageText.h"

namespace vx::core {

// A text selection (PDText): word ranges of one or more pages of a document. The word model of
// each page comes from the document's page-text cache.
class TextSelection : public DocHandle<TextSelection> {
public:
    // A selected part of one word.
    struct Piece {
        const PageWord* word;
        int start;
        int end;
    };

    TextSelection(PdDocument& doc, int page) : DocHandle(doc), m_page(page) {}

    PDText Handle() { return reinterpret_cast<PDText>(this); }

    void SetMode(ASInt32 mode) { m_mode = mode; }
    // A word, line, block or the page, by click count; false when no word lies under the point.
    bool SelectAt(const ASDoublePoint& point, ASInt32 mode);
    // Adds the words meeting the rectangle: each of them in rectangle mode (1), else all words
    // between the first and the last of them in reading order.
    bool AddRect(const ASDoubleRect& rect);
    void SetRanges(std::vector<PDTextRange> ranges) { m_ranges = std::move(ranges); }
    // Everything in reading order between two points, which may lie on different pages.
    bool SelectRegion(int startPage, int endPage, const ASDoublePoint& start, const ASDoublePoint& end);

    const std::vector<PDTextRange>& Ranges() const { return m_ranges; }
    int PageNumber() const { return m_ranges.empty() ? m_page : m_ranges.front().page; }
    ASDoubleRect BoundingRect();
    bool Contains(int page, const ASDoublePoint& point);
    // Stops when the procedure returns false.
    void EachQuad(int page, const std::function<bool(const ASDoubleQuad&)>& proc);
    void EachChunk(const std::function<bool(const std::wstring&)>& proc);

private:
    PageText& TextOf(int page);
    std::vector<Piece> Pieces(int page);

    int m_page;
    ASInt32 m_mode = 0;
    std::vector<PDTextRange> m_ranges;
};

}  // namespace vx::core
