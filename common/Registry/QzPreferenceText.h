// Wide text and the last-used folders in the preference cabinet. Core errors pass to the caller.
#pragma once

#include <string>

#include "VxTypes.h"

void CabPutWideText(Cab cab, const char* key, const wchar_t* text);
// The cabinet's own text, or null when the key is absent or holds no text.
const wchar_t* CabGetWideText(Cab cab, const char* key);
// A copy from AS_MemAlloc that the caller frees with AS_MemFree; null when there is no text.
wchar_t* CabGetWideTextCopy(Cab cab, const char* key);

enum QzPathPreferenceKind { kQzOpenPath = 0, kQzSaveAsPath = 1 };
void SetCurrentPathPreference(const std::wstring& folder, int kind);
// The stored folder while it exists, otherwise the user's documents folder.
std::wstring GetCurrentPathPreference(int kind);
// Where a dialog that starts in the last folder used starts: the stored folder of its kind, else the
// documents folder, else the home folder. Always a folder that is there (never the program's
// working folder).
std::wstring QzLastFolderUsed(int kind);
bool PathExists(const std::wstring& path);
// The documents folder: $XDG_DOCUMENTS_DIR when set, else as the desktop's folder list
// (user-dirs.dirs) names it, in the user's language, else $HOME/Documents.
std::wstring QzDocumentsFolder();
