// Where a download goes: the address's last path segment reduced to a safe file name, in the
// folder, under the first name "base(n).ext" not taken yet, created empty and exclusively.
#pragma once

#include <string>

// The file name a web address names ("download" when it names none).
std::wstring QzDownloadFileName(const std::wstring& url);
// The created file's path, empty when none could be created; fd receives the open file.
std::wstring QzCreateDownloadTarget(const std::wstring& folder, const std::wstring& fileName, int& fd);
