// Text-range arithmetic of the text sweep: what an old selection held that a new one does not
// (to be drawn again without the tint) and the reverse (to be drawn with it).
#pragma once

#include <vector>

#include "tables/PDContentTypes.h"

// The ranges of `first` less the text of `second`. Each range of `first`, in order, is reduced by
// every range of `second` on its page: one wholly covered becomes empty (all fields 0, page -1)
// and is kept; one covered at its end or start is cut there; one strictly containing a range of
// `second` keeps the part before it and the part after it is appended as a range of its own.
// Ranges end before their end character, or at their last word's end when it is -1.
std::vector<PDTextRange> SubtractTextRanges(const std::vector<PDTextRange>& first,
                                            const std::vector<PDTextRange>& second);
