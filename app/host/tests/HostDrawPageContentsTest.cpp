// Drawing a page with its annotations, or a form, into a rectangle through "ZevaDori" slots 608,
// 618 and 706-710, over the real core: the pixels are the core's own rendering of the same
// marks, the geometry follows the crop box and rotation, and the annotations drawn are those the
// flags, lists and appearance states choose.
#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "CVxException.h"
#include "host/HostSession.h"
#include "ObjectPdf.h"
#include "host/PageContentsDrawing.h"
#include "ScratchHome.h"
#include "VxTableCells.h"
#include "tables/ASTable.h"
#include "tables/COSTable.h"
#include "tables/CoreTable.h"
#include "tables/ZevaDoriEntries.h"

namespace {

// A red form with a black square inside and a blue triangle across it, so edges are smoothed.
const std::string kAppearance = "1 0 0 rg 0 0 20 10 re f 0 0 0 rg 2 2 6 6 re f 0 0 1 rg 9 1 m 19 9 l 9 9 l f";
// Blue covers x 10 to 50 and y 10 to 90, green x 150 to 190 and y 10 to 40. The two blocks differ
// in size, colour and place, so a turned or mirrored drawing can't match the upright one pixel for
// pixel.
const std::string kContent = "0 0 1 rg 10 10 40 80 re f 0 0.5 0 rg 150 10 40 30 re f";

// The default box is the 20 x 10 area that the red marks fill. A test passes another box to get a
// form without width.
std::string Form(const std::string& marks, const std::string& box = "[0 0 20 10]")
{
    return ObjectPdf::Stream("/Type /XObject /Subtype /Form /BBox " + box + " /Resources << >>", marks);
}

// One 200 x 100 page: objects 1 to 4 are the catalog, the page tree, the page and its content;
// further objects follow.
std::vector<std::string> PageObjects(const std::string& pageEntries, const std::string& content,
                                     const std::string& catalogEntries = "")
{
    // A vector entry's place is its object number, so the first object a test appends is 5. The
    // references in pageEntries and catalogEntries count on that order, and an object inserted
    // earlier shifts them all.
    return {"<< /Type /Catalog /Pages 2 0 R " + catalogEntries + " >>", "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
            "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 100] /Contents 4 0 R " + pageEntries + " >>",
            ObjectPdf::Stream("", content)};
}

// Owns an image and the drawing context on it. Rows count from the top, so a page point (x, y) on
// an unscaled 200 x 100 page lands at row 100 - y.
struct Surface {
    int width, height;
    cairo_surface_t* surface;
    cairo_t* cr;

    // Members are initialised in the order they are declared, so the image exists by the time
    // cairo_create takes it. Declaring cr ahead of surface would hand over an uninitialised
    // pointer.
    Surface(int w, int h)
        : width(w), height(h), surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h)), cr(cairo_create(surface))
    {
        // A new ARGB32 image is all zero, which At would report as black because it drops the
        // alpha. Painting white first makes an untouched pixel read as kWhite and tells it apart
        // from a black mark.
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
    }
    ~Surface()
    {
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
    }
    // A copy would hold the same two pointers, and both destructors would destroy them.
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    // Returns the pixel as 0xRRGGBB without its alpha. The position isn't checked, so x and y must
    // lie inside the image.
    uint32_t At(int x, int y)
    {
        // Cairo may still hold drawing back; the flush completes it before the bytes are read
        // directly.
        cairo_surface_flush(surface);
        // Rows are a stride apart, which may be more than 4 * width bytes, so the row is found by
        // the stride.
        const unsigned char* row = cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface);
        // ARGB32 keeps each pixel as a 32-bit number in the machine's byte order, so copying four
        // bytes gives the same value on any machine.
        uint32_t pixel;
        std::memcpy(&pixel, row + 4 * x, 4);
        return pixel & 0xFFFFFF;
    }
    // The number of pixels that differ from the other surface's.
    int Differences(Surface& other)
    {
        cairo_surface_flush(surface);
        cairo_surface_flush(other.surface);
        int differ = 0;
        // Walks this surface's size, so the other must be at least as large. The comparison has no
        // tolerance: a smoothed edge pixel that is off by one step of one colour counts as a
        // difference.
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) differ += At(x, y) != other.At(x, y);
        return differ;
    }
};

constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kRed = 0xFF0000;
constexpr uint32_t kBlack = 0x000000;
constexpr uint32_t kBlue = 0x0000FF;
constexpr uint32_t kGreen = 0x00FF00;

// Shared by all tests in this file: set once before the first test and deleted after the last.
ScratchHome* gScratch = nullptr;
HostSession* gSession = nullptr;

class Environment : public ::testing::Environment {
public:
    void SetUp() override
    {
        // The scratch home is created before the session starts and outlives it, as TearDown
        // deletes the session first.
        gScratch = new ScratchHome;
        gSession = new HostSession;
        // A fatal failure here makes googletest skip the tests, so none of them runs against a
        // session that did not start. TearDown still follows.
        ASSERT_TRUE(gSession->Start(std::getenv("VX_BIN_DIR"))) << gSession->Error();
    }
    void TearDown() override
    {
        delete gSession;
        delete gScratch;
    }
};
// Registered while the program's globals are initialised, which is before the tests are run.
// Googletest owns the object from then on, so nothing here deletes it.
const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new Environment);

// Documents opened through Open belong to the fixture, so they are closed even when an assertion
// ends a test early.
class DrawPageContents : public ::testing::Test {
protected:
    void TearDown() override
    {
        for (PDDoc doc : m_docs) VX_ENTRY(gPDModelHFT, PDModel_DocClose)(doc);
    }

    // Writes the objects as a PDF into the scratch folder and opens it through the core's default
    // file system. The caller gets the document to use but must not close it, since TearDown
    // closes what m_docs lists.
    PDDoc Open(const std::string& name, const std::vector<std::string>& objects)
    {
        const std::string path = (gScratch->Path() / name).string();
        EXPECT_TRUE(ObjectPdf::Write(path, objects));
        ASFileSys fileSys = VX_ENTRY(gASHFT, AS_GetDefaultFileSys)();
        ASPathName pathName = VX_ENTRY(gASHFT, AS_FileSysCreatePathName)(
            fileSys, VX_ENTRY(gCoreHFT, Core_AtomFromString)("Cstring"), path.c_str(), nullptr);
        PDDoc doc = VX_ENTRY(gPDModelHFT, PDModel_DocOpen)(pathName, fileSys, nullptr, 1);
        // The path name serves the opening alone and is released at once, while the document stays
        // open.
        VX_ENTRY(gASHFT, AS_FileSysReleasePathName)(fileSys, pathName);
        m_docs.push_back(doc);
        return doc;
    }

    // The core's own drawing of the page's content with the matrix.
    static void CoreDraw(PDDoc doc, Surface& target, const ASDoubleMatrix& matrix)
    {
        // The acquired page is released again below; each acquire in this file has such a partner.
        PDPage page = VX_ENTRY(gPDModelHFT, PDModel_DocAcquirePage)(doc, 0);
        VX_ENTRY(gPDModelHFT, PDModel_PageDrawToWindow)(page, nullptr, target.cr, nullptr, &matrix, nullptr, nullptr,
                                                        nullptr);
        VX_ENTRY(gPDModelHFT, PDModel_PageRelease)(page);
    }

    // Draws the first page over the whole target, so the scale follows from the size of the
    // surface. The rotation comes on top of the page's own /Rotate.
    static void Draw(PDDoc doc, Surface& target, ASInt16 rotation = 0)
    {
        VX_ENTRY(gZevaDoriHFT, AVAppDrawPageContentsToWindow_Internal)(doc, 0, target.cr, 0, 0, target.width,
                                                                       target.height, rotation, 0);
    }

