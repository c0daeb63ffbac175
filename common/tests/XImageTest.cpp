// Content images saved as files over the real core: JPEG and JPEG 2000 data as stored, other
// images converted, masks blended and every placement turned upright.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "Files/CQzFilePath.h"
#include "ImagePage.h"
#include "LetterPicture.h"
#include "LibraryCore.h"
#include "ObjectPdf.h"
#include "Pdf/CQzXImage.h"
#include "ScratchFolder.h"
#include "Utilities/CQzError.h"
#include "Converters/QzText.h"
#include "Utilities/QzUnit.h"
#include "tables/PDModelTable.h"

namespace {

using letters::Samples;

// Colours of decoded JPEG data are near, not equal.
std::vector<std::string> Letters(const CQzImage& picture) { return letters::Rows(picture, 40); }

// Red before blue, left and right (or top and bottom), apart from where decoded JPEG data blends
// the two colours.
bool SplitInHalves(const std::vector<std::string>& rows, bool topAndBottom)
{
    // The same picture of 32 by 16 pixels is expected either upright or after a quarter turn, when
    // its sides are exchanged.
    const size_t across = topAndBottom ? 16 : 32, down = topAndBottom ? 32 : 16;
    if (rows.size() != down || rows[0].size() != across) return false;
    for (size_t y = 0; y < down; ++y)
        for (size_t x = 0; x < across; ++x) {
            const size_t along = topAndBottom ? y : x, length = topAndBottom ? down : across;
            // Two pixels on each side of the border are left unchecked. With a length of 32,
            // positions 0 to 13 must be red and 18 to 31 blue, while 14 to 17 may be anything.
            if (along + 2 < length / 2 && rows[y][x] != 'A') return false;
            if (along >= length / 2 + 2 && rows[y][x] != 'C') return false;
        }
    return true;
}

// An encoded picture of the letters, for images stored as JPEG or JPEG 2000 data.
std::string Encoded(const std::vector<std::string>& rows, QzImageFormat format)
{
    std::string bytes;
    letters::Picture(rows).Encode(format, bytes);
    return bytes;
}

const std::string kRgb = "/Type /XObject /Subtype /Image /ColorSpace /DeviceRGB /BitsPerComponent 8 ";
// Six different letters in a shape that is not square give every turn and reflection its own
// result.
const std::vector<std::string> kLetters = {"ABC", "DEF"};

// Keeps every page and selection a test obtains until its end, so that images found through them
// can be used throughout the test.
class XImageTest : public ::testing::Test {
protected:
    void SetUp() override { QzErrorLog().Clear(); }
    void TearDown() override
    {
        // Released from the inside out: selections were made from pages, and pages came from the
        // document.
        for (PDImageSelection selection : m_selections) VX_ENTRY(gPDModelHFT, PDModel_ImageSelectionDestroy)(selection);
        for (PDPage page : m_pages) VX_ENTRY(gPDModelHFT, PDModel_PageRelease)(page);
        if (m_doc) VX_ENTRY(gPDModelHFT, PDModel_DocClose)(m_doc);
    }

    std::string Path(const std::string& name) const { return m_folder.File(name); }
    CQzFilePath FilePath(const std::string& name) const { return CQzFilePath(m_folder.Wide(name).c_str()); }
    std::string Contents(const std::string& name) const { return m_folder.Read(name); }
    void OpenImages(const std::vector<PageImage>& images, const std::vector<std::string>& more = {})
    {
        ASSERT_TRUE(ImagePage::Write(Path("images.pdf"), images, more));
        m_doc = LibraryCore::Open(Path("images.pdf"));
        ASSERT_NE(m_doc, nullptr);
    }
    // The page image under the point, as the select tool finds it.
    PDEImage ImageAt(double x, double y)
    {
        // The page is acquired anew on each call, and each acquisition needs its own release,
        // which is why duplicates are kept in m_pages.
        PDPage page = VX_ENTRY(gPDModelHFT, PDModel_DocAcquirePage)(m_doc, 0);
        m_pages.push_back(page);
        PDImageSelection selection = VX_ENTRY(gPDModelHFT, PDModel_ImageSelectionNew)(page);
        const ASDoublePoint point{x, y};
        PDEImage image = nullptr;
        if (VX_ENTRY(gPDModelHFT, PDModel_ImageSelectionSelectInRect)(selection, &point, 0))
            image = VX_ENTRY(gPDModelHFT, PDModel_ImageSelectionGetImage)(selection);
        // Stored even when nothing was hit, so TearDown destroys it in that case too; the caller
        // then gets a null image.
        m_selections.push_back(selection);
        return image;
    }
    // The name must end in .png: the extension selects the format for saving, and the file is
    // loaded as PNG. Being lossless, that format adds no colour error of its own.
    std::vector<std::string> Saved(PDEImage image, const std::string& name, double extraRotation = 0)
    {
        EXPECT_TRUE(CQzXImage::SavePDEImageAsFile(image, FilePath(name), 0, true, extraRotation)) << name;
        CQzImage loaded;
        EXPECT_TRUE(loaded.Load(FilePath(name), kQzImagePNG)) << name;
        return Letters(loaded);
    }

