// The Identity page's check of an e-mail address: empty, or one "@", none of the characters
// that addresses do not carry, and a top-level domain of 2 to 63 characters after the last
// ".". A text without "." keeps the old rule of 2 to 4 characters in all.
#pragma once

#include <string>

class PrefEmailRule {
public:
    static bool IsValid(const std::wstring& text);
};