    // The index counts from 0 through the page's /Annots array. The handle is used after the page
    // has been released, while its document is still open.
    static PDAnnot AnnotAt(PDDoc doc, ASInt32 index)
    {
        PDPage page = VX_ENTRY(gPDModelHFT, PDModel_DocAcquirePage)(doc, 0);
        const PDAnnot annot = VX_ENTRY(gPDModelHFT, PDModel_PageGetAnnot)(page, index);
        VX_ENTRY(gPDModelHFT, PDModel_PageRelease)(page);
        return annot;
    }

    std::vector<PDDoc> m_docs;
};

TEST_F(DrawPageContents, AnAnnotationLooksAsTheCoreDrawsTheSameAppearancePlacedInTheContent)
{
    // The appearance's 20 x 10 box on the annotation's 40 x 20 rectangle: scaled by 2 and moved.
    std::vector<std::string> annotated = PageObjects("/Annots [6 0 R]", kContent);
    annotated.push_back(Form(kAppearance));
    // This is object 6, which /Annots names, and its appearance is object 5. /F 4 sets the Print
    // flag, and neither Hidden nor NoView.
    annotated.push_back("<< /Type /Annot /Subtype /Square /Rect [60 30 100 50] /F 4 /AP << /N 5 0 R >> >>");
    std::vector<std::string> placed =
        PageObjects("/Resources << /XObject << /Fm0 5 0 R >> >>", kContent + " q 2 0 0 2 60 30 cm /Fm0 Do Q");
    placed.push_back(Form(kAppearance));
    const PDDoc withAnnot = Open("annotated.pdf", annotated);
    const PDDoc withContent = Open("placed.pdf", placed);
    // Factors 1.5 and 2.75 put edges between pixels, so the smoothing has to agree too. Each still
    // gives a whole surface size, 300 x 150 and 550 x 275, so the casts lose nothing.
    for (double scale : {1.0, 1.5, 2.75}) {
        SCOPED_TRACE(scale);
        const int width = static_cast<int>(200 * scale), height = static_cast<int>(100 * scale);
        Surface drawn(width, height), reference(width, height);
        Draw(withAnnot, drawn);
        // Turns y over: the page's top at y 100 goes to -scale * 100 + 100 * scale = 0, its bottom
        // at y 0 to the last row.
        CoreDraw(withContent, reference, ASDoubleMatrix{scale, 0, 0, -scale, 0, 100 * scale});
        EXPECT_EQ(drawn.Differences(reference), 0);
        // Two blank surfaces would also be equal, so one pixel is checked by colour. At scale 1 it
        // is page point (61, 49), which is (0.5, 9.5) in the form: red, outside the black square
        // and the blue triangle.
        EXPECT_EQ(drawn.At(static_cast<int>(61 * scale), static_cast<int>(51 * scale)), kRed);
    }
}