    ScratchFolder m_folder{"vx-ximage"};
    LibraryCore m_core;
    PDDoc m_doc = nullptr;
    std::vector<PDPage> m_pages;
    std::vector<PDImageSelection> m_selections;
};

TEST_F(XImageTest, PlacementsDecideFlipMirrorAndAngle)
{
    struct Case {
        ASDoubleMatrix matrix;
        double extra;
        bool flip, mirror;
        int angle;
    };
    // A half turn is reported as an angle of 180, not as flip and mirror together. A reflected
    // quarter turn is a mirror plus an angle. The extra rotation is added without reducing the
    // sum, as in -90 + 300 = 210, and fractions are dropped, so 90.7 gives 90. The last case is
    // skewed by 0.5 and still counts as upright.
    const std::vector<Case> cases = {
        {{1, 0, 0, 1, 5, 5}, 0, false, false, 0},    {{-1, 0, 0, 1, 5, 5}, 0, false, true, 0},
        {{1, 0, 0, -1, 5, 5}, 0, true, false, 0},    {{-1, 0, 0, -1, 5, 5}, 0, false, false, 180},
        {{0, -1, 1, 0, 5, 5}, 0, false, false, 90},  {{0, 1, -1, 0, 5, 5}, 0, false, false, -90},
        {{0, 1, -1, 0, 5, 5}, 300, false, false, 210}, {{0, -1, -1, 0, 5, 5}, 0, false, true, -90},
        {{0, 1, 1, 0, 5, 5}, 0, false, true, 90},    {{1, 0, 0, 1, 0, 0}, 90.7, false, false, 90},
        {{1, 0.5, 0, 1, 0, 0}, 0, false, false, 0},
    };
    for (const Case& c : cases) {
        const QzImageTurn turn = CQzXImage::GetPlacementTurn(c.matrix, c.extra);
        EXPECT_EQ(turn.flip, c.flip) << c.matrix.a << " " << c.matrix.b << " " << c.matrix.c << " " << c.matrix.d;
        EXPECT_EQ(turn.mirror, c.mirror) << c.matrix.a << " " << c.matrix.b << " " << c.matrix.c << " " << c.matrix.d;
        EXPECT_EQ(turn.angle, c.angle) << c.matrix.a << " " << c.matrix.b << " " << c.matrix.c << " " << c.matrix.d;
    }
}

TEST_F(XImageTest, SizesOnPaperAndResolutionFollowThePlacement)
{
    OpenImages({{kRgb + "/Width 40 /Height 20", std::string(40 * 20 * 3, '\0'), "144 0 0 72 100 500"}});
    // This is the centre of the placement: 100 + 144 / 2 = 172 and 500 + 72 / 2 = 536.
    PDEImage image = ImageAt(172, 536);
    ASSERT_NE(image, nullptr);
    int width = 0, height = 0;
    EXPECT_TRUE(CQzXImage::GetSize(image, &width, &height));
    EXPECT_EQ(width, 40);
    EXPECT_EQ(height, 20);
    double w = 0, h = 0;
    EXPECT_TRUE(CQzXImage::GetSizeOnPapper(image, &w, &h, kQzUnitInch));
    // The matrix spans 144 by 72 points, which is 2 by 1 inches at 72 points to the inch. The 40
    // by 20 pixels therefore give 20 per inch in both directions, and 2 inches are 50.8
    // millimetres.
    EXPECT_DOUBLE_EQ(w, 2);
    EXPECT_DOUBLE_EQ(h, 1);
    EXPECT_TRUE(CQzXImage::GetSizeOnPapper(image, &w, &h, kQzUnitMillimetre));
    EXPECT_DOUBLE_EQ(w, 50.8);
    double dpiX = 0, dpiY = 0;
    EXPECT_TRUE(CQzXImage::GetDPI(image, &dpiX, &dpiY));
    EXPECT_DOUBLE_EQ(dpiX, 20);
    EXPECT_DOUBLE_EQ(dpiY, 20);
    EXPECT_DOUBLE_EQ(ConvertUnit(kQzUnitPoint, 72, kQzUnitCentimetre), 2.54);
    // The value 9 names no known unit here, and the number comes back unchanged.
    EXPECT_DOUBLE_EQ(ConvertUnit(kQzUnitMillimetre, 5, 9), 5);
}

TEST_F(XImageTest, JpegAndJpeg2000DataAreCopiedAsStoredAndConvertedForOtherFormats)
{
    // Halves as wide as the coder's blocks keep the colours exact enough to name.
    const std::vector<std::string> halves(16, std::string(16, 'A') + std::string(16, 'C'));
    const std::string jpeg = Encoded(halves, kQzImageJPEG);
    const std::string jp2 = Encoded(kLetters, kQzImageJPEG2000);
    OpenImages({{kRgb + "/Width 32 /Height 16 /Filter /DCTDecode", jpeg, "100 0 0 50 50 50"},
                {kRgb + "/Width 3 /Height 2 /Filter /JPXDecode", jp2, "100 0 0 50 300 50"},
                {kRgb + "/Width 32 /Height 16 /Filter /DCTDecode", jpeg, "0 -100 50 0 50 400"}});
    // Each point is the centre of its placement. The third matrix is a clockwise quarter turn
    // covering x from 50 to 100 and y from 300 to 400.
    PDEImage dct = ImageAt(100, 75), jpx = ImageAt(350, 75), turned = ImageAt(75, 350);
    ASSERT_TRUE(dct && jpx && turned);

    ASSERT_TRUE(CQzXImage::SavePDEImageAsFile(dct, FilePath("same.jpg"), 0, true, 0));
    // Equality of all bytes shows that the stored data was copied; decoding and encoding again
    // would lose quality.
    EXPECT_EQ(Contents("same.jpg"), jpeg);
    ASSERT_TRUE(CQzXImage::SavePDEImageAsFile(jpx, FilePath("same.jp2"), 0, true, 0));
    EXPECT_EQ(Contents("same.jp2"), jp2);

    EXPECT_TRUE(SplitInHalves(Saved(dct, "converted.png"), false));
    EXPECT_EQ(Saved(jpx, "decoded.png"), kLetters);

    ASSERT_TRUE(CQzXImage::SavePDEImageAsFile(turned, FilePath("turned.jpg"), 0, true, 0));
    // A turned placement cannot use the stored data, even though the format matches: the pixels
    // have to be decoded, turned and encoded again.
    EXPECT_NE(Contents("turned.jpg"), jpeg);
    CQzImage upright;
    ASSERT_TRUE(upright.Load(FilePath("turned.jpg"), kQzImageJPEG));
    // The clockwise turn brings the left half to the top, so red now lies above blue.
    EXPECT_TRUE(SplitInHalves(Letters(upright), true));
}

TEST_F(XImageTest, EveryPlacementAndMaskKindComesOutUpright)
{
    // Masks leave out A and F: a soft mask's level 0, a stencil's set bit.
    const std::vector<std::string> more = {
        ObjectPdf::Stream("/Type /XObject /Subtype /Image /Width 3 /Height 2 /ColorSpace /DeviceGray /BitsPerComponent 8",
                          std::string("\x00\xFF\xFF\xFF\xFF\x00", 6)),
        ObjectPdf::Stream("/Type /XObject /Subtype /Image /Width 3 /Height 2 /ImageMask true",
                          std::string("\x80\x20", 2)),
    };
    struct Case {
        const char* name;
        const char* matrix;
        int mask;  // -1 none, else the index in `more`
        std::vector<std::string> expected;
    };
    // For the clockwise turn the left column, A above D, becomes the top row read as DA. W marks a
    // pixel that the mask leaves out; in the turned cases it moves along with its pixel, which
    // shows that the mask is turned together with the colours.
    const std::vector<Case> cases = {
        {"upright", "60 0 0 40 20 20", -1, {"ABC", "DEF"}},
        {"turned clockwise", "0 -60 40 0 100 80", -1, {"DA", "EB", "FC"}},
        {"turned anticlockwise", "0 60 -40 0 220 20", -1, {"CF", "BE", "AD"}},
        {"upside down", "-60 0 0 -40 320 60", -1, {"FED", "CBA"}},
        {"flipped", "60 0 0 -40 340 60", -1, {"DEF", "ABC"}},
        {"mirrored", "-60 0 0 40 480 20", -1, {"CBA", "FED"}},
        {"soft mask", "60 0 0 40 20 120", 0, {"WBC", "DEW"}},
        {"soft mask turned", "0 -60 40 0 100 180", 0, {"DW", "EB", "WC"}},
        {"stencil mask", "60 0 0 40 220 120", 1, {"WBC", "DEW"}},
        {"stencil mask turned", "0 -60 40 0 300 180", 1, {"DW", "EB", "WC"}},
    };
    std::vector<PageImage> images;
    for (const Case& c : cases) {
        std::string entries = kRgb + "/Width 3 /Height 2";
        // The number of the mask object depends on how many images come before it, and the list is
        // not complete yet, so MoreObject gets one of the final length.
        if (c.mask >= 0)
            entries += std::string(c.mask == 0 ? " /SMask " : " /Mask ") +
                       ImagePage::MoreObject(std::vector<PageImage>(cases.size()), c.mask);
        images.push_back({entries, Samples(kLetters), c.matrix});
    }
    OpenImages(images, more);
    for (size_t i = 0; i < cases.size(); ++i) {
        double m[6];
        std::istringstream(cases[i].matrix) >> m[0] >> m[1] >> m[2] >> m[3] >> m[4] >> m[5];
        // The matrix maps the unit square to the page, so its centre (0.5, 0.5) gives a point
        // inside the image for any turn or reflection. For the clockwise case that is 0.5 * 40 +
        // 100 = 120 and 0.5 * -60 + 80 = 50.
        PDEImage image = ImageAt(0.5 * m[0] + 0.5 * m[2] + m[4], 0.5 * m[1] + 0.5 * m[3] + m[5]);
        ASSERT_NE(image, nullptr) << cases[i].name;
        EXPECT_EQ(Saved(image, "case" + std::to_string(i) + ".png"), cases[i].expected) << cases[i].name;
    }
    PDEImage anticlockwise = ImageAt(200, 50);
    // The placement alone yields CF, BE, AD. A further half turn reverses the order of the rows
    // and the letters in each, which gives DA, EB, FC.
    EXPECT_EQ(Saved(anticlockwise, "extra.png", 180), (std::vector<std::string>{"DA", "EB", "FC"}));
}

TEST_F(XImageTest, AFailedSaveLeavesTheDestinationAsItWas)
{
    // A Lab image is drawn but has no TIFF form.
    OpenImages({{"/Type /XObject /Subtype /Image /Width 1 /Height 1 /BitsPerComponent 8 "
                 "/ColorSpace [/Lab << /WhitePoint [0.9505 1 1.089] >>]", "abc"},
                {kRgb + "/Width 1 /Height 1", "abc", "100 0 0 100 300 300"}});
    // The destination exists beforehand, so a save that opened or emptied it before the conversion
    // succeeded would be noticed.
    m_folder.Write("kept.png", "the user's file");
    EXPECT_FALSE(CQzXImage::SavePDEImageAsFile(ImageAt(100, 100), FilePath("kept.png"), 0, true, 0));
    EXPECT_EQ(Contents("kept.png"), "the user's file");
    EXPECT_EQ(QzErrorLog().GetLast()->messageId, 18014);
    // The image itself could be saved; it is the extension that selects no format, which has its
    // own message.
    EXPECT_FALSE(CQzXImage::SavePDEImageAsFile(ImageAt(350, 350), FilePath("unknown.txt"), 0, true, 0));
    EXPECT_EQ(QzErrorLog().GetLast()->messageId, 18013);
}

TEST_F(XImageTest, ImageFilesOpenByTheirExtension)
{
    // Two pixels wide and three high, so the height checked below cannot be confused with the
    // width.
    ASSERT_TRUE(CQzImage(wxImage(2, 3)).Save(FilePath("picture.PNG"), kQzImagePNG));
    // The extension is matched without regard to case, and the name alone decides: the Tiff file
    // in the next check does not exist.
    EXPECT_EQ(GetCxTypeIdFromQzFileSpec(FilePath("picture.PNG")), kQzImagePNG);
    EXPECT_EQ(GetCxTypeIdFromQzFileSpec(FilePath("scan.Tiff")), kQzImageTIFF);
    const std::unique_ptr<CQzImage> image = CreateCxImageFromFile(FilePath("picture.PNG"));
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->GetHeight(), 3);
    EXPECT_EQ(CreateCxImageFromFile(FilePath("missing.png")), nullptr);
    m_folder.Write("noextension", "bytes");
    EXPECT_EQ(CreateCxImageFromFile(FilePath("noextension")), nullptr);
    // The extension is accepted here and the contents are not, so the failure comes from loading.
    // As with a missing file or extension, the result is null and no exception leaves the call.
    m_folder.Write("broken.png", "not a picture");
    EXPECT_EQ(CreateCxImageFromFile(FilePath("broken.png")), nullptr);
}

}  // namespace
