#pragma once

#include <vector>

#include "content/PageWord.h"

namespace vx::core {

// A line of a page's text: its words in order, and the block of lines it belongs to.
class PageLine {
public:
    std::vector<PageWord> words;
    int block = 0;

    PDTextLine Handle() const { return reinterpret_cast<PDTextLine>(const_cast<PageLine*>(this)); }
    static PageLine& FromHandle(PDTextLine line)
    {
        if (!line) CoreErrors::Raise(kVxErrBadParameter);
        return *reinterpret_cast<PageLine*>(line);
    }
};

}  // namespace vx::core