TEST_F(DrawPageContents, ARotatedPageFillsTheRectangleAsTheCoresDefaultMatrixTurnsIt)
{
    struct Case {
        const char* rotate;
        ASInt16 extra;
        int turned;  // the total turn the drawing must show
    };
    // The total is /Rotate plus the extra turn, brought into 0 to 359: 90 + 270 = 360 gives 0, and
    // 270 - 90 gives 180.
    const Case cases[] = {{"/Rotate 90", 0, 90}, {"/Rotate 90", 270, 0}, {"", 180, 180}, {"/Rotate 180", 90, 270},
                          {"/Rotate 270", -90, 180}};
    const PDDoc upright = Open("upright.pdf", PageObjects("", kContent));
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.rotate) + " + " + std::to_string(c.extra));
        const PDDoc doc = Open("turned.pdf", PageObjects(c.rotate, kContent));
        // A quarter turn swaps the sides, so a total of 90 or 270 needs a 150 x 300 surface where
        // the others need 300 x 150.
        const bool sideways = c.turned % 180 != 0;
        const double scale = 1.5;
        const int width = static_cast<int>((sideways ? 100 : 200) * scale);
        const int height = static_cast<int>((sideways ? 200 : 100) * scale);
        Surface drawn(width, height), reference(width, height);
        Draw(doc, drawn, c.extra);
        // The reference: the core's own upright page turned by the expected total, then scaled
        // into device space with y down.
        const std::string rotate = c.turned ? "/Rotate " + std::to_string(c.turned) : "";
        const PDDoc expected = Open("expected.pdf", PageObjects(rotate, kContent));
        PDPage page = VX_ENTRY(gPDModelHFT, PDModel_DocAcquirePage)(expected, 0);
        ASDoubleMatrix turn;
        // The turn is taken from the core for a page that carries the total as its own /Rotate, so
        // the test holds no rotation matrix of its own.
        VX_ENTRY(gPDModelHFT, PDModel_PageGetDefaultMatrix)(page, &turn);
        VX_ENTRY(gPDModelHFT, PDModel_PageRelease)(page);
        const ASDoubleMatrix toDevice{scale, 0, 0, -scale, 0, static_cast<double>(height)};
        ASDoubleMatrix matrix;
        // The turn has to act first, because toDevice flips y by the height of the page already
        // turned. For 90 degrees that height is 300 pixels, and the turned page's top at 200 goes
        // to -1.5 * 200 + 300 = 0.
        VX_ENTRY(gASHFT, AS_MatrixConcat)(&matrix, &toDevice, &turn);
        // The upright page has no /Rotate, so the whole turn comes from the matrix.
        CoreDraw(upright, reference, matrix);
        EXPECT_EQ(drawn.Differences(reference), 0);
    }
}

TEST_F(DrawPageContents, TheMappingKeepsTheAnglesRangeAndFallsBackToTheCornerForAnEmptyBox)
{
    // Sums outside a full turn are wrapped: 360 becomes 0, -90 becomes 270, and 720 becomes 0
    // after two turns.
    EXPECT_EQ(PageContentsDrawing::TotalAngle(90, 270), 0);
    EXPECT_EQ(PageContentsDrawing::TotalAngle(0, -90), 270);
    EXPECT_EQ(PageContentsDrawing::TotalAngle(270, 450), 0);
    // A crop box of no width cannot be inverted: page points go to the rectangle's corner as they are.
    const ASDoubleMatrix m = PageContentsDrawing::PageMatrix({5, 100, 5, 0}, 0, {10, 20, 110, 70});
    // Both boxes are given as left, top, right, bottom. Left and right are both 5 here, so there
    // is no width to divide by; the scales stay 1 and the offset is the corner (10, 20).
    EXPECT_DOUBLE_EQ(m.a, 1);
    EXPECT_DOUBLE_EQ(m.d, 1);
    EXPECT_DOUBLE_EQ(m.e, 10);
    EXPECT_DOUBLE_EQ(m.f, 20);
    // Independent scales: the crop box fills the rectangle whatever its shape.
    const ASDoubleMatrix stretched = PageContentsDrawing::PageMatrix({0, 100, 200, 0}, 0, {0, 0, 100, 300});
    // The 200 x 100 crop box goes onto 100 x 300: 100 / 200 = 0.5 across and 300 / 100 = 3 down,
    // negative because y turns over. The offset 300 puts page y 0 at the bottom edge.
    EXPECT_DOUBLE_EQ(stretched.a, 0.5);
    EXPECT_DOUBLE_EQ(stretched.d, -3);
    EXPECT_DOUBLE_EQ(stretched.f, 300);
}

// One page with a square per flag setting, a circle, and a check box with two states, each in
// its own column so a drawing shows which ones it drew.
class AnnotationChoice : public DrawPageContents {
protected:
    struct Column {
        const char* name;
        int x;  // the column's left edge in page space
    };
    // The order is that of the /Annots array, so a column's place here is also its annotation's
    // index and its place in the colours Drawn returns. Columns start 30 apart and marks are 20
    // wide, which leaves white between them.
    static constexpr Column kColumns[] = {{"plain", 10}, {"hidden", 40}, {"print", 70}, {"noview", 100},
                                          {"circle", 130}, {"checkbox", 160}};

