/*
 * Draws one small generated page through the core's PDModel entries onto a cairo surface and
 * checks single pixels, in one test also against MuPDF's own rendering. The fixture opens the
 * page; a test draws it to a window or through a print context, then samples colours. Some tests
 * edit the page's objects through the COS table between drawings, to tell when the core reuses a
 * display list it has kept and when it makes a new one. Sample points are surface pixels, y down,
 * so page point (35, 35) is read at (35, 165).
 */
#include <gtest/gtest.h>

#include <cairo.h>
#include <mupdf/pdf.h>

#include <cstdlib>
#include <functional>

#include "CoreSession.h"
#include "VxErrors.h"
#include "ObjectPdf.h"
#include "tables/COSTable.h"
#include "tables/PDModelTable.h"

namespace {
// A 300 x 200 page: a red square, a 12-point black line, a blue square in a layer that is
// shown but not printed; a green form XObject whose BBox and Matrix put it at 150…200 × 40…90.
// Two square annotations, in that layer and in one that is off.
std::string RenderFixture()
{
    std::string path = CoreSession::Folder() + "/render.pdf";
    // The references count on the nth string being object n: the form is sixth and is named 6 0 R,
    // so a string put in the middle shifts the numbers after it. The /AS entry applies object 5's
    // print state, OFF, when printing.
    ObjectPdf::Write(path, {
        "<< /Type /Catalog /Pages 2 0 R /OCProperties << /OCGs [5 0 R 8 0 R] /D << /ON [5 0 R] /OFF [8 0 R] "
        "/AS [<< /Event /Print /OCGs [5 0 R] /Category [/Print] >>] >> >> >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 300 200] /Annots [7 0 R 9 0 R] "
        "/Resources << /XObject << /Fm 6 0 R >> /Properties << /oc1 5 0 R >> >> /Contents 4 0 R >>",
        ObjectPdf::Stream("", "1 0 0 rg 10 10 50 50 re f\n0 0 0 RG 12 w 100 150 m 280 150 l S\n"
                              "/OC /oc1 BDC 0 0 1 rg 200 20 60 60 re f EMC"),
        "<< /Type /OCG /Name (NoPrint) /Usage << /Print << /PrintState /OFF >> >> >>",
        ObjectPdf::Stream("/Type /XObject /Subtype /Form /BBox [100 100 150 150] /Matrix [1 0 0 1 50 -60]",
                          "0 1 0 rg 0 0 300 300 re f"),
        "<< /Type /Annot /Subtype /Square /Rect [0 0 10 10] /OC 5 0 R >>",
        "<< /Type /OCG /Name (Off) >>",
        "<< /Type /Annot /Subtype /Square /Rect [0 0 10 10] /OC 8 0 R >>",
    });
    return path;
}

// Page space to surface pixels at 72 dpi: y becomes 200 - y, so the 12-point line at y 150 covers
// rows 44 to 55.
constexpr ASDoubleMatrix kFlip{1, 0, 0, -1, 0, 200};

struct Rgb {
    int r, g, b;
};

// Owns a canvas the size of the page, one pixel to a point. It starts opaque white, so undrawn
// pixels read 255 and premultiplied channels equal the plain colour.
class Surface {
public:
    Surface() : m_surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 300, 200)), m_dc(cairo_create(m_surface))
    {
        cairo_set_source_rgb(m_dc, 1, 1, 1);
        cairo_paint(m_dc);
    }
    ~Surface()
    {
        cairo_destroy(m_dc);
        cairo_surface_destroy(m_surface);
    }
    cairo_t* Dc() { return m_dc; }
    Rgb At(int x, int y)
    {
        // Cairo may hold drawing back, so it is flushed before its memory is read. The stride is
        // in bytes, so the row is found on the byte pointer; the pixel is a native-endian word, so
        // the shifts work on either byte order.
        cairo_surface_flush(m_surface);
        auto* row = cairo_image_surface_get_data(m_surface) + y * cairo_image_surface_get_stride(m_surface);
        uint32_t pixel = reinterpret_cast<const uint32_t*>(row)[x];
        return Rgb{int(pixel >> 16 & 0xFF), int(pixel >> 8 & 0xFF), int(pixel & 0xFF)};
    }
    // Inked pixels (a hairline may cover two pixels half) of column x between the rows.
    int InkedInColumn(int x, int top, int bottom)
    {
        int inked = 0;
        // Red alone tells black from white: a line half covering two rows leaves about 128 in
        // each, and both count.
        for (int y = top; y < bottom; ++y) inked += At(x, y).r < 230;
        return inked;
    }

