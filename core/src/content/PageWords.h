#pragma once

#include <string>
#include <vector>

namespace vx::core {

// A page's words as search compares them: the characters of its words in reading order, and
// where each word lies among them; no positions, fonts or lines. Its arrays are refilled page
// after page, keeping their room.
struct PageWords {
    struct Span {
        int first;
        int length;
    };
    std::wstring codes;
    std::vector<Span> words;

    void Clear()
    {
        codes.clear();
        words.clear();
    }
};

}  // namespace vx::core
