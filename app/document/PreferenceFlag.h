// Boolean preferences of the program's cabinets, as the tools and commands read them: the
// default stands while the preferences are not loaded.
#pragma once

bool PreferenceFlag(const char* cabinet, const char* key, bool fallback);
// Nothing while the preferences are not loaded.
void SetPreferenceFlag(const char* cabinet, const char* key, bool value);
