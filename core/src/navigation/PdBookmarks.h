#pragma once

#include <mupdf/pdf.h>

#include "VxTypes.h"

namespace vx::core {

class CosAccess;
class PdDocument;

// Bookmarks are the outline items of the document (the root is the "Outlines" dictionary);
// the end of a list is the null object. Links that loop lead nowhere (see OutlineLinks).
class PdBookmarks {
public:
    static CosObj Root(PdDocument& doc);
    static bool IsValid(CosObj bookmark);
    static CosObj FirstChild(CosObj bookmark);
    static CosObj Next(CosObj bookmark);
    // Its "A", or a go-to action for its "Dest"; the null object when it has neither.
    static CosObj Action(CosObj bookmark);
    static void SetAction(CosObj bookmark, CosObj action);
    // Takes the bookmark and its children out of the tree, mending the links and counts.
    static void Unlink(CosObj bookmark);
    // Destroys the bookmark and everything below it, unlinking it first when still linked.
    static void Destroy(CosObj bookmark);

private:
    static CosObj Member(CosObj bookmark, pdf_obj* key);
};

}  // namespace vx::core
