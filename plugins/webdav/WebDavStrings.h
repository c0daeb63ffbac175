// The WebDAV plug-in's own messages: its compiled-in string table, with the translated table of
// the user's language, when one was loaded, looked up first. Readable from any thread once the
// plug-in is initialised.
#pragma once

#include <memory>
#include <string>

#include "Utilities/CQzStringTable.h"

// The plug-in's resource module (and the base name of its translations).
inline constexpr const wchar_t kWebDavModuleName[] = L"VPWebDav";

// False (and out empty) when the plug-in has no text of that id.
bool WebDavFindString(int id, std::wstring& out);
std::wstring WebDavLoadString(int id);
// The text with its "%s" replaced by the argument.
std::wstring WebDavFormatString(int id, const std::wstring& argument);
// Set while the plug-in initialises, removed when it unloads (null).
void WebDavSetLanguageTable(std::shared_ptr<const CQzStringTable> table);
