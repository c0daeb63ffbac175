/*
 * Opens a document through the core, measures its pages and draws them into memory with cairo.
 * Open is the only way in and turns a raised error into a code, whereas the other methods let
 * errors through to their caller. PageSize and RenderPage acquire the page for one call and read
 * its crop box and rotation, so both take the page as it is shown, turned.
 */
#include "CoreDocument.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "CVxException.h"
#include "VxErrors.h"
#include "VxTableCells.h"
#include "tables/ASTable.h"
#include "tables/CoreTable.h"
#include "tables/PDModelTable.h"

namespace {

// As the deleter of AcquiredPage it releases the page on every way out, also when drawing raises
// an error.
struct PageReleaser {
    void operator()(_t_PDPage* page) const { VX_ENTRY(gPDModelHFT, PDModel_PageRelease)(page); }
};
using AcquiredPage = std::unique_ptr<_t_PDPage, PageReleaser>;

AcquiredPage AcquirePage(PDDoc doc, ASInt32 pageIndex)
{
    return AcquiredPage(VX_ENTRY(gPDModelHFT, PDModel_DocAcquirePage)(doc, pageIndex));
}

ASDoubleRect CropBoxOf(PDPage page)
{
    ASDoubleRect box;
    VX_ENTRY(gPDModelHFT, PDModel_PageGetCropBox)(page, &box);
    return box;
}

using CairoSurface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using CairoContext = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

// A path name is released through the file system that made it, so the deleter carries that along.
struct PathNameReleaser {
    ASFileSys fileSys;
    void operator()(_t_ASPathName* pathName) const
    {
        VX_ENTRY(gASHFT, AS_FileSysReleasePathName)(fileSys, pathName);
    }
};

ASInt32 QuarterTurns(ASInt32 rotate)
{
    // The remainder of a negative number is negative in C++, hence the added 4: -90 gives -1, then
    // 3, the same as 270.
    return ((rotate / 90) % 4 + 4) % 4;
}

ASInt32 QuarterTurnsOf(PDPage page)
{
    return QuarterTurns(VX_ENTRY(gPDModelHFT, PDModel_PageGetRotate)(page));
}

bool IsSideways(ASInt32 quarterTurns)
{
    return quarterTurns % 2 == 1;
}

PDDoc OpenWithDefaultFileSys(const std::string& path)
{
    ASFileSys fileSys = VX_ENTRY(gASHFT, AS_GetDefaultFileSys)();
    const Atom pathType = VX_ENTRY(gCoreHFT, Core_AtomFromString)("Cstring");
    std::unique_ptr<_t_ASPathName, PathNameReleaser> pathName(
        VX_ENTRY(gASHFT, AS_FileSysCreatePathName)(fileSys, pathType, path.c_str(), nullptr),
        PathNameReleaser{fileSys});
    if (!pathName) return nullptr;
    // The path name is needed only for this call and is released on return.
    return VX_ENTRY(gPDModelHFT, PDModel_DocOpen)(pathName.get(), fileSys, nullptr, false);
}

}  // namespace

std::unique_ptr<CoreDocument> CoreDocument::Open(const std::string& path, ASErrorCode* error)
{
    *error = 0;
    try {
        // The new object takes over the document, and its destructor closes it.
        if (PDDoc doc = OpenWithDefaultFileSys(path)) return std::unique_ptr<CoreDocument>(new CoreDocument(doc));
        *error = kVxErrGeneral;
    } catch (CVxException* e) {
        *error = e ? e->GetErrorCode() : kVxErrGeneral;
    }
    return nullptr;
}

CoreDocument::~CoreDocument()
{
    VX_ENTRY(gPDModelHFT, PDModel_DocClose)(m_doc);
}

ASInt32 CoreDocument::PageCount() const
{
    return VX_ENTRY(gPDModelHFT, PDModel_DocGetNumPages)(m_doc);
}

