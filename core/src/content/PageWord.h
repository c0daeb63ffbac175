#pragma once

#include "errors/CoreErrors.h"

#include <string>
#include <vector>

#include "content/PageChar.h"

namespace vx::core {

// A run of characters without white space; `breakKind` tells what follows it.
class PageWord {
public:
    std::vector<PageChar> chars;
    ASInt32 breakKind = kPDWordBreakNone;
    int line = 0;   // index of its line in the page
    int index = 0;  // counted across the lines of the page

    PDWord Handle() const { return reinterpret_cast<PDWord>(const_cast<PageWord*>(this)); }
    static PageWord& FromHandle(PDWord word)
    {
        if (!word) CoreErrors::Raise(kVxErrBadParameter);
        return *reinterpret_cast<PageWord*>(word);
    }

    int Length() const { return static_cast<int>(chars.size()); }
    std::wstring Text(int first, int end) const;
    // The quad around characters first up to end (excluded); empty range: the whole word.
    ASDoubleQuad Quad(int first, int end) const;
    ASDoubleRect Box(int first, int end) const;
    // The offset of the character boundary nearest to x along the word.
    int OffsetAt(const ASDoublePoint& point) const;
};

}  // namespace vx::core
