/*
 * Checks how an image on a page is hit by a point, selected, and then examined through the
 * editing, object and page content tables. The fixture writes a PDF of one page with a caption and
 * an image and makes a selection object for that page. Tests that need the selected image first
 * select it with a point inside it, because GetImage gives null until a selection has succeeded.
 */
#include <cairo.h>

#include <vector>

#include "PageContentFixture.h"
#include "VxErrors.h"
#include "tables/PDFEditWriteTable.h"
#include "tables/ASTable.h"
#include "tables/COSTable.h"
#include "tables/PDFEditReadTable.h"

namespace {
constexpr int kWidth = 40, kHeight = 20;

// An image of 40 x 20 pixels drawn 144 x 72 points at (100, 500), below a line of text.
class ImageSelectionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // After the pixel size come the six numbers of the placement matrix: 144 and 72 scale the
        // unit square and 100 and 500 move it, so the image covers x from 100 to 244 and y from
        // 500 to 572.
        ContentPdf::Page withImage{{{72, 700, 24, "Caption", ""}}, {{kWidth, kHeight, 144, 0, 0, 72, 100, 500}}};
        doc = session.Open(ContentPdf::Write(CoreSession::Folder() + "/image.pdf", {withImage}));
        page = VX_ENTRY(session.pdModel, PDModel_DocAcquirePage)(doc, 0);
        selection = VX_ENTRY(session.pdModel, PDModel_ImageSelectionNew)(page);
    }
    void TearDown() override
    {
        // Given back in the reverse order of SetUp, as the selection was made from the page and
        // the page from the document.
        VX_ENTRY(session.pdModel, PDModel_ImageSelectionDestroy)(selection);
        VX_ENTRY(session.pdModel, PDModel_PageRelease)(page);
        VX_ENTRY(session.pdModel, PDModel_DocClose)(doc);
    }

    // The decoded samples of the image's XObject, written as PNG and read back.
    cairo_surface_t* SavedAsPng(PDEImage image)
    {
        HFTCell cos = session.Lookup("COS");
        HFTCell editRead = session.Lookup("PDFEditRead");
        PDEImageAttrs attrs;
        VX_ENTRY(editRead, PDFEditRead_ImageGetAttrs)(image, &attrs, sizeof attrs);
        ASStream stream = VX_ENTRY(cos, COS_StreamOpen)(VX_ENTRY(editRead, PDFEditRead_ImageGetCosObj)(image),
                                                       kCosStreamDecoded);
        // Three bytes per pixel without padding between the rows, here 40 * 20 * 3 = 2400 bytes.
        // The cast comes first so that the whole product is computed as size_t.
        std::vector<unsigned char> rgb(size_t(attrs.width) * attrs.height * 3);
        // The element size is 1, so the result counts bytes, and a single read has to deliver all
        // of them.
        EXPECT_EQ(VX_ENTRY(session.as, AS_StreamRead)(rgb.data(), 1, int(rgb.size()), stream), int(rgb.size()));
        VX_ENTRY(session.as, AS_StreamClose)(stream);
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, attrs.width, attrs.height);
        // cairo wants a flush before its pixel memory is touched directly and a mark_dirty
        // afterwards; otherwise it may work with outdated contents.
        cairo_surface_flush(surface);
        unsigned char* data = cairo_image_surface_get_data(surface);
        for (int i = 0; i < attrs.width * attrs.height; ++i) {
            // The source rows are packed, but cairo's stride may be wider than four bytes times
            // the width, so the target address is built from row and column. With a width of 40,
            // pixel 45 is row 1, column 5.
            int row = i / attrs.width, column = i % attrs.width;
            // RGB24 keeps a pixel in one 32-bit word in the machine's byte order, with red in bits
            // 16 to 23, green in 8 to 15 and blue in 0 to 7. Writing whole words keeps this
            // independent of the byte order.
            auto* pixel = reinterpret_cast<uint32_t*>(data + row * cairo_image_surface_get_stride(surface) + column * 4);
            *pixel = rgb[i * 3] << 16 | rgb[i * 3 + 1] << 8 | rgb[i * 3 + 2];
        }
        cairo_surface_mark_dirty(surface);
        std::string path = CoreSession::Folder() + "/image.png";
        EXPECT_EQ(cairo_surface_write_to_png(surface, path.c_str()), CAIRO_STATUS_SUCCESS);
        cairo_surface_destroy(surface);
        // The caller owns the returned surface and has to destroy it.
        return cairo_image_surface_create_from_png(path.c_str());
    }

    CoreSession session;
    PDDoc doc = nullptr;
    PDPage page = nullptr;
    PDImageSelection selection = nullptr;
};

