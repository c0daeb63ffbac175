// The Evernote plug-in's own messages: its compiled-in string table, with the translated table of
// the user's language, when one was loaded, looked up first.
#pragma once

#include <memory>
#include <string>

#include "Utilities/CQzStringTable.h"

// The plug-in's resource module (and the base name of its translations).
inline constexpr const wchar_t kEvernoteModuleName[] = L"VPEvernote";

// Empty when the plug-in has no text of that id.
std::wstring EvernoteLoadString(int id);
// Set while the plug-in is initialised, removed when it unloads (null).
void EvernoteSetLanguageTable(std::shared_ptr<const CQzStringTable> table);
