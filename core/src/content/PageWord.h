#pragma once

#include "errors/CoreErrors.h"

#include <string>
#include <string_view>

#include "content/PageChars.h"

namespace vx::core {

class PdeFont;

// A run of characters without white space; `breakKind` tells what follows it. Its characters
// lie in the page's arrays, from `first` on.
class PageWord {
public:
    ASInt32 breakKind = kPDWordBreakNone;
    int line = 0;   // index of its line in the page
    int index = 0;  // counted across the lines of the page
    int first = 0;
    int length = 0;
    // The look of its first character.
    double size = 0;
    ASUns32 color = 0;  // sRGB 0xRRGGBB
    PdeFont* font = nullptr;
    // The page's characters, set once the page's text is complete.
    const PageChars* chars = nullptr;

    PDWord Handle() const { return reinterpret_cast<PDWord>(const_cast<PageWord*>(this)); }
    static PageWord& FromHandle(PDWord word)
    {
        if (!word) CoreErrors::Raise(kVxErrBadParameter);
        return *reinterpret_cast<PageWord*>(word);
    }

    int Length() const { return length; }
    std::wstring_view Codes() const { return std::wstring_view(chars->codes).substr(first, length); }
    std::wstring Text(int first, int end) const;
    // The quad around characters first up to end (excluded); empty range: the whole word.
    ASDoubleQuad Quad(int first, int end) const;
    ASDoubleRect Box(int first, int end) const;
    // The offset of the character boundary nearest to x along the word.
    int OffsetAt(const ASDoublePoint& point) const;

private:
    ASDoubleQuad QuadOf(int character) const { return chars->quads[first + character].Double(); }
};

}  // namespace vx::core
