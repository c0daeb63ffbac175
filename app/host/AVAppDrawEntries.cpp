/*
 * Reduces seven drawing entries to two calls on PageContentsDrawing. The six page entries differ
 * only in their Mode, Direct or Context, and in their filter: none, by subtype or by annotation.
 * Each builds its filter and goes through the local Draw, which checks the device context and
 * packs the four edges into a rectangle. The form entry skips that path and makes its own check.
 * InstallDrawEntries puts all seven into the table returned by ZevaDoriEntries.
 */
#include "AVAppDrawEntries.h"

#include "HostErrors.h"
#include "PageContentsDrawing.h"
#include "TypedHostEntry.h"
#include "tables/ZevaDoriEntries.h"

namespace {

constexpr const char* kSource = "CVxAVApp";
using Mode = PageContentsDrawing::Mode;
using Filter = PageContentsDrawing::Filter;

// A null list counts as empty whatever count says: (nullptr, 5) gives a count of 0. bySubtype is
// set even then, so an empty list stays distinct from the default Filter{} that the unfiltered
// entries pass.
Filter BySubtype(const Atom* subtypes, ASInt32 count)
{
    Filter filter;
    filter.subtypes = subtypes;
    filter.subtypeCount = subtypes ? count : 0;
    filter.bySubtype = true;
    return filter;
}

// Follows the same null rule as BySubtype. The mode stored here is the caller's own number, passed
// on unread; it is separate from the Direct or Context Mode given to Draw.
Filter ByAnnot(const PDAnnot* annots, ASInt32 count, ASInt32 mode)
{
    Filter filter;
    filter.annots = annots;
    filter.annotCount = annots ? count : 0;
    filter.mode = mode;
    filter.byAnnot = true;
    return filter;
}

void Draw(PDDoc doc, ASInt32 page, VxDC dc, ASInt32 left, ASInt32 top, ASInt32 right, ASInt32 bottom,
          ASInt16 rotation, Mode mode, const Filter& filter)
{
    // All six page entries share this check, so an error carries this one function name whichever
    // entry was called.
    RequireArgument(dc, kSource, "AVAppDrawPageContentsToWindowEx2");
    PageContentsDrawing::Draw(doc, page, dc, AVDevRect{left, top, right, bottom}, rotation, mode, filter);
}

void AVAppDrawPageContentsToWindow_Internal(PDDoc doc, ASInt32 page, VxDC dc, ASInt32 left, ASInt32 top,
                                            ASInt32 right, ASInt32 bottom, ASInt16 rotation, ASInt32)
{
    // The unnamed last parameter is accepted to keep the entry's signature but has no effect on
    // the drawing.
    Draw(doc, page, dc, left, top, right, bottom, rotation, Mode::Direct, Filter{});
}

void AVAppDrawPageContentsToWindowWithList_Internal(PDDoc doc, ASInt32 page, VxDC dc, ASInt32 left, ASInt32 top,
                                                    ASInt32 right, ASInt32 bottom, ASInt16 rotation, ASInt32,
                                                    const Atom* subtypes, ASInt32 count)
{
    Draw(doc, page, dc, left, top, right, bottom, rotation, Mode::Direct, BySubtype(subtypes, count));
}

void AVAppDrawPageContentsToWindowWithList2_Internal(PDDoc doc, ASInt32 page, VxDC dc, ASInt32 left, ASInt32 top,
                                                     ASInt32 right, ASInt32 bottom, ASInt16 rotation, ASInt32,
                                                     const PDAnnot* annots, ASInt32 count, ASInt32 mode)
{
    Draw(doc, page, dc, left, top, right, bottom, rotation, Mode::Direct, ByAnnot(annots, count, mode));
}

void AVAppDrawPageContentsToWindowEx_Internal(PDDoc doc, ASInt32 page, VxDC dc, ASInt32 left, ASInt32 top,
                                              ASInt32 right, ASInt32 bottom, ASInt16 rotation, ASInt32)
{
    Draw(doc, page, dc, left, top, right, bottom, rotation, Mode::Context, Filter{});
}

void AVAppDrawPageContentsToWindowExWithList_Internal(PDDoc doc, ASInt32 page, VxDC dc, ASInt32 left, ASInt32 top,
                                                      ASInt32 right, ASInt32 bottom, ASInt16 rotation, ASInt32,
                                                      const Atom* subtypes, ASInt32 count)
{
    Draw(doc, page, dc, left, top, right, bottom, rotation, Mode::Context, BySubtype(subtypes, count));
}

void AVAppDrawPageContentsToWindowExWithList2_Internal(PDDoc doc, ASInt32 page, VxDC dc, ASInt32 left, ASInt32 top,
                                                       ASInt32 right, ASInt32 bottom, ASInt16 rotation, ASInt32,
                                                       const PDAnnot* annots, ASInt32 count, ASInt32 mode)
{
    Draw(doc, page, dc, left, top, right, bottom, rotation, Mode::Context, ByAnnot(annots, count, mode));
}

void AVAppDrawCosObjToWindow_Internal(CosObj form, VxDC dc, ASInt32 left, ASInt32 top, ASInt32 right, ASInt32 bottom)
{
    // RequireArgument returns the value it checked, so the check can sit inside the argument list.
    // Here __func__ names this entry itself.
    PageContentsDrawing::DrawForm(form, RequireArgument(dc, kSource, __func__), AVDevRect{left, top, right, bottom});
}

}  // namespace

void InstallDrawEntries()
{
    // Taken by reference: a copy would be filled and then lost on return.
    HostEntryTable& t = ZevaDoriEntries();
    VX_SET_TYPED_ENTRY(t, AVAppDrawPageContentsToWindow_Internal);
    VX_SET_TYPED_ENTRY(t, AVAppDrawPageContentsToWindowWithList_Internal);
    VX_SET_TYPED_ENTRY(t, AVAppDrawPageContentsToWindowWithList2_Internal);
    VX_SET_TYPED_ENTRY(t, AVAppDrawPageContentsToWindowEx_Internal);
    VX_SET_TYPED_ENTRY(t, AVAppDrawPageContentsToWindowExWithList_Internal);
    VX_SET_TYPED_ENTRY(t, AVAppDrawPageContentsToWindowExWithList2_Internal);
    VX_SET_TYPED_ENTRY(t, AVAppDrawCosObjToWindow_Internal);
}
