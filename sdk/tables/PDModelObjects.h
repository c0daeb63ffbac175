// "PDModel" values for rendering contexts, optional content and the navigation objects of a
// document: actions, bookmarks, view destinations, name and number trees, fonts.
#pragma once

#include "../VxTypes.h"

// A drawing in progress that collects page content and form XObjects, then goes to a DC at once.
typedef struct _t_PDRenderContext* PDRenderContext;
// A document's optional-content state (which layers are shown).
typedef struct _t_PDOCContext* PDOCContext;

// Rendering preferences: the size word (8) and whether lines are drawn with the thinnest width.
struct PDRenderingPrefs {
    ASUns32 size = sizeof(PDRenderingPrefs);
    ASInt32 ignoreLineWeights = 0;
};
static_assert(sizeof(PDRenderingPrefs) == 8);

// Navigation objects are their dictionaries (or, for destinations, arrays), passed by value.
struct PDAction {
    uint64_t id = 0;
};
struct PDBookmark {
    uint64_t id = 0;
};
struct PDViewDestination {
    uint64_t id = 0;
};
struct PDFont {
    uint64_t id = 0;
};
// Trees are their root dictionaries.
typedef CosObj PDNameTree;
typedef CosObj PDNumTree;

// Called per entry in key order; returning false stops the walk.
typedef ASBool (*PDNameTreeEnumProc)(CosObj key, CosObj value, void* clientData);
typedef ASBool (*PDNumTreeEnumProc)(CosObj key, CosObj value, void* clientData);
typedef ASBool (*PDFontEnumProc)(PDFont font, void* clientData);

// A destination's coordinates that the fit type leaves open.
constexpr double kPDViewDestNull = -32768;
