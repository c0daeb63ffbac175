// The image library's own work, without a display: turning, masks, and every file format there
// and back.
#include <gtest/gtest.h>
#include <tiffio.h>

#include <string>
#include <vector>

#include "Files/CQzFilePath.h"
#include "LetterPicture.h"
#include "ScratchFolder.h"
#include "Images/CQzImage.h"
#include "Converters/QzText.h"

namespace {

using letters::Rows;
using letters::Picture;

// The levels run row by row and their count must be a multiple of the width, as the height is
// found by division. The pixels are not cleared first because the loop sets every one.
CQzImage Grey(const std::vector<int>& levels, int width)
{
    wxImage image(width, int(levels.size()) / width, false);
    for (size_t i = 0; i < levels.size(); ++i)
        image.SetRGB(int(i) % width, int(i) / width, levels[i], levels[i], levels[i]);
    return CQzImage(image);
}

class ImageTest : public ::testing::Test {
protected:
    CQzFilePath PathOf(const std::string& name) const { return CQzFilePath(m_folder.Wide(name).c_str()); }
    std::string Contents(const std::string& name) const { return m_folder.Read(name); }

    ScratchFolder m_folder{"vx-image"};
};

// Six different letters in a 3 by 2 picture make any misplaced pixel visible, and the unequal
// sides show whether width and height are swapped. Turning clockwise by 90 reads the first column
// from the bottom up, so "A" over "D" becomes the top row "DA".
TEST_F(ImageTest, FlipsMirrorsAndQuarterTurnsMovePixelsWhereTheyBelong)
{
    struct Case {
        const char* name;
        void (*turn)(CQzImage&);
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"flip", [](CQzImage& p) { p.Flip(); }, {"DEF", "ABC"}},
        {"mirror", [](CQzImage& p) { p.Mirror(); }, {"CBA", "FED"}},
        {"90 clockwise", [](CQzImage& p) { p.Rotate(90); }, {"DA", "EB", "FC"}},
        {"-90", [](CQzImage& p) { p.Rotate(-90); }, {"CF", "BE", "AD"}},
        {"270", [](CQzImage& p) { p.Rotate(270); }, {"CF", "BE", "AD"}},
        {"180", [](CQzImage& p) { p.Rotate(180); }, {"FED", "CBA"}},
        {"-180", [](CQzImage& p) { p.Rotate(-180); }, {"FED", "CBA"}},
        {"0", [](CQzImage& p) { p.Rotate(0); }, {"ABC", "DEF"}},
    };
    for (const Case& c : cases) {
        // Turns work in place, so each case starts from a new picture.
        CQzImage picture = Picture({"ABC", "DEF"});
        c.turn(picture);
        EXPECT_EQ(Rows(picture), c.expected) << c.name;
    }
}

TEST_F(ImageTest, AnOddAngleTurnsAboutTheCentreAndLeavesCornersForTheBackground)
{
    // Nine by nine in one letter: after turning, any other colour comes from the background and
    // not from the picture. The square also turns into a square, so half the row count finds the
    // centre in both directions.
    CQzImage picture = Picture(std::vector<std::string>(9, "AAAAAAAAA"));
    ASSERT_TRUE(picture.Rotate(45));
    ASSERT_TRUE(picture.HasAlpha());
    // Stripping the alpha blends the uncovered corners onto the background, which makes them
    // white; the centre must keep its colour.
    picture.AlphaStrip();
    const std::vector<std::string> rows = Rows(picture, 2);
    EXPECT_EQ(rows.front().front(), 'W');
    EXPECT_EQ(rows[rows.size() / 2][rows.size() / 2], 'A');
}

// In the first case the mask 0, 255, 255, 0 hides A and E, so white shows there: "WB" over "DW".
// Inverted, the same mask hides B and D instead. The third mask is one pixel wide and two high;
// stretched to the picture it keeps the whole top row and hides the bottom one.
TEST_F(ImageTest, MasksBecomeAlphaAndAreBlendedOntoTheBackground)
{
    struct Case {
        const char* name;
        CQzImage mask;
        bool invert;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"soft mask: its levels are the alpha", Grey({0, 255, 255, 0}, 2), false, {"WB", "DW"}},
        {"stencil: its set samples mask out", Grey({0, 255, 255, 0}, 2), true, {"AW", "WE"}},
        {"a mask of another size is scaled", Grey({255, 0}, 1), false, {"AB", "WW"}},
    };
    for (const Case& c : cases) {
        CQzImage picture = Picture({"AB", "DE"});
        ASSERT_TRUE(picture.AlphaSet(c.mask)) << c.name;
        if (c.invert) picture.AlphaInvert();
        // The background colour has to be set before AlphaStrip, which blends with it and then
        // drops the alpha.
        picture.SetTransColor(0xFFFFFF);
        picture.AlphaStrip();
        EXPECT_FALSE(picture.HasAlpha());
        EXPECT_EQ(Rows(picture), c.expected) << c.name;
    }
    // A fully hidden pixel takes on the background completely, so black here shows that the colour
    // set is really used and white is not built in.
    CQzImage onBlack = Picture({"A"});
    onBlack.AlphaSet(Grey({0}, 1));
    onBlack.SetTransColor(0x000000);
    onBlack.AlphaStrip();
    EXPECT_EQ(Rows(onBlack), std::vector<std::string>{"K"});
}

