// Form XObjects drawn into a rectangle of the page view through the host entry: the box is scaled
// to the rectangle and the caller's matrix acts before that scale, so its scale and turn show on
// screen; a no-rotate appearance matrix keeps the form upright on a turned page.
#include <algorithm>
#include <climits>
#include <optional>
#include <string>
#include <vector>

#include "DocumentTest.h"
#include "ObjectPdf.h"
#include "VxTableCells.h"
#include "tables/COSTable.h"
#include "tables/CoreTable.h"
#include "tables/PDModelTable.h"
#include "tables/ZevaDoriEntries.h"

namespace {

using View = CVxAVPageView;

constexpr ASInt32 kNoRotateFlag = 0x10;

// The forms are red in the 50 x 25 corner at their origin, the rest of the box left empty.
constexpr const char* kWide = "Wide";  // box 100 x 50
constexpr const char* kSquare = "Square";  // box 100 x 100
constexpr const char* kFlat = "Flat";  // box 100 x 0: no scale fits it

struct FormCase {
    const char* name;
    ASInt32 pageRotate;
    const char* form;
    AVDevRect target;
    // The caller's matrix; unused when the no-rotate matrix of the view is asked for.
    ASDoubleMatrix matrix;
    bool noRotateMatrix;
    // Where the red pixels land: left and top of the first, right and bottom past the last; none.
    std::optional<AVDevRect> red;
};

std::string Text(const AVDevRect& r)
{
    return "(" + std::to_string(r.left) + ", " + std::to_string(r.top) + ", " + std::to_string(r.right) + ", " +
           std::to_string(r.bottom) + ")";
}

// The device rectangle around the pixels of the view in the area that are clearly red.
std::optional<AVDevRect> RedBounds(View& view, const AVDevRect& area)
{
    const PageData& page = *view.GetPageData(0, false);
    const wxPoint shift = wxPoint(page.x, page.y) - view.GetScrollPos();
    const wxRect client(wxPoint(area.left, area.top) + shift, wxPoint(area.right - 1, area.bottom - 1) + shift);
    const std::vector<std::uint32_t> pixels = view.ReadPixels(client);
    AVDevRect bounds{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
    for (int row = 0; row < client.height; ++row) {
        for (int column = 0; column < client.width; ++column) {
            const std::uint32_t pixel = pixels[static_cast<size_t>(row) * client.width + column];
            if (((pixel >> 16) & 0xFF) < 192 || ((pixel >> 8) & 0xFF) > 64 || (pixel & 0xFF) > 64) continue;
            const ASInt32 x = area.left + column, y = area.top + row;
            bounds = {std::min(bounds.left, x), std::min(bounds.top, y), std::max(bounds.right, x + 1),
                      std::max(bounds.bottom, y + 1)};
        }
    }
    if (bounds.left == INT_MAX) return std::nullopt;
    return bounds;
}

class PageViewFormDrawingTest : public DocumentTest {
protected:
    // A blank page turned by the rotation, its resources naming both forms, at one device pixel a point.
    View& OpenPage(ASInt32 rotate)
    {
        const std::string path = PathOf("forms" + std::to_string(rotate) + ".pdf");
        EXPECT_TRUE(ObjectPdf::Write(
            path, {"<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
                   "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Rotate " + std::to_string(rotate) +
                       " /Resources << /XObject << /Wide 4 0 R /Square 5 0 R /Flat 6 0 R >> >> >>",
                   ObjectPdf::Stream("/Type /XObject /Subtype /Form /BBox [0 0 100 50]", "1 0 0 rg 0 0 50 25 re f"),
                   ObjectPdf::Stream("/Type /XObject /Subtype /Form /BBox [0 0 100 100]", "1 0 0 rg 0 0 50 25 re f"),
                   ObjectPdf::Stream("/Type /XObject /Subtype /Form /BBox [0 0 100 0]", "1 0 0 rg 0 0 50 25 re f")}));
        CVxAVDoc* doc = Open(path);
        EXPECT_NE(doc, nullptr);
        View& view = ViewOf(*doc);
        const int dpi = view.GetDPI().x > 0 ? view.GetDPI().x : 96;
        view.ZoomTo(0, 72.0 / dpi, View::kRedrawNow);
        EXPECT_TRUE(PumpUntil([&] { return view.IsUpToDate(); }));
        view.SetPageNum(0);
        return view;
    }

    static CosObj FormOf(View& view, const char* name)
    {
        const auto atom = [](const char* text) { return VX_ENTRY(gCoreHFT, Core_AtomFromString)(text); };
        const CosObj page = VX_ENTRY(gPDModelHFT, PDModel_PageGetCosObj)(view.GetPageData(0, false)->page);
        const CosObj resources = VX_ENTRY(gCOSHFT, COS_DictGet)(page, atom("Resources"));
        return VX_ENTRY(gCOSHFT, COS_DictGet)(VX_ENTRY(gCOSHFT, COS_DictGet)(resources, atom("XObject")), atom(name));
    }
};

TEST_F(PageViewFormDrawingTest, TheCallersMatrixActsOnTheFormScaledToTheRectangle)
{
    const ASDoubleMatrix identity{1, 0, 0, 1, 0, 0};
    const FormCase cases[] = {
        {"identity", 0, kWide, {100, 100, 300, 200}, identity, false, AVDevRect{100, 150, 200, 200}},
        {"scale 2 fills the rectangle", 0, kWide, {100, 100, 300, 200}, {2, 0, 0, 2, 0, 0}, false,
         AVDevRect{100, 100, 300, 200}},
        // Turned a quarter to the left about the origin, then moved right by the box's height.
        {"rotate 90", 0, kWide, {100, 100, 300, 200}, {0, 1, -1, 0, 50, 0}, false, AVDevRect{150, 100, 200, 200}},
        {"identity turns with the page", 90, kSquare, {100, 100, 200, 200}, identity, false,
         AVDevRect{100, 100, 125, 150}},
        {"no-rotate matrix keeps it upright", 90, kSquare, {100, 100, 200, 200}, identity, true,
         AVDevRect{100, 175, 150, 200}},
        // A box wider than high keeps its place in a rectangle as high as the box is wide.
        {"no-rotate matrix, wide box, page at 90", 90, kWide, {100, 100, 150, 200}, identity, true,
         AVDevRect{100, 150, 125, 200}},
        {"no-rotate matrix, wide box, page at 270", 270, kWide, {100, 100, 150, 200}, identity, true,
         AVDevRect{100, 150, 125, 200}},
        {"a box without height draws nothing", 0, kFlat, {100, 100, 300, 200}, identity, false, std::nullopt},
    };
    for (const FormCase& c : cases) {
        SCOPED_TRACE(c.name);
        View& view = OpenPage(c.pageRotate);
        const CosObj form = FormOf(view, c.form);
        ASDoubleMatrix matrix = c.matrix;
        if (c.noRotateMatrix)
            VX_ENTRY(gZevaDoriHFT, AVPageViewAppearanceGetAVMatrix_Internal)(view.Handle(), kNoRotateFlag, form,
                                                                           nullptr, &matrix);
        VX_ENTRY(gZevaDoriHFT, AVPageViewDrawCosObjEx_Internal)(view.Handle(), form, &c.target, &matrix);
        const AVDevRect around{c.target.left - 20, c.target.top - 20, c.target.right + 20, c.target.bottom + 20};
        const std::optional<AVDevRect> red = RedBounds(view, around);
        EXPECT_EQ(red.has_value(), c.red.has_value()) << (red ? Text(*red) : "no red pixels");
        if (red && c.red) {
            EXPECT_NEAR(red->left, c.red->left, 1) << Text(*red);
            EXPECT_NEAR(red->top, c.red->top, 1) << Text(*red);
            EXPECT_NEAR(red->right, c.red->right, 1) << Text(*red);
            EXPECT_NEAR(red->bottom, c.red->bottom, 1) << Text(*red);
        }
        Close(*view.GetAVDoc());
    }
}

}  // namespace
