/*
 * Holds a selection as ranges of word indices and character offsets, and turns them into boxes,
 * quads or text on demand. SelectAt and SelectRegion replace the ranges, while AddRect appends to
 * them. The reading methods go through Pieces, which cuts the ranges of one page into a part per
 * word. Page texts are fetched from the document's cache each time, and one may go once another
 * page is read, so words are not kept between calls.
 */
#include "TextSelection.h"

#include <algorithm>
#include <climits>
#include <set>
#include <tuple>

#include "content/PageTextCache.h"

namespace vx::core {

namespace {
constexpr ASInt32 kRectangleMode = 1;

bool Meets(const ASDoubleRect& a, const ASDoubleRect& b)
{
    return a.left <= b.right && b.left <= a.right && a.bottom <= b.top && b.bottom <= a.top;
}

bool Holds(const ASDoubleRect& box, const ASDoublePoint& p)
{
    return p.h >= box.left && p.h <= box.right && p.v >= box.bottom && p.v <= box.top;
}

// An endChar of -1 stands for the end of the last word, whatever its length; Pieces and
// SelectRegion test for a negative value.
PDTextRange WholeWords(int first, int last, int page) { return PDTextRange{first, last, 0, -1, page}; }

// The ranges of consecutive word indices.
std::vector<PDTextRange> Runs(const std::vector<int>& words, int page)
{
    // Expects ascending indices: 3, 4, 5, 9 become the ranges 3 to 5 and 9 to 9.
    std::vector<PDTextRange> runs;
    for (int w : words) {
        if (!runs.empty() && runs.back().lastWord + 1 == w)
            runs.back().lastWord = w;
        else
            runs.push_back(WholeWords(w, w, page));
    }
    return runs;
}
}  // namespace

PageText& TextSelection::TextOf(int page) { return PageTextCache::Of(m_doc).OfPage(page); }

// The mode here is the extent to select, apart from the one SetMode stores. When no word is hit or
// the mode is unknown, the earlier ranges stay as they were.
bool TextSelection::SelectAt(const ASDoublePoint& point, ASInt32 mode)
{
    PageText& text = TextOf(m_page);
    int hit = text.WordAt(point);
    if (hit < 0) return false;
    const PageWord& word = text.Word(hit);
    int first = hit, last = hit;
    switch (mode) {
    case kPDTextSelectWord: break;
    case kPDTextSelectLine:
        first = text.lines[word.line].words.front().index;
        last = text.lines[word.line].words.back().index;
        break;
    case kPDTextSelectBlock:
        // Words carry a line but no block, so the range grows from the hit word, one neighbour at
        // a time, until a word's line belongs to another block.
        for (first = hit; first > 0 && text.lines[text.Word(first - 1).line].block == text.lines[word.line].block;)
            --first;
        for (last = hit; last + 1 < text.WordCount() &&
                         text.lines[text.Word(last + 1).line].block == text.lines[word.line].block;)
            ++last;
        break;
    case kPDTextSelectPage:
        first = 0;
        last = text.WordCount() - 1;
        break;
    default: return false;
    }
    m_ranges = {WholeWords(first, last, m_page)};
    return true;
}

bool TextSelection::AddRect(const ASDoubleRect& rect)
{
    // The caller's corners may come in any order, as from a drag up or to the left; Meets needs
    // left <= right and bottom <= top.
    ASDoubleRect area{std::min(rect.left, rect.right), std::max(rect.top, rect.bottom), std::max(rect.left, rect.right),
                      std::min(rect.top, rect.bottom)};
    PageText& text = TextOf(m_page);
    std::vector<int> hits;
    for (int w = 0; w < text.WordCount(); ++w)
        if (Meets(text.Word(w).Box(0, text.Word(w).Length()), area)) hits.push_back(w);
    if (hits.empty()) return false;
    // With hits 3, 4 and 9, rectangle mode adds 3 to 4 and 9 to 9, the other mode the single range
    // 3 to 9.
    if (m_mode == kRectangleMode) {
        for (const PDTextRange& run : Runs(hits, m_page)) m_ranges.push_back(run);
    } else {
        m_ranges.push_back(WholeWords(hits.front(), hits.back(), m_page));
    }
    return true;
}

bool TextSelection::SelectRegion(int startPage, int endPage, const ASDoublePoint& start, const ASDoublePoint& end)
{
    int pages = m_doc.PageCount();
    if (startPage < 0 || endPage < 0 || startPage >= pages || endPage >= pages) return false;
    // Positions are copied out as plain indices, so the first stays usable after the second page's
    // text is read.
    PageText::Position from = TextOf(startPage).Nearest(start);
    PageText::Position to = TextOf(endPage).Nearest(end);
    auto before = [](int pageA, PageText::Position a, int pageB, PageText::Position b) {
        return std::tie(pageA, a.word, a.offset) < std::tie(pageB, b.word, b.offset);
    };
    // A drag backwards is turned round, pages and positions together, so that the loop below can
    // run upwards.
    if (before(endPage, to, startPage, from)) {
        std::swap(startPage, endPage);
        std::swap(from, to);
    }
    m_ranges.clear();
    // From page 2 to page 4, page 2 runs from the start position to its last word, page 3 is taken
    // whole and page 4 ends at the end position. On a single page both limits apply to the one
    // range.
    for (int page = startPage; page <= endPage; ++page) {
        int count = TextOf(page).WordCount();
        if (count == 0) continue;
        PDTextRange range = WholeWords(0, count - 1, page);
        if (page == startPage) {
            if (from.word < 0) continue;
            range.firstWord = from.word;
            range.firstChar = from.offset;
        }
        if (page == endPage) {
            range.lastWord = to.word;
            range.endChar = to.offset;
        }
        // Two points at the same offset of one word select nothing. A negative endChar reaches the
        // word's end, so it must not be compared with firstChar.
        bool empty = range.lastWord < range.firstWord ||
                     (range.lastWord == range.firstWord && range.endChar >= 0 && range.endChar <= range.firstChar);
        if (!empty) m_ranges.push_back(range);
    }
    // Set even when no range was added, so PageNumber still answers with the first page of the
    // region.
    m_page = startPage;
    return true;
}

// Each word's part is the union over the ranges of the page that hold it.
std::vector<TextSelection::Piece> TextSelection::Pieces(int page)
{
    std::vector<PDTextRange> onPage;
    for (const PDTextRange& r : m_ranges)
        if (r.page == page) onPage.push_back(r);
    std::vector<Piece> pieces;
    if (onPage.empty()) return pieces;
    // The pieces returned point into this text, so callers must finish with them before another
    // page is read.
    PageText& text = TextOf(page);
    for (int w = 0; w < text.WordCount(); ++w) {
        const PageWord& word = text.Word(w);
        int start = INT_MAX, end = -1;
        for (const PDTextRange& r : onPage) {
            if (w < r.firstWord || w > r.lastWord) continue;
            // The offsets limit only a range's first and last word; words between count whole.
            // Ranges over characters 0 to 3 and 2 to 5 of one word give the single piece 0 to 5,
            // so overlapping text is not reported twice.
            start = std::min(start, w > r.firstWord ? 0 : std::max(r.firstChar, 0));
            end = std::max(end, w < r.lastWord || r.endChar < 0 ? word.Length() : std::min(r.endChar, word.Length()));
        }
        // Drops words that no range holds, and a last word whose endChar is 0.
        if (start < end) pieces.push_back(Piece{&word, start, end});
    }
    return pieces;
}

// Covers only the page of the first range, since boxes of different pages share no coordinates.
// With nothing selected there the rectangle is returned as constructed.
ASDoubleRect TextSelection::BoundingRect()
{
    ASDoubleRect bounds;
    bool first = true;
    for (const Piece& piece : Pieces(PageNumber())) {
        ASDoubleRect box = piece.word->Box(piece.start, piece.end);
        if (first) bounds = box;
        bounds.left = std::min(bounds.left, box.left);
        bounds.right = std::max(bounds.right, box.right);
        bounds.bottom = std::min(bounds.bottom, box.bottom);
        bounds.top = std::max(bounds.top, box.top);
        first = false;
    }
    return bounds;
}

// Tests upright boxes, edges included, so for turned text a point near a word but outside its quad
// can count as inside.
bool TextSelection::Contains(int page, const ASDoublePoint& point)
{
    for (const Piece& piece : Pieces(page))
        if (Holds(piece.word->Box(piece.start, piece.end), point)) return true;
    return false;
}

void TextSelection::EachQuad(int page, const std::function<bool(const ASDoubleQuad&)>& proc)
{
    for (const Piece& piece : Pieces(page))
        if (!proc(piece.word->Quad(piece.start, piece.end))) return;
}

// A piece that reaches its word's end is followed by the break after the word: a space, or a
// line end; nothing follows the last piece. Pieces are read into text page by page: a page's
// words may be gone once the next page is read.
void TextSelection::EachChunk(const std::function<bool(const std::wstring&)>& proc)
{
    struct Chunk {
        std::wstring text;
        ASInt32 breakAfter;
    };
    // The set visits each page once and in ascending order, even when ranges were added out of
    // order or several share a page.
    std::set<int> pages;
    for (const PDTextRange& r : m_ranges) pages.insert(r.page);
    std::vector<Chunk> chunks;
    // A piece that stops inside its word gets no break, so no space is added after a half-selected
    // word.
    for (int page : pages)
        for (const Piece& piece : Pieces(page))
            chunks.push_back(Chunk{piece.word->Text(piece.start, piece.end),
                                   piece.end == piece.word->Length() ? piece.word->breakKind : kPDWordBreakNone});
    for (size_t i = 0; i < chunks.size(); ++i) {
        std::wstring& chunk = chunks[i].text;
        // Whether a break is wanted depends on a later piece, perhaps on another page, which is
        // why the chunks are gathered before the procedure sees the first.
        const bool between = i + 1 < chunks.size();
        if (between && chunks[i].breakAfter == kPDWordBreakSpace) chunk += L' ';
        if (between && chunks[i].breakAfter == kPDWordBreakLineEnd) chunk += L'\n';
        if (!proc(chunk)) return;
    }
}

}  // namespace vx::core
