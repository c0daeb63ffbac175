/*
 * Draws a page with its annotations, or a single form, by working out matrices here and passing
 * them to the core. Draw clips the device context, acquires the page and derives one page matrix,
 * which the content and the appearances share. In Direct mode the content is drawn first and
 * AnnotationPass then draws over it; in Context mode the pass adds appearances to a render
 * context, which is rendered to the device context at the end. An error in one annotation is
 * logged and the pass goes on, while an error in the page's own steps is logged and raised again.
 */
#include "PageContentsDrawing.h"

#include <cairo.h>

#include <cmath>

#include "AcquiredPage.h"
#include "CVxAVUtils.h"
#include "VxErrors.h"
#include "VxGuard.h"
#include "VxTableCells.h"
#include "tables/ASTable.h"
#include "tables/COSTable.h"
#include "tables/CoreTable.h"
#include "tables/PDModelTable.h"

namespace {

constexpr const char* kSource = "CVxAVApp";
constexpr const char* kDrawName = "AVAppDrawPageContentsToWindowEx2";
constexpr ASInt32 kCosName = 4;
constexpr ASInt32 kCosDict = 6;
constexpr ASInt32 kCosStream = 8;
constexpr ASInt32 kAnnotNoView = 0x20;

Atom AtomOf(const char* name)
{
    return VX_ENTRY(gCoreHFT, Core_AtomFromString)(name);
}

ASInt32 CosType(CosObj obj)
{
    return VX_ENTRY(gCOSHFT, COS_ObjGetType)(obj);
}

CosObj DictGet(CosObj dict, const char* key)
{
    return VX_ENTRY(gCOSHFT, COS_DictGet)(dict, AtomOf(key));
}

// A division whose zero divisor gives 0, as the core's own does.
double Ratio(double dividend, double divisor)
{
    return divisor == 0 ? 0 : dividend / divisor;
}

// Inverts the map x' = a*x + c*y + e, y' = b*x + d*y + f. A determinant of 0, as PageMatrix gets
// from an empty crop box or window, gives the default matrix instead of a division by zero.
ASDoubleMatrix Inverse(const ASDoubleMatrix& m)
{
    const double det = m.a * m.d - m.b * m.c;
    if (det == 0) return ASDoubleMatrix{};
    return ASDoubleMatrix{m.d / det, -m.b / det, -m.c / det, m.a / det, (m.c * m.f - m.d * m.e) / det,
                          (m.b * m.e - m.a * m.f) / det};
}

// The cairo state is saved with the clip narrowed to the rectangle, and restored on every path.
class ClippedDC {
public:
    // Each cairo_save needs exactly one cairo_restore, which is why copying is deleted: a copy's
    // destructor would restore a second time.
    ClippedDC(VxDC dc, const AVDevRect& window) : m_dc(dc)
    {
        cairo_save(m_dc);
        cairo_rectangle(m_dc, window.left, window.top, window.right - window.left, window.bottom - window.top);
        cairo_clip(m_dc);
    }
    ~ClippedDC() { cairo_restore(m_dc); }
    ClippedDC(const ClippedDC&) = delete;
    ClippedDC& operator=(const ClippedDC&) = delete;

private:
    VxDC m_dc;
};

// The annotations of one page drawn over its content in one of the two modes.
class AnnotationPass {
public:
    AnnotationPass(PDPage page, VxDC dc, const ASDoubleMatrix& pageMatrix, PageContentsDrawing::Mode mode,
                   const PageContentsDrawing::Filter& filter, PDRenderContext context)
        : m_page(page), m_dc(dc), m_pageMatrix(pageMatrix), m_mode(mode), m_filter(filter), m_context(context)
    {
    }

    // Counting and each annotation are guarded separately. If counting fails, count stays 0 and
    // nothing is drawn; if one annotation throws, the loop goes on with the next.
    void Run()
    {
        ASInt32 count = 0;
        try {
            count = VX_ENTRY(gPDModelHFT, PDModel_PageGetNumAnnots)(m_page);
        } catch (...) {
            vx::LogHandledException(kSource, kDrawName, __LINE__);
        }
        for (ASInt32 i = 0; i < count; ++i) {
            try {
                DrawAnnot(VX_ENTRY(gPDModelHFT, PDModel_PageGetAnnot)(m_page, i));
            } catch (...) {
                vx::LogHandledException(kSource, kDrawName, __LINE__);
            }
        }
    }

private:
    // The two modes read different bits: an annotation with flags 0 passes in Direct mode, which
    // only refuses the no-view bit, but fails in Context mode, which requires the print bit.
    bool FlagsAllow(ASInt32 flags) const
    {
        if (m_mode == PageContentsDrawing::Mode::Direct) return !(flags & kAnnotNoView);
        return (flags & kPDAnnotPrint) && !(flags & kPDAnnotHidden);
    }

