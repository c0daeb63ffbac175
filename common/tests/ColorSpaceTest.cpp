/*
 * Checks how colour spaces are classified, how many components each kind has, and the CMYK and HSL
 * conversions. The fixture runs an in-process library core and parses colour spaces from PDF
 * syntax, so each case reads as it would in a document. The error log is shared state: tests clear
 * it first and then count its entries, to tell a form that is classified without an error from one
 * that is reported and thrown.
 */
#include <gtest/gtest.h>

#include "Cos/CQzCosDict.h"
#include "CosSyntax.h"
#include "LibraryCore.h"
#include "Pdf/QzColorSpace.h"
#include "Utilities/CQzError.h"
#include "tables/PDModelTable.h"

namespace {

class ColorSpaceTest : public testing::Test {
protected:
    void SetUp() override { QzErrorLog().Clear(); }
    // An ICC profile stream whose header names the colour space `signature`.
    std::string Profile(const char* dict, const char* signature)
    {
        // An ICC header is 128 bytes long and holds the four-byte colour space signature at offset
        // 16. Shorter names are padded with a blank, as in "Lab ".
        std::string header(128, '\0');
        header.replace(16, 4, signature);
        return cos.Ref(cos.Stream(dict, header));
    }
    // The order of the members matters: doc is made from core and cos from doc.
    LibraryCore core;
    CosDoc doc = VX_ENTRY(gPDModelHFT, PDModel_DocGetCosDoc)(core.NewDoc());
    CosSyntax cos{doc};
};

// Two profiles with the same /N 3 differ by their header alone: "Lab " gives 12 and "RGB " gives
// 11. Component counts follow the form, so a DeviceN with three names has 3, while the indexed
// kinds have 1 or, where the table says so, 0.
TEST_F(ColorSpaceTest, ClassificationTable)
{
    const std::string labN3 = Profile("<< /N 3 >>", "Lab ");
    const std::string rgbN3 = Profile("<< /N 3 >>", "RGB ");
    // The header says Lab on purpose: with a device space as /Alternate the expected kind is that
    // of /DeviceRGB, so the header must not decide.
    const std::string rgbAlt = Profile("<< /N 3 /Alternate /DeviceRGB >>", "Lab ");
    const std::string grayAlt = Profile("<< /N 1 /Alternate /DeviceGray >>", "GRAY");
    const std::string cmykN4 = Profile("<< /N 4 >>", "CMYK");
    const std::string n1 = Profile("<< /N 1 >>", "GRAY");
    const struct {
        std::string space;
        int kind;
        int components;
    } cases[] = {
        {"/DeviceGray", 0, 1},
        {"/DeviceRGB", 1, 3},
        {"/DeviceCMYK", 2, 4},
        {"/Pattern", 23, 0},
        {"/Indexed", 23, 0},
        {"[/Pattern]", 20, 0},
        {"[/CalGray << >>]", 6, 1},
        {"[/CalRGB << >>]", 7, 3},
        {"[/Lab << >>]", 9, 3},
        {"[/Separation /Spot /DeviceCMYK 1 R]", 19, 1},
        {"[/DeviceN [/C /M /Spot] /DeviceCMYK 1 R]", 17, 3},
        {"[/ICCBased " + labN3 + "]", 12, 3},
        {"[/ICCBased " + rgbN3 + "]", 11, 3},
        {"[/ICCBased " + rgbAlt + "]", 1, 3},
        {"[/ICCBased " + grayAlt + "]", 0, 1},
        {"[/ICCBased " + cmykN4 + "]", 13, 4},
        {"[/ICCBased " + n1 + "]", 10, 1},
        {"[/Indexed /DeviceRGB 255 (p)]", 3, 1},
        {"[/Indexed /DeviceGray 15 (p)]", 22, 0},
        {"[/Indexed /CalRGB 15 (p)]", 8, 1},
        {"[/Indexed [/CalRGB << >>] 15 (p)]", 8, 1},
        {"[/Indexed [/DeviceN [/A] /DeviceGray 1 R] 15 (p)]", 18, 1},
        {"[/Indexed [/ICCBased " + grayAlt + "] 255 (p)]", 23, 0},
        {"[/Indexed [/ICCBased " + rgbAlt + "] 255 (p)]", 3, 1},
        {"[/Indexed [/ICCBased " + labN3 + "] 255 (p)]", 15, 1},
        {"[/Indexed [/ICCBased " + rgbN3 + "] 255 (p)]", 14, 1},
        {"[/Indexed [/ICCBased " + cmykN4 + "] 255 (p)]", 16, 1},
        {"[/Indexed 7 255 (p)]", 23, 0},
        {"[/Indexed]", 23, 0},  // no base: an index beyond the end reads as null
    };
    for (const auto& c : cases) {
        CQzCosDict image(doc, cos.Parse("<< /ColorSpace " + c.space + " >>"));
        const QzColorSpaceKind kind = QzGetImageColorSpaceKind(image);
        EXPECT_EQ(kind, c.kind) << c.space;
        EXPECT_EQ(QzGetColorComponents(kind, image), c.components) << c.space;
    }
    // Odd forms in the table, such as an index without a base, are answered with a kind and not
    // with an error. The streams opened to read profile headers must be closed again.
    EXPECT_EQ(QzErrorLog().GetCount(), 0);
    EXPECT_EQ(core.OpenStreams(), 0);
}

TEST_F(ColorSpaceTest, UnsupportedFormsAreReportedAndThrown)
{
    // an integer, a family that is no name, a profile that is no stream, a profile without N
    const std::string spaces[] = {"7", "[7]", "[/ICCBased 3]", "[/ICCBased " + Profile("<< >>", "RGB ") + "]"};
    for (const std::string& text : spaces) {
        // Both logs are emptied on each pass, so that the single entry expected below belongs to
        // this form.
        QzErrorLog().Clear();
        InProcessCore::ClearGuardBlocks();
        CQzCosObj colorSpace(doc, cos.Parse(text));
        EXPECT_THROW(QzGetColorSpaceKind(colorSpace), QzStepFailure) << text;
        ASSERT_EQ(QzErrorLog().GetCount(), 1) << text;
        EXPECT_EQ(QzErrorLog().GetLast()->messageId, 18026);
        // What failed inside an array form is logged before it is reported.
        const auto& blocks = LibraryCore::GuardBlocks();
        // For the array forms the last guard block must name QzGetColorSpaceKind; for the bare
        // integer "7" it must not. The test for emptiness comes first because back() needs an
        // element.
        EXPECT_EQ(!blocks.empty() && blocks.back().find("Function: QzGetColorSpaceKind\n") != std::string::npos,
                  text[0] == '[')
            << text;
    }
    // A missing entry is not an unsupported form: the image counts as gray and nothing is thrown.
    CQzCosDict noColorSpace(doc, cos.Parse("<< /Width 1 >>"));
    EXPECT_EQ(QzGetImageColorSpaceKind(noColorSpace), kQzDeviceGray);
}

// Inputs run from 0 to 255 and the result holds red in its lowest byte: 0x201F23 is blue 0x20,
// green 0x1F, red 0x23.
TEST_F(ColorSpaceTest, CMYKToRGB)
{
    const struct {
        double c, m, y, k;
        uint32_t rgb;
    } cases[] = {
        {0, 0, 0, 0, 0xFFFFFF},
        {0, 0, 0, 255, 0x201F23},  // (35, 31, 32)
        {255, 255, 255, 255, 0x000000},
        {255, 0, 0, 0, 0xEFAC00},  // (0, 172, 239): truncated, not rounded
    };
    for (const auto& c : cases) EXPECT_EQ(QzCMYKToRGB(c.c, c.m, c.y, c.k), c.rgb);
}

// Both conversions work in place on three bytes. Red gets the lightness 127, half of 255 cut off,
// and on the way back full saturation doubles it to 254, so a round trip may lose one step.
TEST_F(ColorSpaceTest, HSLConversions)
{
    unsigned char red[3] = {255, 0, 0};
    RGBToHSL(red);
    EXPECT_EQ(red[0], 255);
    EXPECT_EQ(red[1], 255);
    EXPECT_EQ(red[2], 127);
    HSLToRGB(red);
    EXPECT_EQ(red[0], 254);
    EXPECT_EQ(red[1], 0);
    EXPECT_EQ(red[2], 0);

    unsigned char grey[3] = {128, 128, 128};
    RGBToHSL(grey);
    // Without saturation the hue carries no colour, so after the way back only the equality of the
    // three channels is checked.
    EXPECT_EQ(grey[0], 1);
    EXPECT_EQ(grey[1], 0);
    HSLToRGB(grey);
    EXPECT_EQ(grey[0], grey[1]);
    EXPECT_EQ(grey[1], grey[2]);

    unsigned char green[3] = {0, 255, 0};
    RGBToHSL(green);
    EXPECT_EQ(green[0], 85);  // one third of the hue circle
    HSLToRGB(green);
    EXPECT_EQ(green[1], 254);
}

}  // namespace