// Each format is loaded once by name and once with an unknown format, where the bytes alone must
// reveal what they are.
TEST_F(ImageTest, EveryFormatGoesToAFileAndBack)
{
    const std::vector<std::pair<const char*, QzImageFormat>> formats = {
        {"a.png", kQzImagePNG}, {"a.bmp", kQzImageBMP},  {"a.tif", kQzImageTIFF},
        {"a.gif", kQzImageGIF}, {"a.jp2", kQzImageJPEG2000}};
    for (const auto& [name, format] : formats) {
        ASSERT_TRUE(Picture({"ABC", "DEF"}).Save(PathOf(name), format)) << name;
        CQzImage loaded;
        ASSERT_TRUE(loaded.Load(PathOf(name), format)) << name;
        // GIF's palette keeps colours near, not equal.
        EXPECT_EQ(Rows(loaded, format == kQzImageGIF ? 8 : 0), (std::vector<std::string>{"ABC", "DEF"})) << name;
        const std::string bytes = Contents(name);
        CQzImage detected;
        EXPECT_TRUE(detected.Decode(bytes.data(), bytes.size(), kQzImageUnknown)) << name;
        EXPECT_EQ(detected.GetWidth(), 3) << name;
    }
    // JPEG loses detail, so it is tested apart: a white row over a black one only has to stay
    // clearly light and clearly dark.
    CQzImage wide = Picture({std::string(16, 'W'), std::string(16, 'K')});
    ASSERT_TRUE(wide.Save(PathOf("a.jpg"), kQzImageJPEG));
    CQzImage jpeg;
    ASSERT_TRUE(jpeg.Load(PathOf("a.jpg"), kQzImageJPEG));
    EXPECT_GT(jpeg.GetImage().GetRed(0, 0), 200);
    EXPECT_LT(jpeg.GetImage().GetRed(0, 1), 55);
}

TEST_F(ImageTest, GreyImagesAreWrittenWithOneSampleAPixel)
{
    ASSERT_TRUE(Grey({0, 128, 255, 64}, 2).Save(PathOf("grey.tif"), kQzImageTIFF));
    // The file is opened with libtiff directly, because a loaded picture would not show how many
    // samples were stored for each pixel.
    TIFF* tiff = TIFFOpen((m_folder.File("grey.tif")).c_str(), "r");
    ASSERT_NE(tiff, nullptr);
    uint16_t samples = 0;
    TIFFGetFieldDefaulted(tiff, TIFFTAG_SAMPLESPERPIXEL, &samples);
    TIFFClose(tiff);
    EXPECT_EQ(samples, 1);

    ASSERT_TRUE(Grey({0, 128, 255, 64}, 2).Save(PathOf("grey.jp2"), kQzImageJPEG2000));
    CQzImage loaded;
    ASSERT_TRUE(loaded.Load(PathOf("grey.jp2"), kQzImageJPEG2000));
    EXPECT_TRUE(loaded.IsGrayScale());
    // The middle level must come back as exactly 128, so this also requires that grey JPEG 2000 is
    // written without loss.
    EXPECT_EQ(loaded.GetImage().GetRed(1, 0), 128);
}

// Both failures, an empty picture and an unknown format, must leave the existing file's bytes
// alone, so nothing may be truncated before the encoding has worked.
TEST_F(ImageTest, AFailedSaveLeavesTheFileAsItWasAndBadBytesReadAsNothing)
{
    m_folder.Write("kept.png", "what the user had");
    EXPECT_FALSE(CQzImage().Save(PathOf("kept.png"), kQzImagePNG));
    EXPECT_FALSE(Picture({"A"}).Save(PathOf("kept.png"), kQzImageUnknown));
    EXPECT_EQ(Contents("kept.png"), "what the user had");
    EXPECT_FALSE(Picture({"A"}).Save(PathOf("missing/a.png"), kQzImagePNG));

    const std::string junk = "\xFF\x4F\xFF\x51 not a codestream";
    CQzImage image;
    // The junk is tried with detection and with a named format. Neither may succeed or leave the
    // image marked valid.
    EXPECT_FALSE(image.Decode(junk.data(), junk.size(), kQzImageUnknown));
    EXPECT_FALSE(image.Decode(junk.data(), junk.size(), kQzImagePNG));
    EXPECT_FALSE(image.IsValid());
    std::string truncated;
    ASSERT_TRUE(Picture({"AB", "CD"}).Encode(kQzImageJPEG2000, truncated));
    // Half the data still begins like a proper file, so the decoder has to report the missing rest
    // as a failure and not hand back a partial picture.
    truncated.resize(truncated.size() / 2);
    EXPECT_FALSE(image.Decode(truncated.data(), truncated.size(), kQzImageJPEG2000));
}

// Names are given without the dot, and both spellings of JPEG and TIFF count. An extension that is
// no image format, or none at all, gives the unknown format.
TEST_F(ImageTest, FormatsAreNamedByTheirExtensions)
{
    const std::vector<std::pair<const wchar_t*, QzImageFormat>> names = {
        {L"jpg", kQzImageJPEG}, {L"jpeg", kQzImageJPEG}, {L"tif", kQzImageTIFF}, {L"tiff", kQzImageTIFF},
        {L"png", kQzImagePNG},  {L"bmp", kQzImageBMP},   {L"gif", kQzImageGIF},  {L"jp2", kQzImageJPEG2000},
        {L"pdf", kQzImageUnknown}, {L"", kQzImageUnknown}};
    for (const auto& [name, format] : names) EXPECT_EQ(CQzImage::GetTypeIdFromName(name), format);
}

}  // namespace