private:
    // Declared before m_dc: members are initialised in this order, and the context is made from
    // the surface.
    cairo_surface_t* m_surface;
    cairo_t* m_dc;
};

constexpr Rgb kWhite{255, 255, 255}, kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255}, kBlack{0, 0, 0};

testing::AssertionResult Near(Rgb actual, Rgb expected)
{
    // Each channel may be off by up to 11: for 255, 244 passes and 243 does not.
    if (std::abs(actual.r - expected.r) < 12 && std::abs(actual.g - expected.g) < 12 &&
        std::abs(actual.b - expected.b) < 12)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "(" << actual.r << ", " << actual.g << ", " << actual.b << ") instead of ("
                                       << expected.r << ", " << expected.g << ", " << expected.b << ")";
}

// MuPDF's own rendering of the page's contents at 72 dpi, white behind.
class MuPdfReference {
public:
    explicit MuPdfReference(const std::string& path) : m_ctx(fz_new_context(nullptr, nullptr, FZ_STORE_DEFAULT))
    {
        pdf_document* doc = pdf_open_document(m_ctx, path.c_str());
        pdf_page* page = pdf_load_page(m_ctx, doc, 0);
        // The last argument leaves out alpha, so a pixel is three bytes, as At expects. The pixmap
        // is y down, so its coordinates match a surface drawn with kFlip, and it outlives the page
        // and document dropped below.
        m_pixmap = fz_new_pixmap_from_page_contents(m_ctx, &page->super, fz_identity, fz_device_rgb(m_ctx), 0);
        fz_drop_page(m_ctx, &page->super);
        pdf_drop_document(m_ctx, doc);
    }
    ~MuPdfReference()
    {
        fz_drop_pixmap(m_ctx, m_pixmap);
        fz_drop_context(m_ctx);
    }
    Rgb At(int x, int y)
    {
        const unsigned char* p = fz_pixmap_samples(m_ctx, m_pixmap) + y * fz_pixmap_stride(m_ctx, m_pixmap) + x * 3;
        return Rgb{p[0], p[1], p[2]};
    }

private:
    fz_context* m_ctx;
    fz_pixmap* m_pixmap = nullptr;
};
}  // namespace

class Render : public ::testing::Test {
protected:
    void SetUp() override
    {
        doc = session.Open(RenderFixture());
        page = VX_ENTRY(session.pdModel, PDModel_DocAcquirePage)(doc, 0);
        cos = session.Lookup("COS");
    }
    void TearDown() override
    {
        // The preference is set without naming a page or document, so it is put back here lest it
        // reach a later test. The page is released before its document closes.
        SetIgnoreLineWeights(false);
        VX_ENTRY(session.pdModel, PDModel_PageRelease)(page);
        VX_ENTRY(session.pdModel, PDModel_DocClose)(doc);
    }

    void DrawToWindow(Surface& surface)
    {
        VX_ENTRY(session.pdModel, PDModel_PageDrawToWindow)
        (page, nullptr, surface.Dc(), nullptr, &kFlip, nullptr, nullptr, nullptr);
    }
    void SetIgnoreLineWeights(bool ignore)
    {
        PDRenderingPrefs prefs;
        VX_ENTRY(session.pdModel, PDModel_GetRenderingPrefs)(&prefs);
        prefs.ignoreLineWeights = ignore;
        VX_ENTRY(session.pdModel, PDModel_SetRenderingPrefs)(&prefs);
    }
    CosObj Member(CosObj dict, const char* key) { return VX_ENTRY(cos, COS_DictGet)(dict, session.AtomOf(key)); }
    CosObj Form()
    {
        CosObj pageDict = VX_ENTRY(session.pdModel, PDModel_PageGetCosObj)(page);
        return Member(Member(Member(pageDict, "Resources"), "XObject"), "Fm");
    }
    PDAnnot Annot(int index) { return VX_ENTRY(session.pdModel, PDModel_PageGetAnnot)(page, index); }
    // Contents replaced with no word to the core (a green fill over the page) are drawn only once
    // `change` has made the kept list go.
    void ExpectNewContentsShownOnlyAfter(const std::function<void()>& change)
    {
        Surface before, cached, after;
        DrawToWindow(before);
        CosObj pageDict = VX_ENTRY(session.pdModel, PDModel_PageGetCosObj)(page);
        // As page contents the form's stream is drawn without its BBox and Matrix, so its 300 x
        // 300 fill covers the whole page. The sampled point lies in the red square before and
        // under green after; red in `cached` shows that the kept list was used.
        VX_ENTRY(cos, COS_DictPut)(pageDict, session.AtomOf("Contents"), Form());
        DrawToWindow(cached);
        change();
        DrawToWindow(after);
        EXPECT_TRUE(Near(before.At(35, 165), kRed));
        EXPECT_TRUE(Near(cached.At(35, 165), kRed));
        EXPECT_TRUE(Near(after.At(35, 165), kGreen));
    }

