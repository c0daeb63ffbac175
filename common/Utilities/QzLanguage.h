// The user-interface language of a partner edition and its translated messages.
// Translations are data, never code: a bundle is a string table file (the format of the built-in
// table) at "Velox/Zenit/9.0/Lang/<CODE>/<module>.strings" under the machine's data folders
// ($XDG_DATA_DIRS, default /usr/local/share:/usr/share) or under the program's own folder.
#pragma once

#include <memory>
#include <string>

#include "CQzStringTable.h"

// The program's own module, whose table some texts come from whichever deliverable shows them.
inline constexpr const wchar_t kQzProgramModuleName[] = L"VeloxPDF";

// The word an installer puts into "installsource" for a partner edition.
inline constexpr const wchar_t kQzPartnerMarker[] = L"partner";

// Upper-case ISO 639 code of the system locale: "NN" becomes "NB", an unknown code "EN".
std::wstring GetDefaultLanguageCode();
bool IsKnownLanguageCode(const std::wstring& code);

// The translated messages of module, or null (the built-in messages stay). With makeCurrent they
// take precedence in this deliverable's lookups and outCode receives the language code.
std::shared_ptr<const CQzStringTable> LoadLanguageResourceDll(const std::wstring& module, bool makeCurrent,
                                                              std::wstring* outCode);

// The text of message id as the program's table has it (its translation over the built-in text),
// also when a plug-in asks, whose own translations may differ or lack it.
std::wstring QzLoadProgramString(int id);
