// The default zoom as the user types it: one of the list's items (whatever the letter case),
// or a whole percentage from 25 to 6400 with or without its "%".
#pragma once

#include <string>
#include <vector>

class PrefZoomText {
public:
    static constexpr int kLowest = 25;
    static constexpr int kHighest = 6400;

    struct Result {
        bool accepted = false;
        // The item the text names; -1 for a percentage.
        int item = -1;
        // What the field then shows for a percentage: the digits and "%".
        std::wstring text;
    };

    static Result Check(const std::vector<std::wstring>& items, const std::wstring& text);
};