    CoreSession session;
    HFTCell cos;
    PDDoc doc = nullptr;
    PDPage page = nullptr;
};

TEST_F(Render, PageDrawnToWindowMatchesMuPdfsOwnRendering)
{
    Surface surface;
    DrawToWindow(surface);
    MuPdfReference reference(RenderFixture());
    struct Sample {
        int x, y;
        Rgb expected;
    };
    for (Sample s : {Sample{35, 165, kRed}, Sample{190, 50, kBlack}, Sample{230, 150, kBlue},
                     Sample{150, 100, kWhite}, Sample{5, 5, kWhite}}) {
        EXPECT_TRUE(Near(surface.At(s.x, s.y), s.expected)) << s.x << ", " << s.y;
        EXPECT_TRUE(Near(surface.At(s.x, s.y), reference.At(s.x, s.y))) << s.x << ", " << s.y;
    }
}

TEST_F(Render, DrawingToWindowKeepsToTheDcsClip)
{
    Surface surface;
    // The clip takes in the whole red square, x 10 to 60, and stops short of the blue one, which
    // begins at x 200.
    cairo_rectangle(surface.Dc(), 0, 0, 150, 200);
    cairo_clip(surface.Dc());
    DrawToWindow(surface);
    EXPECT_TRUE(Near(surface.At(35, 165), kRed));
    EXPECT_TRUE(Near(surface.At(230, 150), kWhite));
}

TEST_F(Render, IgnoringLineWeightsDrawsTheThickLineThin)
{
    Surface thick, thin;
    DrawToWindow(thick);
    SetIgnoreLineWeights(true);
    PDRenderingPrefs prefs;
    VX_ENTRY(session.pdModel, PDModel_GetRenderingPrefs)(&prefs);
    EXPECT_EQ(prefs.ignoreLineWeights, 1);
    DrawToWindow(thin);
    // Column 190 crosses only the black line, so the thick drawing inks 12 rows; a thin one inks
    // 1, or 2 when it straddles a pixel edge.
    EXPECT_GE(thick.InkedInColumn(190, 30, 70), 12);
    EXPECT_GE(thin.InkedInColumn(190, 30, 70), 1);
    EXPECT_LE(thin.InkedInColumn(190, 30, 70), 2);
    PDRenderingPrefs wrongSize;
    // The record states its own size, and a wrong one must raise an error instead of being taken
    // as settings.
    wrongSize.size = 4;
    EXPECT_EQ(RaisedCode([&] { VX_ENTRY(session.pdModel, PDModel_SetRenderingPrefs)(&wrongSize); }), kVxErrBadRecord);
}

TEST_F(Render, FormLandsWhereItsBBoxAndMatrixPutIt)
{
    Surface surface;
    VX_ENTRY(session.pdModel, PDModel_DrawCosObjToWindow)(nullptr, surface.Dc(), Form(), &kFlip, nullptr, nullptr);
    // On the surface the form covers rows 110 to 160, so this is its middle and the four points
    // below lie 5 pixels outside its edges. Its fill runs far past the BBox, so white there proves
    // the clip.
    EXPECT_TRUE(Near(surface.At(175, 135), kGreen));
    for (auto [x, y] : {std::pair{145, 135}, {205, 135}, {175, 105}, {175, 165}})
        EXPECT_TRUE(Near(surface.At(x, y), kWhite)) << x << ", " << y;
    CosObj notAForm = VX_ENTRY(session.pdModel, PDModel_PageGetCosObj)(page);
    EXPECT_EQ(RaisedCode([&] {
                  VX_ENTRY(session.pdModel, PDModel_DrawCosObjToWindow)
                  (nullptr, surface.Dc(), notAForm, &kFlip, nullptr, nullptr);
              }),
              kVxErrBadParameter);
}