ASDoublePoint CoreDocument::PageSize(ASInt32 pageIndex) const
{
    AcquiredPage page = AcquirePage(m_doc, pageIndex);
    const ASDoubleRect box = CropBoxOf(page.get());
    // Page coordinates grow upwards, so the height is top minus bottom.
    const ASDoublePoint upright{box.right - box.left, box.top - box.bottom};
    return IsSideways(QuarterTurnsOf(page.get())) ? ASDoublePoint{upright.v, upright.h} : upright;
}

PageImage CoreDocument::RenderPage(ASInt32 pageIndex, double scale) const
{
    AcquiredPage page = AcquirePage(m_doc, pageIndex);
    const ASDoubleRect box = CropBoxOf(page.get());
    const ASInt32 turns = QuarterTurnsOf(page.get());
    const double uprightWidth = (box.right - box.left) * scale, uprightHeight = (box.top - box.bottom) * scale;

    PageImage image;
    // A tiny scale could round a side to 0, so each is at least one pixel. Width and height change
    // places for a page turned by 90 or 270 degrees.
    image.width = std::max(1, static_cast<int>(std::lround(IsSideways(turns) ? uprightHeight : uprightWidth)));
    image.height = std::max(1, static_cast<int>(std::lround(IsSideways(turns) ? uprightWidth : uprightHeight)));
    // cairo sets the row length, which may exceed width times 4, so pixel rows must be found by
    // stride.
    image.stride = cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, image.width);
    image.pixels.assign(static_cast<size_t>(image.stride) * image.height, 0xFF);  // opaque white

    // The surface draws straight into image.pixels and makes no copy, so that buffer must not be
    // resized while the surface lives.
    CairoSurface surface(cairo_image_surface_create_for_data(image.pixels.data(), CAIRO_FORMAT_ARGB32,
                                                             image.width, image.height, image.stride),
                         &cairo_surface_destroy);
    CairoContext cr(cairo_create(surface.get()), &cairo_destroy);
    PDDrawParams params;
    params.dc = cr.get();
    params.matrix = PageToDeviceMatrix(box, turns * 90, scale);
    params.updateRect = ASDoubleRect{0, 0, double(image.width), double(image.height)};
    VX_ENTRY(gPDModelHFT, PDModel_PageDrawWithParams)(page.get(), &params);
    // The context goes first, then the flush makes sure that all drawing has reached the pixels
    // before they are handed out.
    cr.reset();
    cairo_surface_flush(surface.get());
    return image;
}

ASDoubleMatrix CoreDocument::PageToDeviceMatrix(const ASDoubleRect& cropBox, ASInt32 rotate, double scale)
{
    // Upright first: x to the right from the left edge, y down from the top edge.
    const ASDoubleMatrix m{scale, 0, 0, -scale, -cropBox.left * scale, cropBox.top * scale};
    // These are the sides of the upright page, before the turn and without rounding.
    const double w = (cropBox.right - cropBox.left) * scale, h = (cropBox.top - cropBox.bottom) * scale;
    // Then turned clockwise: (X, Y) -> (p·X + q·Y + u, r·X + t·Y + v).
    double p = 1, q = 0, u = 0, r = 0, t = 1, v = 0;
    // A turn about the origin moves the page to negative coordinates, and u and v shift it back so
    // that its top left corner is at (0, 0).
    switch (QuarterTurns(rotate)) {
    case 1: p = 0, q = -1, u = h, r = 1, t = 0; break;
    case 2: p = -1, u = w, t = -1, v = h; break;
    case 3: p = 0, q = 1, r = -1, t = 0, v = w; break;
    default: break;
    }
    // Joins both steps into one matrix. A crop box of 100 by 200 at the origin with scale 1 and
    // rotate 90 has u = 200 and gives {0, 1, 1, 0, 0, 0}. The page's bottom left (0, 0) then lands
    // at the device's top left, and its top left (0, 200) at (200, 0), the top right.
    return ASDoubleMatrix{p * m.a + q * m.b, r * m.a + t * m.b, p * m.c + q * m.d,
                          r * m.c + t * m.d, p * m.e + q * m.f + u, r * m.e + t * m.f + v};
}
