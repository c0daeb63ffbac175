// Helpers over core objects: form boxes, a page made a frame for one form, flattening of
// annotation appearances into page content, and a stream's data copied to a file.
#pragma once

#include <cstdint>

#include "VxTypes.h"
#include "tables/PDModelTable.h"

class CQzFilePath;
class CQzContent;

// What PDPageFlatten draws into the content and removes from the page.
enum QzFlattenMode {
    kQzFlattenAll = 0,           // draws every visible annotation, removes all
    kQzFlattenPrinting = 1,      // draws printing ones, keeps visible non-printing ones
    kQzFlattenPrintingOnly = 2,  // draws printing ones, removes all
};

class CQzUtils {
public:
    // The form's box transformed by its matrix (the identity when it has none).
    static bool GetFormBBox(CosObj form, ASDoubleRect* out);
    // The page's whole content becomes one drawing of the form; its boxes take the form's size.
    static bool PDPagePutSimpleForm(PDPage page, CosObj form, Atom name);
    // Hidden annotations are never drawn.
    static bool PDPageFlatten(PDPage page, int mode);
    static bool PDDocFlatten(PDDoc doc, ProgressMonitorProcs* monitor, void* monitorData);
    static bool SaveCosStreamAsFile(CosObj stream, const CQzFilePath& path, uint16_t mode);

private:
    static bool IsDrawn(ASInt32 flags, int mode);
    static bool IsKept(ASInt32 flags, int mode);
    static void EndTextFieldEditing(PDDoc doc);
    // The annotation's normal appearance stream and where it goes; the null object when none.
    static CosObj Appearance(PDAnnot annot, ASDoubleRect& rect);
    static void FlattenPage(PDPage page, int mode);
    static void FlattenPages(PDDoc doc, ProgressMonitorProcs* monitor, void* monitorData);
    static bool CopyStream(ASStream from, ASFile to);
};
