/*
 * Measures and cuts one word by character offsets. A word holds only a start and a length, so its
 * letters and quads are read from the page's shared arrays, which must be set before these methods
 * run. Box builds on Quad, and offsets from OffsetAt can serve as range ends for the others.
 */
#include "PageWord.h"

#include <algorithm>

namespace vx::core {

namespace {
double Dot(const ASDoublePoint& a, const ASDoublePoint& b) { return a.h * b.h + a.v * b.v; }
ASDoublePoint Minus(const ASDoublePoint& a, const ASDoublePoint& b) { return {a.h - b.h, a.v - b.v}; }
}  // namespace

std::wstring PageWord::Text(int first, int end) const
{
    const int from = std::max(first, 0);
    const int to = std::min(end, Length());
    return from < to ? std::wstring(Codes().substr(from, to - from)) : std::wstring();
}

// Along the run: the left edge of the first character, the right edge of the last, so that
// turned text keeps its corners.
ASDoubleQuad PageWord::Quad(int first, int end) const
{
    // An end at or before the clamped first runs to the word's end: in a five-letter word, 3 to 3
    // covers characters 3 and 4.
    first = std::clamp(first, 0, Length() - 1);
    end = end <= first ? Length() : std::min(end, Length());
    const ASDoubleQuad a = QuadOf(first);
    const ASDoubleQuad b = QuadOf(end - 1);
    return ASDoubleQuad{a.tl, b.tr, a.bl, b.br};
}

ASDoubleRect PageWord::Box(int first, int end) const
{
    ASDoubleQuad q = Quad(first, end);
    // All four corners count, because in turned text any of them may be the outermost.
    const ASDoublePoint corners[] = {q.tl, q.tr, q.bl, q.br};
    ASDoubleRect box{corners[0].h, corners[0].v, corners[0].h, corners[0].v};
    for (const ASDoublePoint& p : corners) {
        box.left = std::min(box.left, p.h);
        box.right = std::max(box.right, p.h);
        box.bottom = std::min(box.bottom, p.v);
        box.top = std::max(box.top, p.v);
    }
    return box;
}

int PageWord::OffsetAt(const ASDoublePoint& point) const
{
    int offset = 0;
    // A character counts once the point, projected on its top edge, lies past the edge's middle:
    // with middles at 5, 15 and 25, x = 17 gives offset 2. Results run from 0 to length.
    for (int i = 0; i < length; ++i) {
        const ASDoubleQuad q = QuadOf(i);
        ASDoublePoint along = Minus(q.tr, q.tl);
        ASDoublePoint middle{(q.tl.h + q.tr.h) / 2, (q.tl.v + q.tr.v) / 2};
        if (Dot(Minus(point, middle), along) > 0) ++offset;
    }
    return offset;
}

}  // namespace vx::core
