/*
 * Checks how an image dictionary's filters are narrowed to those that can be written and which
 * encoder parameters go with each filter. Every case is PDF syntax parsed into a fresh dictionary,
 * passed to the image utilities and printed back for comparison. Replacing filters changes the
 * dictionary itself, while the parameters come back as a new object, though working them out may
 * also remove the image's DecodeParms.
 */
#include <gtest/gtest.h>

#include "Cos/CQzCosArray.h"
#include "Cos/CQzCosDict.h"
#include "CosSyntax.h"
#include "LibraryCore.h"
#include "Pdf/UImageDictUtils.h"
#include "tables/PDModelTable.h"

namespace {

class ImageDictTest : public testing::Test {
protected:
    // The filter entry with indirect names written as names.
    std::string Filters(CosObj image)
    {
        // Elements are printed one at a time and joined without a space, which is enough because
        // the arrays expected here hold at most one filter.
        CQzCosArray filter(doc, cos.Get(image, "Filter"));
        if (filter.GetType() != kQzCosArray) return cos.Print(filter.GetCosObj());
        std::string text = "[";
        for (int i = 0; i < filter.GetLength(); ++i) text += cos.Print(filter.GetCosObjByIndex(i));
        return text + "]";
    }
    LibraryCore core;
    CosDoc doc = VX_ENTRY(gPDModelHFT, PDModel_DocGetCosDoc)(core.NewDoc());
    CosSyntax cos{doc};
};

TEST_F(ImageDictTest, FiltersAreReplacedAndOnlyTheFirstIsKept)
{
    // In an array only the first filter counts, and it is replaced as a single name would be:
    // [/LZWDecode /DCTDecode /FlateDecode] keeps LZW, which becomes Flate. Names without a
    // replacement, an empty array and even a number stay as they are and still count as success.
    const struct {
        const char* before;
        const char* after;
    } cases[] = {
        {"/JPXDecode", "/DCTDecode"},
        {"/LZWDecode", "/FlateDecode"},
        {"/JBIG2Decode", "/FlateDecode"},
        {"/RunLengthDecode", "/FlateDecode"},
        {"/CCITTFaxDecode", "/CCITTFaxDecode"},
        {"/Crypt", "/Crypt"},
        {"[/LZWDecode /DCTDecode /FlateDecode]", "[/FlateDecode]"},
        {"[/FlateDecode /DCTDecode]", "[/FlateDecode]"},
        {"[]", "[]"},
        {"7", "7"},
    };
    for (const auto& c : cases) {
        const CosObj image = cos.Parse(std::string("<< /Filter ") + c.before + " >>");
        EXPECT_TRUE(UImageDictUtils::ReplaceUnsupportedFilters(image));
        EXPECT_EQ(Filters(image), c.after) << c.before;
    }
    EXPECT_TRUE(UImageDictUtils::ReplaceUnsupportedFilters(cos.Parse("<< >>")));
}

TEST_F(ImageDictTest, EncoderParametersPerFilter)
{
    // DCT and JPX take their parameters from the image's size and colour space, an Indexed space
    // counting as one colour. CCITT copies the entries it knows from DecodeParms and leaves out
    // others such as Foo. Flate gets null and loses its DecodeParms, since a predictor described
    // there would no longer match data encoded anew. An array of filters gives an array with one
    // element.
    const struct {
        const char* image;
        const char* params;
        bool dropsDecodeParms;
    } cases[] = {
        {"<< /Filter /DCTDecode /Width 640 /Height 480 /ColorSpace /DeviceCMYK >>",
         "<< /Columns 640 /Rows 480 /Colors 4 >>", false},
        {"<< /Filter /JPXDecode /Width 2 /Height 3 /ColorSpace [/Indexed /DeviceRGB 1 (ab)] >>",
         "<< /Columns 2 /Rows 3 /Colors 1 >>", false},
        {"<< /Filter /CCITTFaxDecode /DecodeParms << /K -1 /Columns 1728 /BlackIs1 true >> >>",
         "<< /Columns 1728 /K -1 >>", false},
        {"<< /Filter /FlateDecode /DecodeParms << /Predictor 15 >> /Width 1 >>", "null", true},
        {"<< /Filter /DCTDecode /Width 640 >>", "null", false},
        {"<< /Width 640 >>", "null", false},
        {"<< /Filter [/JPXDecode /FlateDecode] /DecodeParms [<< /Colors 3 >> null] /Width 2 /Height 3 "
         "/ColorSpace /DeviceRGB >>",
         "[<< /Columns 2 /Rows 3 /Colors 3 >>]", false},
        {"<< /Filter [/CCITTFaxDecode] /DecodeParms [<< /K 4 /Rows 9 /Foo 1 >>] >>", "[<< /Rows 9 /K 4 >>]", false},
        {"<< /Filter [/CCITTFaxDecode] /DecodeParms << /K 4 >> /K 2 >>", "[<< /K 4 >>]", false},
        {"<< /Filter [/LZWDecode] /DecodeParms [<< /Predictor 12 >>] >>", "[null]", true},
    };
    for (const auto& c : cases) {
        CQzCosDict image(doc, cos.Parse(c.image));
        EXPECT_EQ(cos.Print(UImageDictUtils::GetFilterParams(image)), c.params) << c.image;
        // Only removal is checked; a false flag does not assert that the entry is still there.
        if (c.dropsDecodeParms) {
            EXPECT_FALSE(image.HasKey(QzAtom("DecodeParms"))) << c.image;
        }
    }
}

// Called directly, the DCT case throws when Width is missing, whereas GetFilterParams above
// answers null for an image without Height. JBIG2 needs no size and gives null.
TEST_F(ImageDictTest, DctWithoutSizeThrows)
{
    CQzCosDict image(doc, cos.Parse("<< /Height 4 >>"));
    EXPECT_THROW(UImageDictUtils::MakeFilterParams(image, QzAtom("DCTDecode")), QzStepFailure);
    EXPECT_EQ(cos.Print(UImageDictUtils::MakeFilterParams(image, QzAtom("JBIG2Decode"))), "null");
}

}  // namespace