    // The two lists add up: an annotation must pass the subtype list, when used, and then the
    // annotation list, when used. An empty subtype list in use refuses every annotation, and so
    // does an empty annotation list in mode 0; in other modes an empty annotation list refuses
    // none.
    bool FilterAllows(PDAnnot annot) const
    {
        if (m_filter.bySubtype) {
            const Atom subtype = VX_ENTRY(gPDModelHFT, PDModel_AnnotGetSubtype)(annot);
            bool listed = false;
            for (ASInt32 i = 0; i < m_filter.subtypeCount && !listed; ++i) listed = m_filter.subtypes[i] == subtype;
            if (!listed) return false;
        }
        if (m_filter.byAnnot) {
            // The loop runs to the end instead of stopping at the first match, because the parity
            // of the count decides: 1 or 3 matches mean listed, 0 or 2 mean not listed.
            ASInt32 matches = 0;
            for (ASInt32 i = 0; i < m_filter.annotCount; ++i)
                if (VX_ENTRY(gPDModelHFT, PDModel_AnnotEqual)(m_filter.annots[i], annot)) ++matches;
            // An annotation listed twice counts as not listed, as the list's callers expect.
            const bool listed = matches % 2 == 1;
            if (m_filter.mode == 0 ? !listed : listed) return false;
        }
        return true;
    }

    // The handler's appearance, when the core has a handler for the subtype that gives one;
    // false when the handler says the annotation is not drawn.
    bool HandlerAppearance(PDAnnot annot, CosObj& appearance, ASDoubleRect& rect) const
    {
        PDAnnotHandler handler =
            VX_ENTRY(gPDModelHFT, PDModel_AnnotGetHandler)(VX_ENTRY(gPDModelHFT, PDModel_AnnotGetSubtype)(annot));
        // True without an appearance is no refusal: the caller's null object stays as it was, and
        // DrawAnnot then turns to the stored appearance.
        if (!handler) return true;
        if (handler->isDrawn && !handler->isDrawn(handler, annot)) return false;
        if (handler->getAppearance) appearance = handler->getAppearance(handler, annot, &rect, 1);
        return true;
    }

    // The "AP" dictionary's normal appearance, in its current state for a state dictionary.
    static CosObj StoredAppearance(CosObj dict)
    {
        const CosObj ap = DictGet(dict, "AP");
        if (CosType(ap) == kCosStream) return ap;
        // The null object returned here fails the stream test in DrawAnnot, so an annotation
        // without a usable "AP" is skipped.
        if (CosType(ap) != kCosDict) return VX_ENTRY(gCOSHFT, COS_NewNull)();
        const CosObj normal = DictGet(ap, "N");
        if (CosType(normal) != kCosDict) return normal;
        // "Off" holds unless the annotation names a state. "AS" is read last and so wins over
        // "DV": with "DV" Yes and "AS" Off, the appearance under Off is taken.
        Atom state = AtomOf("Off");
        for (const char* key : {"DV", "AS"}) {
            const CosObj name = DictGet(dict, key);
            if (CosType(name) == kCosName) state = VX_ENTRY(gCOSHFT, COS_NameValue)(name);
        }
        return VX_ENTRY(gCOSHFT, COS_DictGet)(normal, state);
    }

    // Places the appearance's box, through its matrix, on the annotation's rectangle.
    ASDoubleMatrix AppearanceMatrix(const ASDoubleRect& rect, const ASDoubleRect& box, const ASDoubleMatrix& form) const
    {
        // The form's matrix can turn, shift or scale the box, so the sizes and the corner used
        // below come from the box after that matrix.
        ASDoubleRect placed;
        VX_ENTRY(gASHFT, AS_MatrixTransformRect)(&form, &box, &placed);
        // Composed from the page side inwards, so the steps act on a point in reverse order: the
        // placed box's corner moves to the origin, the box is scaled, moved to the annotation's
        // corner, and then taken to device space by the page matrix.
        ASDoubleMatrix m;
        VX_ENTRY(gASHFT, AS_MatrixSetIdentity)(&m);
        VX_ENTRY(gASHFT, AS_MatrixConcat)(&m, &m, &m_pageMatrix);
        VX_ENTRY(gASHFT, AS_MatrixTranslate)(&m, &m, rect.left, rect.bottom);
        // An annotation 100 wide with a placed box 50 wide gives a scale of 2. The absolute value
        // keeps the appearance from being mirrored when a rectangle has its edges swapped.
        const double sx = std::fabs(VX_ENTRY(gASHFT, AS_RealDivide)(rect.right - rect.left, placed.right - placed.left));
        const double sy = std::fabs(VX_ENTRY(gASHFT, AS_RealDivide)(rect.top - rect.bottom, placed.top - placed.bottom));
        VX_ENTRY(gASHFT, AS_MatrixScale)(&m, &m, sx, sy);
        VX_ENTRY(gASHFT, AS_MatrixTranslate)(&m, &m, -placed.left, -placed.bottom);
        return m;
    }

