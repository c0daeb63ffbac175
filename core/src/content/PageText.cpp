/*
 * Holds a page's finished text and answers which word or place lies at a point. The constructor
 * and destructor keep a register of live texts, against which FromHandle checks a handle.
 * IndexWords has to run once the lines are complete, because the queries go through m_words, whose
 * pointers lead into the lines' word vectors; adding or moving words afterwards would leave them
 * dangling.
 */
#include "PageText.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "runtime/LiveHandles.h"

namespace vx::core {

namespace {
LiveHandles<PageText>& LiveTexts()
{
    static LiveHandles<PageText> live;
    return live;
}

bool Inside(const ASDoubleRect& box, const ASDoublePoint& p)
{
    return p.h >= box.left && p.h <= box.right && p.v >= box.bottom && p.v <= box.top;
}

double Distance(const ASDoubleRect& box, const ASDoublePoint& p)
{
    // Both parts are 0 inside the box. For a box with left 10 and top 20, the point (7, 24) gives
    // dx 3 and dy 4, so 5.
    double dx = p.h < box.left ? box.left - p.h : p.h > box.right ? p.h - box.right : 0;
    double dy = p.v < box.bottom ? box.bottom - p.v : p.v > box.top ? p.v - box.top : 0;
    return std::hypot(dx, dy);
}

// The line's box, grown across the line by half its thickness on either side: the gaps between
// its words and the leading between lines count as its text.
ASDoubleRect Band(const PageLine& line)
{
    // The line must have a word; WordAt tests for that before it calls.
    const PageWord& first = line.words.front();
    ASDoubleRect box = first.Box(0, first.Length());
    for (const PageWord& word : line.words) {
        const ASDoubleRect w = word.Box(0, word.Length());
        box = ASDoubleRect{std::min(box.left, w.left), std::max(box.top, w.top), std::max(box.right, w.right),
                           std::min(box.bottom, w.bottom)};
    }
    // The top edge of the first word shows which way the line runs: mostly horizontal text grows
    // up and down, the rest left and right. A horizontal line from 100 to 112 grows by 6 each way,
    // to 94 and 118.
    const ASDoubleQuad run = first.Quad(0, first.Length());
    if (std::abs(run.tr.h - run.tl.h) >= std::abs(run.tr.v - run.tl.v)) {
        const double grow = (box.top - box.bottom) / 2;
        return ASDoubleRect{box.left, box.top + grow, box.right, box.bottom - grow};
    }
    const double grow = (box.right - box.left) / 2;
    return ASDoubleRect{box.left - grow, box.top, box.right + grow, box.bottom};
}
}  // namespace

PageText::PageText() { LiveTexts().Add(this); }

PageText::~PageText() { LiveTexts().Remove(this); }

PageText& PageText::FromHandle(PDPageText text) { return LiveTexts().Check(text); }

void PageText::IndexWords()
{
    m_words.clear();
    for (size_t l = 0; l < lines.size(); ++l)
        for (PageWord& word : lines[l].words) {
            word.line = static_cast<int>(l);
            word.index = static_cast<int>(m_words.size());
            word.chars = &chars;
            m_words.push_back(&word);
        }
}

void PageText::Words(PageWords& out) const
{
    out.codes = chars.codes;
    out.words.clear();
    for (const PageWord* word : m_words) out.words.push_back(PageWords::Span{word->first, word->length});
}

size_t PageText::Bytes() const
{
    // Vectors count by capacity, not size, since this is the room they take; PageTextCache weighs
    // its texts by this sum.
    size_t bytes = sizeof(PageText) + chars.codes.capacity() * sizeof(wchar_t) +
                   chars.quads.capacity() * sizeof(PageQuad) + lines.capacity() * sizeof(PageLine) +
                   m_words.capacity() * sizeof(PageWord*) + elements.size() * sizeof(PdeElement) +
                   fonts.size() * sizeof(PdeFont);
    for (const PageLine& line : lines) bytes += line.words.capacity() * sizeof(PageWord);
    return bytes;
}

int PageText::WordAt(const ASDoublePoint& point) const
{
    // A box that holds the point wins over any band, and where boxes overlap the first word in
    // reading order is taken.
    for (const PageWord* word : m_words)
        if (Inside(word->Box(0, word->Length()), point)) return word->index;
    int nearest = -1;
    double best = std::numeric_limits<double>::max();
    for (const PageLine& line : lines) {
        // The test for an empty line has to come before Band, which reads the first word.
        if (line.words.empty() || !Inside(Band(line), point)) continue;
        for (const PageWord& word : line.words) {
            const double distance = Distance(word.Box(0, word.Length()), point);
            // Strictly less, so of two words equally near the earlier one stays.
            if (distance < best) {
                best = distance;
                nearest = word.index;
            }
        }
    }
    return nearest;
}

PageText::Position PageText::Nearest(const ASDoublePoint& point) const
{
    Position nearest;
    double best = std::numeric_limits<double>::max();
    for (const PageWord* word : m_words) {
        // No band limits this search, so a point far out in the margin still finds a place; a
        // point inside a box has distance 0.
        double distance = Distance(word->Box(0, word->Length()), point);
        if (distance < best) {
            best = distance;
            nearest = Position{word->index, word->OffsetAt(point)};
        }
    }
    return nearest;
}

}  // namespace vx::core
