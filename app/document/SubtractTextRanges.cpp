#include "SubtractTextRanges.h"

#include <algorithm>
#include <cstdint>

namespace {

// A place between characters, as (word, character) in reading order; a whole word's end is the
// next word's start. The character takes the low 32 bits, so no word length can disturb the order.
std::int64_t Place(ASInt32 word, ASInt32 character)
{
    return static_cast<std::int64_t>(word) * (std::int64_t{1} << 32) + character;
}

std::int64_t Start(const PDTextRange& r) { return Place(r.firstWord, std::max(r.firstChar, 0)); }

std::int64_t End(const PDTextRange& r) { return r.endChar < 0 ? Place(r.lastWord + 1, 0) : Place(r.lastWord, r.endChar); }

// Makes the range end where `cover` starts.
void EndAtStartOf(PDTextRange& r, const PDTextRange& cover)
{
    r.lastWord = cover.firstWord;
    r.endChar = std::max(cover.firstChar, 0);
}

// Makes the range start where `cover` ends.
void StartAtEndOf(PDTextRange& r, const PDTextRange& cover)
{
    if (cover.endChar < 0) {
        r.firstWord = cover.lastWord + 1;
        r.firstChar = 0;
    } else {
        r.firstWord = cover.lastWord;
        r.firstChar = cover.endChar;
    }
}

}  // namespace

std::vector<PDTextRange> SubtractTextRanges(const std::vector<PDTextRange>& first,
                                            const std::vector<PDTextRange>& second)
{
    std::vector<PDTextRange> result = first;
    // By index: a tail appended on the way is reduced in its turn.
    for (size_t i = 0; i < result.size(); ++i) {
        for (const PDTextRange& cover : second) {
            PDTextRange& r = result[i];
            if (cover.page != r.page || Start(cover) >= End(r) || End(cover) <= Start(r)) continue;
            const bool coversStart = Start(cover) <= Start(r), coversEnd = End(cover) >= End(r);
            if (coversStart && coversEnd) {
                r = PDTextRange{0, 0, 0, 0, -1};
                break;
            }
            if (coversEnd) {
                EndAtStartOf(r, cover);
            } else if (coversStart) {
                StartAtEndOf(r, cover);
            } else {
                PDTextRange tail = r;
                StartAtEndOf(tail, cover);
                EndAtStartOf(r, cover);
                result.push_back(tail);
            }
        }
    }
    return result;
}
