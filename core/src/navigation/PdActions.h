#pragma once

#include <mupdf/pdf.h>

#include "VxTypes.h"

namespace vx::core {

class CosAccess;
class PdDocument;

// Actions are their dictionaries (with an "S" name); a destination given where an action is
// expected stands for a go-to action to it.
class PdActions {
public:
    static bool IsValid(CosObj action);
    static Atom Subtype(CosObj action);
    // The action's destination with named destinations resolved, or the null object.
    static CosObj Dest(CosObj action);
    static CosObj NewFromDest(PdDocument& doc, CosObj dest);
    static CosObj OpenAction(PdDocument& doc);
    // Destroys the action and the actions of its "Next" chain, each once however they loop.
    static void Destroy(CosObj action);
    // A direct go-to action to the destination (for destinations found where actions go).
    static CosObj GoToFor(CosAccess& access, pdf_obj* dest);
};

}  // namespace vx::core
