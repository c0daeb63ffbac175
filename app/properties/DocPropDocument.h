// What the properties dialogs read of the active document, and the small steps they share:
// atom names, the program's strings, permission bits, the catalog. Core calls raise;
// callers run them under their guard.
#pragma once

#include <string>

#include "VxTypes.h"
#include "tables/ViewerRecords.h"

namespace docprop {

// Null when no document is active.
AVDoc ActiveDoc();
PDDoc ActivePDDoc();
CosDoc CosDocOf(PDDoc pdDoc);
CosObj CatalogOf(PDDoc pdDoc);

std::string TextOf(Atom atom);
// The name's atom; the invalid atom for an object that is no name.
Atom NameOf(CosObj object);
bool IsName(CosObj object, const char* name);
ASInt32 TypeOf(CosObj object);

// True when the bit of the document's permission word is clear; false when the word cannot be read.
bool PermissionBitClear(PDDoc pdDoc, ASInt32 bit, const char* source, const char* function);

std::wstring String(int id);

}  // namespace docprop
