// The cloud plug-in's own messages: its compiled-in string table, with the translated table of
// the user's language, when one was loaded, looked up first.
#pragma once

#include <memory>
#include <string>

#include "Utilities/CQzStringTable.h"

// The base name of the plug-in's translations and of its resource module.
inline constexpr const wchar_t kCloudModuleName[] = L"VPCloud";

std::wstring CloudLoadString(int id);
// Set while the plug-in initialises, removed when it unloads (null).
void CloudSetLanguageTable(std::shared_ptr<const CQzStringTable> table);