    void SetUp() override
    {
        // Objects 6 to 9 are the squares, 10 the circle and 11 the check box, so the pushes below
        // must keep this order.
        std::vector<std::string> objects = PageObjects("/Annots [6 0 R 7 0 R 8 0 R 9 0 R 10 0 R 11 0 R]", "");
        objects.push_back(Form("1 0 0 rg 0 0 20 10 re f"));  // 5
        // In PDF's annotation flags, 2 is Hidden, 4 is Print and 32 is NoView. Each square has at
        // most one of them, so each flag's effect shows by itself.
        const char* squares[] = {"/F 0", "/F 2", "/F 4", "/F 32"};
        for (int i = 0; i < 4; ++i)
            objects.push_back("<< /Type /Annot /Subtype /Square " + std::string(squares[i]) + " /Rect [" +
                              std::to_string(kColumns[i].x) + " 40 " + std::to_string(kColumns[i].x + 20) +
                              " 60] /AP << /N 5 0 R >> >>");
        // The circle's and the check box's rectangles are written out, so their left edges 130 and
        // 160 must be kept equal to those in kColumns.
        objects.push_back("<< /Type /Annot /Subtype /Circle /F 4 /Rect [130 40 150 60] /AP << /N 5 0 R >> >>");
        // The normal appearance is a dictionary of two states here, not a single form, so the
        // drawing must choose one. m_checkboxState is read at this point; changing it after SetUp
        // has no effect.
        objects.push_back("<< /Type /Annot /Subtype /Widget /FT /Btn /F 4 /Rect [160 40 180 60] " + m_checkboxState +
                          " /AP << /N << /On 12 0 R /Off 13 0 R >> >> >>");
        objects.push_back(Form("0 0 0 rg 0 0 20 10 re f"));      // 12: on, black
        objects.push_back(Form("0 1 0 rg 0 0 20 10 re f"));  // 13: off, green
        m_doc = Open("choice.pdf", objects);
    }

    // The colour each column shows after the drawing, white where nothing was drawn.
    std::vector<uint32_t> Drawn(const std::function<void(cairo_t*)>& draw)
    {
        // Each call draws on a fresh white surface, so results can't mix. The draw function must
        // fill 200 x 100, one pixel for each page unit, for the samples below to fall on the
        // marks.
        Surface target(200, 100);
        draw(target.cr);
        std::vector<uint32_t> colours;
        // Samples the middle of each mark: they are 20 wide and reach from y 40 to 60, and row 50
        // is halfway up the page whichever way y runs.
        for (const Column& column : kColumns) colours.push_back(target.At(column.x + 10, 50));
        return colours;
    }

    std::vector<uint32_t> Direct()
    {
        return Drawn([this](cairo_t* cr) {
            VX_ENTRY(gZevaDoriHFT, AVAppDrawPageContentsToWindow_Internal)(m_doc, 0, cr, 0, 0, 200, 100, 0, 0);
        });
    }

    std::string m_checkboxState = "/AS /On";
    PDDoc m_doc = nullptr;
};

TEST_F(AnnotationChoice, TheScreenDrawsAllButNoViewAndThePrinterOnlyPrintableVisibleOnes)
{
    // Hidden does not keep an annotation off the screen drawing: the second column is red, and
    // NoView alone leaves white.
    const std::vector<uint32_t> screen{kRed, kRed, kRed, kWhite, kRed, kBlack};
    EXPECT_EQ(Direct(), screen);
    // The printer drawing asks for the Print flag, so the plain, hidden and no-view squares all
    // drop out for lack of it.
    const std::vector<uint32_t> printer{kWhite, kWhite, kRed, kWhite, kRed, kBlack};
    EXPECT_EQ(Drawn([this](cairo_t* cr) {
                  VX_ENTRY(gZevaDoriHFT, AVAppDrawPageContentsToWindowEx_Internal)(m_doc, 0, cr, 0, 0, 200, 100, 0, 0);
              }),
              printer);
}