    void DrawAnnot(PDAnnot annot) const
    {
        if (!VX_ENTRY(gPDModelHFT, PDModel_AnnotIsValid)(annot)) return;
        if (!FlagsAllow(VX_ENTRY(gPDModelHFT, PDModel_AnnotGetFlags)(annot))) return;
        if (!FilterAllows(annot)) return;
        // Starts as a null object so that the test for type 0 below can tell whether the handler
        // supplied an appearance.
        CosObj appearance = VX_ENTRY(gCOSHFT, COS_NewNull)();
        ASDoubleRect rect;
        if (!HandlerAppearance(annot, appearance, rect)) return;
        if (CosType(appearance) == 0) {
            appearance = StoredAppearance(VX_ENTRY(gPDModelHFT, PDModel_AnnotGetCosObj)(annot));
            // The rectangle is replaced together with the appearance, since one that came from the
            // handler belongs to the handler's own appearance.
            VX_ENTRY(gPDModelHFT, PDModel_AnnotGetRect)(annot, &rect);
        }
        ASDoubleRect box;
        ASDoubleMatrix form;
        // Also ends the work for a state that the "N" dictionary lacks, as what was found is then
        // not a stream.
        if (CosType(appearance) != kCosStream || !CVxAVUtils::LoadFormObjData(appearance, &box, &form)) return;
        const ASDoubleMatrix m = AppearanceMatrix(rect, box, form);
        if (m_mode == PageContentsDrawing::Mode::Direct)
            VX_ENTRY(gPDModelHFT, PDModel_DrawCosObjToWindow)(nullptr, m_dc, appearance, &m, nullptr, nullptr);
        else
            VX_ENTRY(gPDModelHFT, PDModel_PageRenderCosObj)(m_page, m_context, appearance, &m);
    }

    PDPage m_page;
    VxDC m_dc;
    ASDoubleMatrix m_pageMatrix;
    PageContentsDrawing::Mode m_mode;
    // Held by reference, so the filter must outlive the pass; Draw keeps to this by running each
    // pass as a temporary.
    const PageContentsDrawing::Filter& m_filter;
    // Null in Direct mode, where DrawAnnot does not use it.
    PDRenderContext m_context;
};

// Ends a render context on every path.
class RenderContextEnd {
public:
    explicit RenderContextEnd(PDRenderContext context) : m_context(context) {}
    ~RenderContextEnd() { VX_ENTRY(gPDModelHFT, PDModel_PageRenderEnd)(m_context); }
    RenderContextEnd(const RenderContextEnd&) = delete;
    RenderContextEnd& operator=(const RenderContextEnd&) = delete;

private:
    PDRenderContext m_context;
};

}  // namespace

ASInt32 PageContentsDrawing::TotalAngle(ASInt32 pageRotation, ASInt32 extraRotation)
{
    // The remainder keeps the dividend's sign, so a negative one is lifted by a full turn: 0 and
    // -90 give 270, while 270 and 180 give 450 and then 90.
    const ASInt32 angle = (pageRotation + extraRotation) % 360;
    return angle < 0 ? angle + 360 : angle;
}

// Writes the simpler map from device to page first and inverts it. With angle 0, a crop box of
// 0..100 by 0..200 and a 200 by 400 window at the origin, toPage is {0.5, 0, 0, -0.5, 0, 200} and
// its inverse {2, 0, 0, -2, 0, 400}. Page point (0, 0) thus lands at (0, 400), the bottom left, as
// device y grows downwards.
ASDoubleMatrix PageContentsDrawing::PageMatrix(const ASDoubleRect& r, ASInt32 angle, const AVDevRect& window)
{
    const double w = window.right - window.left;
    const double h = window.bottom - window.top;
    const double across = r.right - r.left;
    const double down = r.top - r.bottom;
    // Device points measured from the rectangle's corner, mapped to page points.
    ASDoubleMatrix toPage;
    // At 90 and 270 degrees the device's x runs along the page's y, so the page's height is
    // divided by the window's width and its width by the window's height.
    switch (angle) {
    case 0: toPage = {Ratio(across, w), 0, 0, -Ratio(down, h), r.left, r.top}; break;
    case 90: toPage = {0, Ratio(down, w), Ratio(across, h), 0, r.left, r.bottom}; break;
    case 180: toPage = {-Ratio(across, w), 0, 0, Ratio(down, h), r.right, r.bottom}; break;
    case 270: toPage = {0, -Ratio(down, w), -Ratio(across, h), 0, r.right, r.top}; break;
    default: break;
    }
    ASDoubleMatrix m = Inverse(toPage);
    // The map was built from the window's corner, so the window's offset is added after the
    // inversion, directly in device units.
    m.e += window.left;
    m.f += window.top;
    return m;
}

