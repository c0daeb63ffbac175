// The English name of a language given by its Windows language identifier (a full identifier
// or a primary language alone, as 9 for English), through ICU; empty when ICU knows none.
#pragma once

#include <wx/string.h>

class PrefLanguageName {
public:
    static wxString English(int languageId);
};