TEST_F(AnnotationChoice, SubtypeListsKeepOnlyTheirSubtypes)
{
    const Atom circle = VX_ENTRY(gCoreHFT, Core_AtomFromString)("Circle");
    const Atom square = VX_ENTRY(gCoreHFT, Core_AtomFromString)("Square");
    EXPECT_EQ(Drawn([&](cairo_t* cr) {
                  VX_ENTRY(gZevaDoriHFT, AVAppDrawPageContentsToWindowWithList_Internal)(m_doc, 0, cr, 0, 0, 200, 100,
                                                                                        0, 0, &circle, 1);
              }),
              (std::vector<uint32_t>{kWhite, kWhite, kWhite, kWhite, kRed, kWhite}));
    // The list and the printer's rule both apply: of the four squares, just the one with the Print
    // flag remains.
    EXPECT_EQ(Drawn([&](cairo_t* cr) {
                  VX_ENTRY(gZevaDoriHFT, AVAppDrawPageContentsToWindowExWithList_Internal)(m_doc, 0, cr, 0, 0, 200,
                                                                                          100, 0, 0, &square, 1);
              }),
              (std::vector<uint32_t>{kWhite, kWhite, kRed, kWhite, kWhite, kWhite}));
}

TEST_F(AnnotationChoice, AnnotationListsDrawTheListedOnesInModeZeroAndTheOthersOtherwise)
{
    const PDAnnot print = AnnotAt(m_doc, 2);
    struct Case {
        std::vector<PDAnnot> list;
        ASInt32 mode;
        std::vector<uint32_t> expected;
    };
    // An empty list shows the two modes apart: mode 0 draws nothing, while mode 1 has nothing to
    // leave out and gives the same colours as the plain screen drawing.
    const Case cases[] = {
        {{print}, 0, {kWhite, kWhite, kRed, kWhite, kWhite, kWhite}},
        // Listed twice counts as not listed.
        {{print, print}, 0, {kWhite, kWhite, kWhite, kWhite, kWhite, kWhite}},
        {{print}, 1, {kRed, kRed, kWhite, kWhite, kRed, kBlack}},
        {{}, 0, {kWhite, kWhite, kWhite, kWhite, kWhite, kWhite}},
        {{}, 1, {kRed, kRed, kRed, kWhite, kRed, kBlack}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.list.size()) + " listed, mode " + std::to_string(c.mode));
        EXPECT_EQ(Drawn([&](cairo_t* cr) {
                      VX_ENTRY(gZevaDoriHFT, AVAppDrawPageContentsToWindowWithList2_Internal)(
                          m_doc, 0, cr, 0, 0, 200, 100, 0, 0, c.list.data(), static_cast<ASInt32>(c.list.size()),
                          c.mode);
                  }),
                  c.expected);
    }
    // The printer's rule leaves the print square, the circle and the check box; mode 1 then takes
    // out the listed square.
    EXPECT_EQ(Drawn([&](cairo_t* cr) {
                  VX_ENTRY(gZevaDoriHFT, AVAppDrawPageContentsToWindowExWithList2_Internal)(m_doc, 0, cr, 0, 0, 200,
                                                                                           100, 0, 0, &print, 1, 1);
              }),
              (std::vector<uint32_t>{kWhite, kWhite, kWhite, kWhite, kRed, kBlack}));
}

// Each parameter pairs the check box's extra dictionary entries with the colour its column must
// show.
class CheckBoxState : public AnnotationChoice, public ::testing::WithParamInterface<std::pair<std::string, uint32_t>> {
protected:
    void SetUp() override
    {
        // Must come before the base SetUp, which writes the entries into the file.
        m_checkboxState = GetParam().first;
        AnnotationChoice::SetUp();
    }
};

TEST_P(CheckBoxState, TheAppearanceStateComesFromASThenDVElseOff)
{
    // The check box is the last column, so its colour is the last one.
    EXPECT_EQ(Direct().back(), GetParam().second);
}