void PageContentsDrawing::Draw(PDDoc doc, ASInt32 pageIndex, VxDC dc, const AVDevRect& window, ASInt16 rotation,
                               Mode mode, const Filter& filter)
{
    // Declared outside the try block, so the page and the render context are let go before the
    // saved cairo state comes back.
    const ClippedDC clipped(dc, window);
    try {
        const AcquiredPage page(doc, pageIndex, kSource, kDrawName);
        ASDoubleRect crop;
        VX_ENTRY(gPDModelHFT, PDModel_PageGetCropBox)(page.Get(), &crop);
        const ASInt32 angle = TotalAngle(VX_ENTRY(gPDModelHFT, PDModel_PageGetRotate)(page.Get()), rotation);
        const ASDoubleMatrix matrix = PageMatrix(crop, angle, window);
        if (mode == Mode::Direct) {
            VX_ENTRY(gPDModelHFT, PDModel_PageDrawToWindow)(page.Get(), nullptr, dc, nullptr, &matrix, nullptr,
                                                            nullptr, nullptr);
            AnnotationPass(page.Get(), dc, matrix, mode, filter, nullptr).Run();
            return;
        }
        PDRenderContext context = VX_ENTRY(gPDModelHFT, PDModel_PageRenderBegin)(page.Get(), &matrix, nullptr, nullptr);
        // Declared after the page, so it is destroyed first and the context ends while the page is
        // still held.
        const RenderContextEnd end(context);
        AnnotationPass(page.Get(), dc, matrix, mode, filter, context).Run();
        // Has to follow the pass, because the appearances reach the device only through what the
        // pass put into the context.
        VX_ENTRY(gPDModelHFT, PDModel_PageRenderToDC)(page.Get(), context, dc);
    } catch (...) {
        const ASErrorCode code = vx::LogHandledException(kSource, kDrawName, __LINE__);
        // A code of 0 is replaced by the general error, so that the caller still receives an
        // error.
        VX_ENTRY(gCoreHFT, Core_RaiseError)(code ? code : kVxErrGeneral, kSource, __LINE__, kDrawName);
    }
}

void PageContentsDrawing::DrawForm(CosObj form, VxDC dc, const AVDevRect& window)
{
    ASDoubleRect box;
    ASDoubleMatrix formMatrix;
    if (!CVxAVUtils::LoadFormObjData(form, &box, &formMatrix)) return;
    ASDoubleRect placed;
    VX_ENTRY(gASHFT, AS_MatrixTransformRect)(&formMatrix, &box, &placed);
    const double width = std::fabs(placed.right - placed.left);
    const double height = std::fabs(placed.top - placed.bottom);
    // Both are divisors in the scale below.
    if (width == 0 || height == 0) return;
    // The box's top-left corner goes to the rectangle's, y turned down, then the box is
    // scaled to the rectangle's size.
    const ASDoubleMatrix flip{1, 0, 0, -1, 0, 0};
    // With a placed box of 0..50 by 0..100 and a 100 by 200 window at (10, 20), both scales are 2.
    // The top-left corner (0, 100) moves to (0, 0) and lands at (10, 20); the bottom-right corner
    // (50, 0) becomes (50, -100), is flipped to (50, 100), scaled to (100, 200) and lands at (110,
    // 220).
    ASDoubleMatrix m;
    VX_ENTRY(gASHFT, AS_MatrixSetIdentity)(&m);
    VX_ENTRY(gASHFT, AS_MatrixScale)(&m, &m, (window.right - window.left) / width, (window.bottom - window.top) / height);
    VX_ENTRY(gASHFT, AS_MatrixConcat)(&m, &m, &flip);
    VX_ENTRY(gASHFT, AS_MatrixTranslate)(&m, &m, -placed.left, -placed.top);
    m.e += window.left;
    m.f += window.top;
    VX_ENTRY(gPDModelHFT, PDModel_DrawCosObjToWindow)(nullptr, dc, form, &m, nullptr, nullptr);
}