TEST_F(Render, RenderContextPrintsPageAndFormsButNotWhatIsNotForPrint)
{
    Surface surface;
    // No later call asks for the page's own contents: they come with the context, and RenderCosObj
    // adds the form to them.
    PDRenderContext context = VX_ENTRY(session.pdModel, PDModel_PageRenderBegin)(page, &kFlip, nullptr, nullptr);
    VX_ENTRY(session.pdModel, PDModel_PageRenderCosObj)(page, context, Form(), &kFlip);
    EXPECT_TRUE(Near(surface.At(35, 165), kWhite));  // nothing reaches the DC before RenderToDC
    VX_ENTRY(session.pdModel, PDModel_PageRenderToDC)(page, context, surface.Dc());
    VX_ENTRY(session.pdModel, PDModel_PageRenderEnd)(context);
    EXPECT_TRUE(Near(surface.At(35, 165), kRed));
    EXPECT_TRUE(Near(surface.At(175, 135), kGreen));
    // Blue in a window drawing, white here, because the layer's print state is OFF.
    EXPECT_TRUE(Near(surface.At(230, 150), kWhite));
    EXPECT_EQ(RaisedCode([&] { VX_ENTRY(session.pdModel, PDModel_PageRenderEnd)(context); }), kVxErrBadParameter);
}

TEST_F(Render, OptionalContentContextBelongsToItsDocumentAndHidesAnnotationsOfLayersOff)
{
    PDOCContext context = VX_ENTRY(session.pdModel, PDModel_DocGetOCContext)(doc);
    EXPECT_EQ(VX_ENTRY(session.pdModel, PDModel_DocGetOCContext)(doc), context);
    EXPECT_EQ(VX_ENTRY(session.pdModel, PDModel_OCContextGetDoc)(context), doc);
    // Annotation 0 is in the layer that is on, annotation 1 in the one listed under /OFF.
    EXPECT_TRUE(VX_ENTRY(session.pdModel, PDModel_AnnotIsVisibleInContext)(Annot(0), context));
    EXPECT_FALSE(VX_ENTRY(session.pdModel, PDModel_AnnotIsVisibleInContext)(Annot(1), context));
}

TEST_F(Render, NewContentsAreDrawnOnceTheCoreIsToldTheyChanged)
{
    ExpectNewContentsShownOnlyAfter([&] { VX_ENTRY(session.pdModel, PDModel_PageNotifyContentsChanged)(page); });
}

// A kept list outlives edits that leave the page's transform as it was, and is made again once an
// edit changes what the page inherits.
TEST_F(Render, KeptListIsMadeAgainWhenAnEditTurnsThePagesParent)
{
    ExpectNewContentsShownOnlyAfter([&] {
        CosObj parent = Member(VX_ENTRY(session.pdModel, PDModel_PageGetCosObj)(page), "Parent");
        // Rotate is inheritable and the page has none of its own, so 90 on the parent turns the
        // page though its own dictionary is untouched.
        CosObj quarter = VX_ENTRY(cos, COS_NewInteger)(VX_ENTRY(cos, COS_ObjGetDoc)(parent), 0, 90);
        VX_ENTRY(cos, COS_DictPut)(parent, session.AtomOf("Rotate"), quarter);
    });
}

// The media box is moved by the COS layer, with no word to the core: the page's drawing follows
// the box, not the one it was first drawn with.
TEST_F(Render, PageDrawnAgainAfterItsBoxMovedFollowsTheNewBox)
{
    Surface before, after;
    DrawToWindow(before);
    CosObj mediaBox = Member(VX_ENTRY(session.pdModel, PDModel_PageGetCosObj)(page), "MediaBox");
    // The left edge goes from 0 to -40 while the matrix stays, so the red square must not move.
    // Placed 40 off, it would span x 50 to 100 or -30 to 20, and x 45 would be white.
    VX_ENTRY(cos, COS_ArrayPut)(mediaBox, 0, VX_ENTRY(cos, COS_NewInteger)(VX_ENTRY(cos, COS_ObjGetDoc)(mediaBox), 0, -40));
    DrawToWindow(after);
    EXPECT_TRUE(Near(before.At(45, 165), kRed));
    EXPECT_TRUE(Near(after.At(45, 165), kRed));
}