// The second case has both entries and shows that /AS wins over /DV. The last has neither and
// falls back to the green Off form.
INSTANTIATE_TEST_SUITE_P(States, CheckBoxState,
                         ::testing::Values(std::pair<std::string, uint32_t>{"/AS /On", kBlack},
                                           std::pair<std::string, uint32_t>{"/AS /Off /DV /On", kGreen},
                                           std::pair<std::string, uint32_t>{"/DV /On", kBlack},
                                           std::pair<std::string, uint32_t>{"", kGreen}));

TEST_F(DrawPageContents, AFormFillsTheRectangleTopUp)
{
    // The forms hang on the catalog under two keys of their own, so the test can fetch them from
    // the root dictionary without any page using them.
    std::vector<std::string> objects = PageObjects("", "", "/Drawn 5 0 R /Flat 6 0 R");
    objects.push_back(Form("1 0 0 rg 0 0 20 10 re f 0 0 0 rg 2 2 6 6 re f"));
    // Left and right are both 5, so this box has height but no width.
    objects.push_back(Form("1 0 0 rg 0 0 20 10 re f", "[5 5 5 20]"));
    const PDDoc doc = Open("form.pdf", objects);
    const CosObj root = VX_ENTRY(gCOSHFT, COS_DocGetRoot)(VX_ENTRY(gPDModelHFT, PDModel_DocGetCosDoc)(doc));
    const auto form = [root](const char* key) {
        return VX_ENTRY(gCOSHFT, COS_DictGet)(root, VX_ENTRY(gCoreHFT, Core_AtomFromString)(key));
    };
    Surface target(120, 60);
    // The rectangle is given by its edges, left 10, top 20, right 50 and bottom 40, not by a width
    // and height.
    VX_ENTRY(gZevaDoriHFT, AVAppDrawCosObjToWindow_Internal)(form("Drawn"), target.cr, 10, 20, 50, 40);
    // The box (0 0 20 10) on 40 x 20 pixels at (10, 20): scale 2, the box's top at the top.
    EXPECT_EQ(target.At(11, 21), kRed);
    // Near the lower right corner: (48 - 10) / 2 = 19 and (40 - 38) / 2 = 1 in the form, red and
    // clear of the black square.
    EXPECT_EQ(target.At(48, 38), kRed);
    EXPECT_EQ(target.At(17, 33), kBlack);  // form (3.5, 3.5)
    // These two points lie just left of the rectangle and just below it, so marks that spill over
    // an edge would show.
    EXPECT_EQ(target.At(9, 30), kWhite);
    EXPECT_EQ(target.At(30, 41), kWhite);
    // A box without width draws nothing.
    Surface untouched(120, 60);
    VX_ENTRY(gZevaDoriHFT, AVAppDrawCosObjToWindow_Internal)(form("Flat"), untouched.cr, 10, 20, 50, 40);
    EXPECT_EQ(untouched.At(30, 30), kWhite);
}

TEST_F(DrawPageContents, AMissingPageRaisesAndLeavesTheDeviceContextAsItWas)
{
    const PDDoc doc = Open("one.pdf", PageObjects("", kContent));
    Surface target(200, 100);
    double before[4], after[4];
    // The extents come back in user space, so a leftover clip or a leftover transformation changes
    // them. The rectangle drawn to is smaller than the surface, so a clip left on it would show.
    cairo_clip_extents(target.cr, &before[0], &before[1], &before[2], &before[3]);
    try {
        // The document has one page, number 0, so page 3 does not exist.
        VX_ENTRY(gZevaDoriHFT, AVAppDrawPageContentsToWindow_Internal)(doc, 3, target.cr, 10, 10, 20, 20, 0, 0);
        // Reached if the call returns normally; without it the test would pass when nothing is
        // raised.
        ADD_FAILURE() << "no error";
    } catch (CVxException* e) {
        EXPECT_NE(e->GetErrorCode(), 0);
    }
    cairo_clip_extents(target.cr, &after[0], &after[1], &after[2], &after[3]);
    EXPECT_EQ(std::vector<double>(before, before + 4), std::vector<double>(after, after + 4));
    EXPECT_EQ(target.At(15, 15), kWhite);
}

}  // namespace
