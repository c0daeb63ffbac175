// The real core under the host, the registry store, the XDG places and the temporary folder in
// a scratch folder, and the preferences loaded: what the online services read at run time.
#pragma once

#include <filesystem>

#include "VxTypes.h"

namespace online {

const std::filesystem::path& Scratch();
Cab Preferences();
void SetPreferenceInt(const char* key, ASInt32 value);
ASInt32 PreferenceInt(const char* key, ASInt32 defaultValue);
// The machine's settings key (read-only to the program) as an installer would write it.
void SetMachineSetting(const wchar_t* name, const wchar_t* value);
void SetUserSetting(const wchar_t* name, const wchar_t* value);
void ClearSettings();
std::wstring UserSetting(const wchar_t* name);

}  // namespace online
