/*
 * Checks the matrix and turn that PDModel_PageGetFormMatrix returns for a form shown on a page
 * that is cropped and turned. The fixture builds four pages, turned by 0, 90, 180 and 270 degrees,
 * and gives each the crop box kCrop. The tests push known points through the returned matrix with
 * Apply and compare where they land, then try arguments that must be refused.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ContentPdf.h"
#include "CoreSession.h"
#include "VxErrors.h"
#include "tables/PDModelTable.h"

namespace {
// Row-vector convention of PDF matrices: h' = a*h + c*v + e and v' = b*h + d*v + f.
ASDoublePoint Apply(const ASDoubleMatrix& m, ASDoublePoint p)
{
    return ASDoublePoint{m.a * p.h + m.c * p.v + m.e, m.b * p.h + m.d * p.v + m.f};
}

// The crop box every page gets: 400 wide, 600 high, away from the origin.
constexpr ASDoubleRect kCrop{10, 700, 410, 100};
}  // namespace

class PageFormMatrix : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::vector<ContentPdf::Page> pages(4);
        // Page i is turned by 90 * i degrees, which is what lets Page() find it by dividing the
        // angle by 90.
        for (int i = 0; i < 4; ++i) pages[i].rotate = 90 * i;
        doc = session.Open(ContentPdf::Write(CoreSession::Folder() + "/turns.pdf", pages));
        for (int i = 0; i < 4; ++i) {
            pageOf[i] = VX_ENTRY(session.pdModel, PDModel_DocAcquirePage)(doc, i);
            VX_ENTRY(session.pdModel, PDModel_PageSetCropBox)(pageOf[i], &kCrop);
        }
    }
    void TearDown() override
    {
        for (PDPage page : pageOf) VX_ENTRY(session.pdModel, PDModel_PageRelease)(page);
        VX_ENTRY(session.pdModel, PDModel_DocClose)(doc);
    }
    // The page whose own rotation is `rotate` degrees.
    PDPage Page(int rotate) { return pageOf[rotate / 90]; }

    CoreSession session;
    PDDoc doc = nullptr;
    PDPage pageOf[4] = {};
};

// The corner of the crop box that a turned view shows top-left lands on the origin, the opposite
// one on the far corner of the turned page (points, y down).
TEST_F(PageFormMatrix, CropCornersLandOnTheTurnedPage)
{
    // Corners in user space, y up. Unturned, (10, 700) maps to (0, 0) and (410, 100) to (400,
    // 600); with a quarter turn (10, 100) becomes the origin and the page measures 600 by 400.
    const ASDoublePoint leftTop{10, 700}, rightTop{410, 700}, rightBottom{410, 100}, leftBottom{10, 100};
    const struct {
        int pageRotate;
        ASUns16 viewRotation;
        ASInt32 turn;
        ASDoublePoint atOrigin, atFarCorner, farCorner;
    } cases[] = {
        {0, 0, 0, leftTop, rightBottom, {400, 600}},
        {90, 0, 90, leftBottom, rightTop, {600, 400}},
        {0, 90, 90, leftBottom, rightTop, {600, 400}},
        {90, 90, 180, rightBottom, leftTop, {400, 600}},
        {90, 180, 270, rightTop, leftBottom, {600, 400}},
        {270, 180, 90, leftBottom, rightTop, {600, 400}},
        {180, 180, 0, leftTop, rightBottom, {400, 600}},
        {0, 450, 90, leftBottom, rightTop, {600, 400}},
    };
    const ASDoubleMatrix identity;
    for (const auto& c : cases) {
        ASDoubleMatrix m;
        // The return value is the page's rotation plus the view's, reduced to below 360: 270 + 180
        // = 450 gives 90, and 180 + 180 gives 0.
        EXPECT_EQ(VX_ENTRY(session.pdModel, PDModel_PageGetFormMatrix)(Page(c.pageRotate), &identity, &m, c.viewRotation),
                  c.turn);
        const ASDoublePoint origin = Apply(m, c.atOrigin), far = Apply(m, c.atFarCorner);
        EXPECT_DOUBLE_EQ(origin.h, 0) << c.pageRotate << "+" << c.viewRotation;
        EXPECT_DOUBLE_EQ(origin.v, 0) << c.pageRotate << "+" << c.viewRotation;
        EXPECT_DOUBLE_EQ(far.h, c.farCorner.h) << c.pageRotate << "+" << c.viewRotation;
        EXPECT_DOUBLE_EQ(far.v, c.farCorner.v) << c.pageRotate << "+" << c.viewRotation;
    }
}

TEST_F(PageFormMatrix, FormMatrixActsFirst)
{
    const ASDoubleMatrix formToUser{2, 0, 0, 2, 10, 100};  // form unit square at the crop's bottom left
    ASDoubleMatrix m;
    VX_ENTRY(session.pdModel, PDModel_PageGetFormMatrix)(Page(0), &formToUser, &m, 0);
    // The form matrix takes (1, 1) to (12, 102) in user space, and the page then takes that to (12
    // - 10, 700 - 102) = (2, 598). In the opposite order the point would land at (-8, 1498).
    const ASDoublePoint corner = Apply(m, ASDoublePoint{1, 1});
    EXPECT_DOUBLE_EQ(corner.h, 2);
    EXPECT_DOUBLE_EQ(corner.v, 598);
}

TEST_F(PageFormMatrix, BadArgumentsRaise)
{
    const ASDoubleMatrix identity;
    ASDoubleMatrix m;
    auto formMatrix = VX_ENTRY(session.pdModel, PDModel_PageGetFormMatrix);
    // A view rotation has to be a multiple of 90, and neither the form matrix nor the result
    // pointer may be null.
    EXPECT_EQ(RaisedCode([&] { formMatrix(Page(0), &identity, &m, 45); }), kVxErrBadParameter);
    EXPECT_EQ(RaisedCode([&] { formMatrix(Page(0), nullptr, &m, 0); }), kVxErrBadParameter);
    EXPECT_EQ(RaisedCode([&] { formMatrix(Page(0), &identity, nullptr, 0); }), kVxErrBadParameter);
}
