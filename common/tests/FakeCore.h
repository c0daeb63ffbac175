// A fake core and host table holding just the entries the common library calls.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "VxTableCells.h"

// The fake core's document and file: a document read from a file, or an unsaved one (null file).
struct _t_ASFile {
    std::wstring path;
};
struct _t_ASPathName {
    std::wstring path;
};
struct _t_PDDoc {
    _t_ASFile* file;
    CosDoc cosDoc = nullptr;
    std::vector<CosObj> pages = {};
    bool hasMetadata = false;
    std::wstring metadata = {};
};

namespace fake {

// Fills the table cells; clears the exception log and the failure switches.
void InstallCore();
// The "Exception handled" blocks written since InstallCore.
const std::vector<std::string>& ExceptionLog();

// Atoms of the fake core.
Atom AtomOf(const char* text);
const char* AtomText(Atom atom);

// The next text conversion (PDF to wide) raises this error.
void RaiseOnNextTextConversion(ASErrorCode code);
// The application name the host reports, and its language code.
void SetApplicationName(const char* name);
void SetLanguage(const char* code);
// Live core text objects (made and not destroyed).
int LiveTexts();
// The host's preference cabinet "kPreferences".
Cab PreferenceCab();

}  // namespace fake
