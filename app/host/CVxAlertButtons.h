// The buttons of an alert: what a record's button set makes of them, and where the shown ones
// stand in the dialog's three places (they keep to the right).
#pragma once

#include <array>
#include <string>

#include "tables/ViewerRecords.h"

class CVxAlertButtons {
public:
    static constexpr int kCount = 3;

    // The texts of the buttons; an empty text is a hidden button.
    using Texts = std::array<std::wstring, kCount>;

    // Applies the record's button set in place (the buttons it keeps become present, the others
    // are cleared) and gives each present button's text: the caller's, else the set's default
    // from the current string table. The record never receives a text it does not own.
    static Texts FromRecord(AVAlertParams& record);

    // The place (0 to 2, left to right) of each shown button, -1 for a hidden one.
    static std::array<int, kCount> Places(const std::array<bool, kCount>& shown);
};
