// The dictionary languages of the spell checker: the hunspell dictionaries (*.dic, any letter
// case) of the program's shared dictionary folder and of the system's hunspell folders, each
// language once, with its locale identifier and display name from ICU.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Called once per language, in the order of the display names; false stops the listing.
using EnumLanguagesProc = bool (*)(const std::wstring& code, const std::wstring& displayName, bool enabled,
                                   bool isDefault, void* clientData);

// The program's own folder first, then "hunspell" in each of $XDG_DATA_DIRS
// (/usr/local/share:/usr/share when unset).
std::vector<std::string> VxHunSpell_DictionaryFolders(const std::string& programFolder);

// Lists the languages of the folders; a language is the default when its code (the file name
// before its last ".") equals defaultLanguage, or "en_US" when that is empty. A code that names
// no locale is left out. False when no folder could be read; a failure part-way is logged
// and the listing counts as done.
bool VxHunSpell_EnumAvailableLanguages(const std::vector<std::string>& folders, const std::wstring& defaultLanguage,
                                       EnumLanguagesProc proc, void* clientData);

// The Windows locale identifier of a code such as "en_US" or "de-DE"; 0 when there is none.
uint32_t LanguageCodeToLcid(const std::wstring& code);
