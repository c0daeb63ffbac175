// A file name typed into a save dialog without an extension gets the dialog's default one, as a
// desktop save dialog adds it. The dialog asked about replacing the name as typed, so a file that
// is already there under the longer name is replaced only when the user says so; a caller that
// asks before replacing anything itself is not asked for (askToReplace false).
#pragma once

#include <optional>
#include <string>

// The path to write; nullopt when the user keeps the file already there.
std::optional<std::wstring> SavePathWithExtension(const std::wstring& path, const std::wstring& extension,
                                                  bool askToReplace = true);