TEST_F(ImageSelectionTest, PointsOnTheImageHitItAndSelectIt)
{
    // (172, 536) is the centre of the image: 100 + 144 / 2 and 500 + 72 / 2. (80, 705) lies in the
    // caption, which starts at (72, 700), and shows that text does not count as a hit.
    const ASDoublePoint onImage{172, 536}, offImage{50, 50}, onCaption{80, 705};
    auto hit = VX_ENTRY(session.pdModel, PDModel_ImageSelectionHitTest);
    EXPECT_TRUE(hit(selection, &onImage));
    EXPECT_FALSE(hit(selection, &offImage));
    EXPECT_FALSE(hit(selection, &onCaption));
    // A miss returns false and selects nothing, so there is still no image to get.
    EXPECT_FALSE(VX_ENTRY(session.pdModel, PDModel_ImageSelectionSelectInRect)(selection, &offImage, 0));
    EXPECT_EQ(VX_ENTRY(session.pdModel, PDModel_ImageSelectionGetImage)(selection), nullptr);
    ASSERT_TRUE(VX_ENTRY(session.pdModel, PDModel_ImageSelectionSelectInRect)(selection, &onImage, 0));
    EXPECT_EQ(VX_ENTRY(session.pdModel, PDModel_ImageSelectionGetPageNumber)(selection), 0);
    ASDoubleRect drawn;
    // The rectangle is in page space, where y grows upwards: top is 500 + 72 = 572 and lies above
    // bottom at 500, and right is 100 + 144 = 244.
    VX_ENTRY(session.pdModel, PDModel_ImageSelectionDraw)(selection, &drawn);
    EXPECT_NEAR(drawn.left, 100, 0.01);
    EXPECT_NEAR(drawn.top, 572, 0.01);
    EXPECT_NEAR(drawn.right, 244, 0.01);
    EXPECT_NEAR(drawn.bottom, 500, 0.01);
}

TEST_F(ImageSelectionTest, SelectedImageHasItsPlacementAndSavesAsPng)
{
    const ASDoublePoint onImage{172, 536};
    ASSERT_TRUE(VX_ENTRY(session.pdModel, PDModel_ImageSelectionSelectInRect)(selection, &onImage, 0));
    PDEImage image = VX_ENTRY(session.pdModel, PDModel_ImageSelectionGetImage)(selection);
    ASSERT_NE(image, nullptr);
    HFTCell editRead = session.Lookup("PDFEditRead");
    ASDoubleMatrix m;
    VX_ENTRY(editRead, PDFEditRead_ElementGetMatrix)(image, &m);
    const double expected[] = {144, 0, 0, 72, 100, 500};
    const double got[] = {m.a, m.b, m.c, m.d, m.e, m.f};
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(got[i], expected[i], 0.01) << i;
    cairo_surface_t* png = SavedAsPng(image);
    // The PNG has the 40 x 20 pixels of the stored image, not the 144 x 72 points it takes up on
    // the page.
    EXPECT_EQ(cairo_image_surface_get_width(png), kWidth);
    EXPECT_EQ(cairo_image_surface_get_height(png), kHeight);
    cairo_surface_destroy(png);
}

TEST_F(ImageSelectionTest, ColourSpaceOfTheImageIsNamed)
{
    const ASDoublePoint onImage{172, 536};
    ASSERT_TRUE(VX_ENTRY(session.pdModel, PDModel_ImageSelectionSelectInRect)(selection, &onImage, 0));
    HFTCell cos = session.Lookup("COS");
    HFTCell editRead = session.Lookup("PDFEditRead");
    HFTCell editWrite = session.Lookup("PDFEditWrite");
    CosObj xobject = VX_ENTRY(editRead, PDFEditRead_ImageGetCosObj)(
        VX_ENTRY(session.pdModel, PDModel_ImageSelectionGetImage)(selection));
    CosObj space = VX_ENTRY(cos, COS_DictGet)(xobject, session.AtomOf("ColorSpace"));
    PDEColorSpace made = VX_ENTRY(editWrite, PDFEditWrite_ColorSpaceCreateFromCosObj)(space);
    EXPECT_EQ(VX_ENTRY(editRead, PDFEditRead_ColorSpaceGetName)(made), session.AtomOf("DeviceRGB"));
    // The colour space was created for the caller, who must release it. After that the handle is
    // refused, as the next check shows.
    VX_ENTRY(editRead, PDFEditRead_Release)(made);
    EXPECT_EQ(RaisedCode([&] { VX_ENTRY(editRead, PDFEditRead_ColorSpaceGetName)(made); }), kVxErrBadParameter);
}

TEST_F(ImageSelectionTest, ImageIsAmongThePageObjects)
{
    HFTCell pageContent = session.Lookup("PageContent");
    HFTCell editRead = session.Lookup("PDFEditRead");
    PDPageText text = VX_ENTRY(pageContent, PageContent_GetPageText)(page);
    // Only the image is counted; the caption on the same page is text and not an object here.
    ASSERT_EQ(VX_ENTRY(pageContent, PageContent_GetObjectCount)(text), 1);
    ASDoubleRect box;
    VX_ENTRY(editRead, PDFEditRead_ElementGetBBox)(VX_ENTRY(pageContent, PageContent_GetObject)(text, 0), &box);
    EXPECT_NEAR(box.left, 100, 0.01);
    EXPECT_NEAR(box.top, 572, 0.01);
}
}  // namespace
