// The checks the log-in and sign-up dialogs make before sending anything: e-mail address syntax
// (local part, domain labels and a fixed list of top-level domains), name and password.
#pragma once

#include <cstdint>

enum EmailPart : int32_t {
    kEmailLocalPart = 0,
    kEmailDomainLabels = 1,
    kEmailTopLevelDomain = 2,
};

bool IsValidEmailAddress(const wchar_t* text);
// Not empty once white space is trimmed from both ends.
bool IsValidName(const wchar_t* text);
// More than three characters; blanks count.
bool IsValidPassword(const wchar_t* text);
// The first length characters of text as the given part; any other part accepts everything.
bool EmailPartIsValid(const wchar_t* text, int32_t length, int32_t part);
