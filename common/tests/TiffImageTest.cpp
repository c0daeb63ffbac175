// TIFF files from image XObjects and image XObjects from TIFF files, over the real core, read
// back with libtiff and through the core.
#include <gtest/gtest.h>
#include <tiffio.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "Files/CQzFilePath.h"
#include "ImagePage.h"
#include "LibraryCore.h"
#include "ObjectPdf.h"
#include "Pdf/CQzAcroTIFFImage.h"
#include "Pdf/CQzTIFFProgress.h"
#include "ScratchFolder.h"
#include "Utilities/CQzError.h"
#include "Utilities/QzGuard.h"
#include "Utilities/QzHostEntries.h"
#include "Converters/QzText.h"
#include "tables/ASTable.h"
#include "tables/COSTable.h"
#include "tables/PDModelTable.h"

namespace {

// What libtiff reads from a file.
struct TiffFacts {
    // A file that cannot be opened leaves zeros here. Zero is also PHOTOMETRIC_MINISWHITE, so this
    // field alone does not prove that a file was read.
    uint16_t photometric = 0, bits = 0, samples = 0, compression = 0;
    uint32_t rowsPerStrip = 0;
    std::vector<uint16_t> red, green, blue;  // colour map
    std::string firstStrip;                  // decoded, in this machine's order
};

TiffFacts ReadTiff(const std::string& path)
{
    TiffFacts facts;
    TIFF* tiff = TIFFOpen(path.c_str(), "r");
    if (!tiff) return facts;
    TIFFGetField(tiff, TIFFTAG_PHOTOMETRIC, &facts.photometric);
    // The defaulted getter fills in the standard's value when a tag is absent, whereas
    // photometric, read with the plain getter, would stay zero.
    TIFFGetFieldDefaulted(tiff, TIFFTAG_BITSPERSAMPLE, &facts.bits);
    TIFFGetFieldDefaulted(tiff, TIFFTAG_SAMPLESPERPIXEL, &facts.samples);
    TIFFGetFieldDefaulted(tiff, TIFFTAG_COMPRESSION, &facts.compression);
    TIFFGetFieldDefaulted(tiff, TIFFTAG_ROWSPERSTRIP, &facts.rowsPerStrip);
    uint16_t *r = nullptr, *g = nullptr, *b = nullptr;
    // The three arrays belong to libtiff and end with TIFFClose, so they are copied. Each has one
    // entry per possible sample value, for example 1 << 8 = 256 for eight bits.
    if (TIFFGetField(tiff, TIFFTAG_COLORMAP, &r, &g, &b)) {
        facts.red.assign(r, r + (1 << facts.bits));
        facts.green.assign(g, g + (1 << facts.bits));
        facts.blue.assign(b, b + (1 << facts.bits));
    }
    // The buffer is sized for a full strip first, and -1 asks for the whole strip. Afterwards it
    // shrinks to the bytes really decoded, or to nothing when the read reports an error.
    facts.firstStrip.resize(size_t(TIFFStripSize(tiff)));
    const tmsize_t n = TIFFReadEncodedStrip(tiff, 0, facts.firstStrip.data(), -1);
    facts.firstStrip.resize(n > 0 ? size_t(n) : 0);
    TIFFClose(tiff);
    return facts;
}

// A TIFF written by libtiff; `tags` sets what the case needs beyond size and samples.
void WriteTiff(const std::string& path, uint32_t width, uint32_t height, uint16_t bits, uint16_t samples,
               uint16_t photometric, const std::string& data, const std::function<void(TIFF*)>& tags = {})
{
    TIFF* tiff = TIFFOpen(path.c_str(), "w");
    // A failed assertion returns from this helper only; the calling test goes on without the file.
    ASSERT_NE(tiff, nullptr);
    TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, width);
    TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, height);
    TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, bits);
    TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, samples);
    TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, photometric);
    TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    // With as many rows per strip as the image has, strip 0 is the whole picture and one write is
    // enough.
    TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, height);
    // The extra tags must be set before the first strip is written, because libtiff settles the
    // layout at that point. Samples of 16 bits are expected in this machine's order.
    if (tags) tags(tiff);
    TIFFWriteEncodedStrip(tiff, 0, const_cast<char*>(data.data()), tmsize_t(data.size()));
    TIFFClose(tiff);
}

std::string Decoded(CosObj stream) { return LibraryCore::Decoded(stream); }

CosObj Entry(CosObj stream, const char* key)
{
    return VX_ENTRY(gCOSHFT, COS_DictGet)(VX_ENTRY(gCOSHFT, COS_StreamGetDict)(stream), LibraryCore::AtomOf(key));
}

// The high byte comes first, as PDF stores 16-bit samples: 0x0102 becomes 01 02 on every machine.
std::string Big16(std::initializer_list<uint16_t> values)
{
    std::string bytes;
    for (uint16_t v : values) bytes += {char(v >> 8), char(v & 0xFF)};
    return bytes;
}

// The values are copied as they lie in memory, which is how libtiff takes and returns 16-bit
// samples: 0x0102 becomes 02 01 on a little-endian machine.
std::string Host16(std::initializer_list<uint16_t> values)
{
    std::string bytes(values.size() * 2, '\0');
    std::memcpy(bytes.data(), std::data(values), bytes.size());
    return bytes;
}

// Gives each test its own folder, core and error log state, and at most one document. Members are
// destroyed in reverse order, so the core goes before the folder that holds the files it opened.
class TiffImageTest : public ::testing::Test {
protected:
    void SetUp() override { QzErrorLog().Clear(); }
    void TearDown() override
    {
        // The document has to be closed here, while m_core still exists; the null check covers a
        // test whose OpenImages failed or was never reached.
        if (m_doc) VX_ENTRY(gPDModelHFT, PDModel_DocClose)(m_doc);
    }

    std::string Path(const std::string& name) const { return m_folder.File(name); }
    CQzFilePath FilePath(const std::string& name) const { return CQzFilePath(m_folder.Wide(name).c_str()); }
    // An empty list still produces a document, which the tests that start from a TIFF need as the
    // owner of the new XObject.
    void OpenImages(const std::vector<PageImage>& images, const std::vector<std::string>& more = {})
    {
        ASSERT_TRUE(ImagePage::Write(Path("images.pdf"), images, more));
        m_doc = LibraryCore::Open(Path("images.pdf"));
        ASSERT_NE(m_doc, nullptr);
    }
    // The image /I<index> written to name.tif and read back by libtiff.
    TiffFacts Saved(int index, const std::string& name, double resolution = 0)
    {
        CQzFilePath path = FilePath(name);
        CQzAcroTIFFImage tiff(&path);
        EXPECT_TRUE(tiff.SaveXObject(ImagePage::Image(m_doc, index), nullptr, resolution)) << name;
        return ReadTiff(Path(name));
    }
    // Lets an exception from CreateXObject pass to the test. An id of zero in the result means
    // that no object was made.
    CosObj Created(const std::string& name, int compression)
    {
        CQzFilePath path = FilePath(name);
        CQzAcroTIFFImage tiff(&path);
        CosObj made;
        tiff.CreateXObject(&made, m_doc, compression);
        return made;
    }
    // Zero stands for an empty log, so a test can also expect that nothing was reported.
    int LastMessage() const { return QzErrorLog().GetLast() ? QzErrorLog().GetLast()->messageId : 0; }

    ScratchFolder m_folder{"vx-tiff"};
    LibraryCore m_core;
    PDDoc m_doc = nullptr;
};

TEST_F(TiffImageTest, GreyIsMinIsBlackUnlessDecodeOrBlackIs1SayOtherwise)
{
    // Decode [1 0] turns grey round, but a BlackIs1 entry, when present, decides alone: the fourth
    // case has both and stays MINISBLACK. The difference lies only in the tag, for the two samples
    // 00 and FF are stored unchanged in all the cases.
    const std::vector<std::pair<std::string, uint16_t>> cases = {
        {"", PHOTOMETRIC_MINISBLACK},
        {"/Decode [1 0]", PHOTOMETRIC_MINISWHITE},
        {"/Decode [0 1]", PHOTOMETRIC_MINISBLACK},
        {"/Decode [1 0] /DecodeParms << /BlackIs1 false >>", PHOTOMETRIC_MINISBLACK},
        {"/DecodeParms << /BlackIs1 true >>", PHOTOMETRIC_MINISWHITE},
    };
    std::vector<PageImage> images;
    for (const auto& [entries, photometric] : cases)
        images.push_back({"/Type /XObject /Subtype /Image /Width 2 /Height 1 /ColorSpace /DeviceGray "
                          "/BitsPerComponent 8 " + entries, std::string("\x00\xFF", 2)});
    OpenImages(images);
    for (size_t i = 0; i < cases.size(); ++i) {
        const TiffFacts facts = Saved(int(i), "grey" + std::to_string(i) + ".tif");
        EXPECT_EQ(facts.photometric, cases[i].second) << cases[i].first;
        EXPECT_EQ(facts.compression, COMPRESSION_PACKBITS);
        EXPECT_EQ(facts.firstStrip, std::string("\x00\xFF", 2)) << cases[i].first;
    }
}

TEST_F(TiffImageTest, StripsHoldAboutSixteenKilobytesAndComeBackAsTheSameSamples)
{
    std::string grey(100 * 200, '\0');
    // The values wrap at 256, and since a row is 100 bytes, neighbouring rows differ. A lost,
    // repeated or misplaced strip would therefore show in the comparison.
    for (size_t i = 0; i < grey.size(); ++i) grey[i] = char(i * 7);
    OpenImages({{"/Width 3000 /Height 1 /ColorSpace /DeviceRGB /BitsPerComponent 8", std::string(9000, 'x')},
                {"/Width 100 /Height 200 /ColorSpace /DeviceGray /BitsPerComponent 8", grey}});
    // A row takes 3000 * 3 = 9000 bytes, so two rows would already exceed 16384 bytes and each
    // strip holds one.
    EXPECT_EQ(Saved(0, "wide.tif").rowsPerStrip, 1u);
    // A row takes 100 bytes: 163 rows make 16300 bytes and 164 would make 16400, above 16384. The
    // 200 rows thus fall into strips of 163 and 37, which the way back has to join.
    EXPECT_EQ(Saved(1, "tall.tif", 300).rowsPerStrip, 163u);

    // Compression 1 gives a Flate stream, as the Filter entry below confirms.
    const CosObj made = Created("tall.tif", 1);
    ASSERT_NE(made.id, 0u);
    EXPECT_EQ(Decoded(made), grey);
    EXPECT_EQ(VX_ENTRY(gCOSHFT, COS_NameValue)(Entry(made, "Filter")), LibraryCore::AtomOf("FlateDecode"));
    EXPECT_EQ(VX_ENTRY(gCOSHFT, COS_NameValue)(Entry(made, "ColorSpace")), LibraryCore::AtomOf("DeviceGray"));
    CQzFilePath path = FilePath("tall.tif");
    CQzAcroTIFFImage header(&path);
    double x = 0, y = 0;
    // This is the first call on a new object, so the header must be read on demand. The 300 was
    // handed to the save above, and the tolerance allows for the way TIFF stores a resolution.
    header.GetResolution(&x, &y);
    EXPECT_NEAR(x, 300, 0.01);
    EXPECT_EQ(header.GetWidth(), 100);
    EXPECT_EQ(header.GetHeight(), 200);
}

TEST_F(TiffImageTest, SixteenBitSamplesAreBigEndianInPdfAndInThisMachinesOrderForLibtiff)
{
    // The bytes within each value differ, so a missing or doubled swap cannot go unnoticed. Saving
    // turns the big-endian samples into host order, and creating the XObject turns them back.
    const std::string samples = Big16({0x0102, 0xA0B0, 0xFFFE});
    OpenImages({{"/Width 3 /Height 1 /ColorSpace /DeviceGray /BitsPerComponent 16", samples}});
    const TiffFacts facts = Saved(0, "deep.tif");
    EXPECT_EQ(facts.bits, 16);
    EXPECT_EQ(facts.firstStrip, Host16({0x0102, 0xA0B0, 0xFFFE}));
    const CosObj made = Created("deep.tif", 5);
    EXPECT_EQ(Decoded(made), samples);
    EXPECT_EQ(VX_ENTRY(gCOSHFT, COS_IntegerValue)(Entry(made, "BitsPerComponent")), 16);
}

TEST_F(TiffImageTest, PalettesFromStringsStreamsGreyAndCmykFillTheColourMap)
{
    // The second palette lives in a stream object. MoreObject gets a list of four because this
    // list is still being built; the number must be kept equal to the count of images here, or the
    // reference would name another object.
    const std::vector<PageImage> images = {
        {"/Width 2 /Height 1 /BitsPerComponent 8 /ColorSpace [/Indexed /DeviceRGB 1 <C80A14 FF7F80>]",
         std::string("\x00\x01", 2)},
        {"/Width 2 /Height 1 /BitsPerComponent 8 /ColorSpace [/Indexed /DeviceRGB 1 " +
             ImagePage::MoreObject(std::vector<PageImage>(4), 0) + "]",
         std::string("\x00\x01", 2)},
        {"/Width 2 /Height 1 /BitsPerComponent 8 /ColorSpace [/Indexed /DeviceGray 1 <C8FF>]",
         std::string("\x00\x01", 2)},
        {"/Width 2 /Height 1 /BitsPerComponent 8 /ColorSpace [/Indexed /DeviceCMYK 0 <00000000>]",
         std::string("\x00\x00", 2)},
    };
    OpenImages(images, {ObjectPdf::Stream("", "\xC8\x0A\x14\xFF\x7F\x80")});
    const TiffFacts fromString = Saved(0, "string.tif");
    const TiffFacts fromStream = Saved(1, "stream.tif");
    ASSERT_EQ(fromString.photometric, PHOTOMETRIC_PALETTE);
    // A palette byte is widened to 16 bits by multiplying with 257: C8 is 200, and 200 * 257 =
    // 51400. In the same way FF reaches the full 65535.
    EXPECT_EQ(fromString.red[0], 51400);
    EXPECT_EQ(fromString.green[1], 0x7F * 257);
    // The PDF palette ends at index 1, but the map of an eight-bit TIFF has 256 entries; those
    // beyond the palette are zero.
    EXPECT_EQ(fromString.red[2], 0);
    EXPECT_EQ(fromString.red, fromStream.red);
    EXPECT_EQ(fromString.green, fromStream.green);
    EXPECT_EQ(fromString.blue, fromStream.blue);
    // One grey byte per entry has to fill red, green and blue alike.
    const TiffFacts grey = Saved(2, "grey.tif");
    EXPECT_EQ(grey.red[0], 51400);
    EXPECT_EQ(grey.blue[0], 51400);
    EXPECT_EQ(grey.green[1], 65535);
    // Four zero components mean no ink, so the entry becomes white, 65535 in the channels checked.
    const TiffFacts cmyk = Saved(3, "cmyk.tif");
    EXPECT_EQ(cmyk.red[0], 65535);
    EXPECT_EQ(cmyk.blue[0], 65535);
}

TEST_F(TiffImageTest, PaletteTiffsOfEightAndSixteenBitMapsGiveTheSamePdfPalette)
{
    OpenImages({});
    // Colour maps are 16 bits wide, but some hold plain eight-bit values. Scale 1 makes such a
    // map, scale 257 a full-range one: 200 and 200 * 257 = 51400 must both end as C8.
    for (const auto& [name, scale] : {std::pair{"narrow.tif", 1}, {"wide.tif", 257}}) {
        // The capture with an initializer makes a copy of scale, because a structured binding
        // cannot be captured directly before C++20.
        WriteTiff(Path(name), 2, 1, 8, 1, PHOTOMETRIC_PALETTE, std::string("\x00\x01", 2), [scale = scale](TIFF* t) {
            std::vector<uint16_t> r(256, 0), g(256, 0), b(256, 0);
            r[0] = uint16_t(200 * scale);
            g[1] = uint16_t(255 * scale);
            b[1] = uint16_t(10 * scale);
            // libtiff copies the map, so the vectors may end with the lambda.
            TIFFSetField(t, TIFFTAG_COLORMAP, r.data(), g.data(), b.data());
        });
        const CosObj made = Created(name, 1);
        ASSERT_NE(made.id, 0u) << name;
        const CosObj space = Entry(made, "ColorSpace");
        ASSERT_EQ(VX_ENTRY(gCOSHFT, COS_ArrayLength)(space), 4) << name;
        EXPECT_EQ(VX_ENTRY(gCOSHFT, COS_IntegerValue)(VX_ENTRY(gCOSHFT, COS_ArrayGet)(space, 2)), 255);
        const std::string table = Decoded(VX_ENTRY(gCOSHFT, COS_ArrayGet)(space, 3));
        // The table always covers 256 entries of three bytes, 768 in all, which agrees with the
        // highest index 255 in the colour space. Entry 0 is C8 00 00 and entry 1 is 00 FF 0A.
        ASSERT_EQ(table.size(), 768u) << name;
        EXPECT_EQ(table.substr(0, 6), std::string("\xC8\x00\x00\x00\xFF\x0A", 6)) << name;
        EXPECT_EQ(Decoded(made), std::string("\x00\x01", 2));
    }
    // A palette image of 16-bit samples needs 65536 entries per channel; all three channels share
    // one vector here. The file is valid for libtiff, but the conversion refuses it with its own
    // message.
    WriteTiff(Path("deep.tif"), 1, 1, 16, 1, PHOTOMETRIC_PALETTE, std::string(2, '\0'), [](TIFF* t) {
        std::vector<uint16_t> map(65536, 0);
        TIFFSetField(t, TIFFTAG_COLORMAP, map.data(), map.data(), map.data());
    });
    EXPECT_THROW(Created("deep.tif", 1), QzStepFailure);
    EXPECT_EQ(LastMessage(), 18021);
}

TEST_F(TiffImageTest, AnAlphaSampleBecomesTheSoftMask)
{
    OpenImages({});
    struct Case {
        uint16_t bits;
        std::string pixels, colour, alpha;
    };
    // Colour and alpha are interleaved in the TIFF and must be separated. The first case has two
    // pixels of four bytes, the second has one pixel of four 16-bit samples; the latter must also
    // come out big-endian in both streams.
    const std::vector<Case> cases = {
        {8, std::string("\x10\x20\x30\xFF\x40\x50\x60\x00", 8), "\x10\x20\x30\x40\x50\x60", std::string("\xFF\x00", 2)},
        {16, Host16({0x1011, 0x2021, 0x3031, 0xFFFF}), Big16({0x1011, 0x2021, 0x3031}), Big16({0xFFFF})},
    };
    for (const Case& c : cases) {
        const std::string name = "rgba" + std::to_string(c.bits) + ".tif";
        const uint32_t width = c.bits == 8 ? 2 : 1;
        WriteTiff(Path(name), width, 1, c.bits, 4, PHOTOMETRIC_RGB, c.pixels, [](TIFF* t) {
            // Without this tag the fourth sample would have no declared meaning; it marks the
            // sample as alpha that is not multiplied into the colour.
            const uint16_t kinds[] = {EXTRASAMPLE_UNASSALPHA};
            TIFFSetField(t, TIFFTAG_EXTRASAMPLES, 1, kinds);
        });
        const CosObj made = Created(name, 1);
        ASSERT_NE(made.id, 0u) << name;
        EXPECT_EQ(VX_ENTRY(gCOSHFT, COS_NameValue)(Entry(made, "ColorSpace")), LibraryCore::AtomOf("DeviceRGB"));
        EXPECT_EQ(Decoded(made), c.colour) << name;
        // The mask is a stream of its own, so the colour stream above must hold nothing but the
        // three colour samples of each pixel.
        const CosObj mask = Entry(made, "SMask");
        ASSERT_EQ(VX_ENTRY(gCOSHFT, COS_ObjGetType)(mask), 8) << name;
        EXPECT_EQ(Decoded(mask), c.alpha) << name;
    }
}

TEST_F(TiffImageTest, HeaderGivesResolutionInInchesAndMinIsWhiteIsInverted)
{
    OpenImages({});
    WriteTiff(Path("cm.tif"), 2, 1, 8, 1, PHOTOMETRIC_MINISWHITE, std::string("\x00\x40", 2), [](TIFF* t) {
        TIFFSetField(t, TIFFTAG_RESOLUTIONUNIT, RESUNIT_CENTIMETER);
        // The file counts pixels per centimetre: 118.11 * 2.54 is about 299.9994, which passes as
        // 300 per inch within the tolerance.
        TIFFSetField(t, TIFFTAG_XRESOLUTION, 118.11f);
        TIFFSetField(t, TIFFTAG_YRESOLUTION, 118.11f);
    });
    CQzFilePath path = FilePath("cm.tif");
    CQzAcroTIFFImage tiff(&path);
    double x = 0, y = 0;
    EXPECT_TRUE(tiff.GetResolution(&x, &y));
    EXPECT_NEAR(x, 300, 0.01);
    EXPECT_EQ(tiff.GetColorSpaceKind(), kQzDeviceGray);
    EXPECT_EQ(tiff.GetBitsPerComponent(), 8);
    CosObj made;
    // Compression 5 leaves the data without a Filter entry, unlike compression 1.
    tiff.CreateXObject(&made, m_doc, 5);
    // White is 0 in this file but 255 in DeviceGray, so each sample is subtracted from 255: 00
    // becomes FF and 40 becomes BF.
    EXPECT_EQ(Decoded(made), std::string("\xFF\xBF", 2));
    EXPECT_FALSE(VX_ENTRY(gCOSHFT, COS_DictKnown)(VX_ENTRY(gCOSHFT, COS_StreamGetDict)(made),
                                                   LibraryCore::AtomOf("Filter")));

    WriteTiff(Path("ycc.tif"), 1, 1, 8, 3, PHOTOMETRIC_YCBCR, "abc");
    CQzFilePath refused = FilePath("ycc.tif");
    CQzAcroTIFFImage other(&refused);
    // The refusal comes from reading the header, so even asking for the width throws; no XObject
    // has to be requested first.
    EXPECT_THROW(other.GetWidth(), QzStepFailure);
    EXPECT_EQ(LastMessage(), 18022);
}

TEST_F(TiffImageTest, AnUnreadableFileIsReportedWithLibtiffsOwnText)
{
    OpenImages({});
    // The header is valid and points to a directory at offset 8. That directory claims 65535
    // entries, but the file ends after its count, so libtiff cannot read it. The explicit length
    // keeps the zero bytes in the string.
    m_folder.Write("broken.tif", std::string("II*\0\x08\0\0\0\xFF\xFF", 10));
    CQzFilePath path = FilePath("broken.tif");
    CQzAcroTIFFImage tiff(&path);
    CosObj made;
    EXPECT_THROW(tiff.CreateXObject(&made, m_doc, 1), QzStepFailure);
    // After the exception the caller's object is still unset.
    EXPECT_EQ(made.id, 0u);
    ASSERT_NE(QzErrorLog().GetLast(), nullptr);
    EXPECT_EQ(QzErrorLog().GetLast()->messageId, 18025);
    EXPECT_NE(QzErrorLog().GetLast()->text.find(L"TIFF error"), std::wstring::npos);
}

TEST_F(TiffImageTest, AFailedWriteLeavesNoFile)
{
    // Without a width; data ending inside the first of two strips; a pattern has no samples.
    const std::vector<std::pair<PageImage, int>> cases = {
        {{"/Height 1 /ColorSpace /DeviceGray /BitsPerComponent 8", "x"}, 0},
        {{"/Width 20000 /Height 2 /ColorSpace /DeviceGray /BitsPerComponent 8", "short"}, 18020},
        {{"/Width 1 /Height 1 /ColorSpace /Pattern /BitsPerComponent 8", "x"}, 18022},
    };
    std::vector<PageImage> images;
    for (const auto& c : cases) images.push_back(c.first);
    OpenImages(images);
    for (size_t i = 0; i < cases.size(); ++i) {
        // Cleared for each case, since the first one expects no message at all and a later one
        // must not pass on an earlier entry.
        QzErrorLog().Clear();
        CQzFilePath path = FilePath("failed" + std::to_string(i) + ".tif");
        // In the second case a row of 20000 bytes is larger than a strip's target, so each of the
        // two rows becomes a strip of its own and the five bytes of data end in the first.
        CQzAcroTIFFImage tiff(&path);
        EXPECT_FALSE(tiff.SaveXObject(ImagePage::Image(m_doc, int(i)), nullptr, 0)) << i;
        EXPECT_FALSE(path.Exists()) << i;
        EXPECT_EQ(LastMessage(), cases[i].second) << i;
    }
}

// The host's side of a conversion with progress: cursors, the monitor and a cancel request.
struct HostRecord {
    // Kept in the order in which the host was called, because the test compares the whole
    // sequence.
    std::vector<std::string> calls;
    bool cancel = false;
};
// Host entries are plain function pointers and cannot carry captures, so what they record and
// return lives at namespace scope. The pointer to gMonitor also has to stay valid after the entry
// returns.
HostRecord gHost;
ProgressMonitorProcs gMonitor;
// Packs a number into a handle, so a recorded cursor can be told by its number; the handle is
// never dereferenced.
AVCursor Cursor(intptr_t id) { return reinterpret_cast<AVCursor>(id); }

TEST_F(TiffImageTest, ProgressShowsTheWaitCursorAndACancelEndsTheWrite)
{
    gMonitor.beginOperation = [](void*) { gHost.calls.push_back("begin"); };
    gMonitor.endOperation = [](void*) { gHost.calls.push_back("end"); };
    gMonitor.setDuration = [](ASInt32 n, void*) { gHost.calls.push_back("duration " + std::to_string(n)); };
    gMonitor.setCurrValue = [](ASInt32 n, void*) { gHost.calls.push_back("value " + std::to_string(n)); };
    // The plus sign turns the lambda into an ordinary function pointer, which works only as long
    // as it captures nothing.
    m_core.SetHostEntry(qzhost::AVAppGetDocProgressMonitor_Internal_Slot,
                        +[](void** data) -> ProgressMonitorProcs* {
                            *data = nullptr;
                            return &gMonitor;
                        });
    // Number 7 plays the cursor that was active before; seeing it set again at the end proves that
    // it was restored.
    m_core.SetHostEntry(qzhost::AVSysGetCursor_Internal_Slot, +[]() { return Cursor(7); });
    m_core.SetHostEntry(qzhost::AVSysGetStandardCursor_Internal_Slot, +[](ASInt32 id) { return Cursor(id); });
    m_core.SetHostEntry(qzhost::AVSysSetCursor_Internal_Slot, +[](AVCursor c) {
        gHost.calls.push_back("cursor " + std::to_string(reinterpret_cast<intptr_t>(c)));
    });
    m_core.SetHostEntry(qzhost::AVAppGetCancelProc_Internal_Slot, +[](void** data) -> AVCancelProc {
        *data = nullptr;
        // The flag is read at each call, so setting it before a save is enough to request a
        // cancel.
        return [](void*) -> ASBool { return gHost.cancel; };
    });
    OpenImages({{"/Width 4 /Height 1 /ColorSpace /DeviceGray /BitsPerComponent 8", "abcd"}});

    CQzFilePath path = FilePath("progress.tif");
    CQzTIFFProgress progress;
    CQzAcroTIFFImage tiff(&path);
    // Emptied after the objects are built, so the record holds only what the save itself causes.
    gHost = {};
    EXPECT_TRUE(tiff.SaveXObject(ImagePage::Image(m_doc, 0), &progress, 0));
    // The image is four one-byte samples in one strip, so the duration is 4 and a single step
    // reaches it. The wait cursor surrounds the operation: it is set before begin, and the old one
    // returns after end.
    EXPECT_EQ(gHost.calls, (std::vector<std::string>{"cursor 258", "begin", "duration 4", "value 4", "end", "cursor 7"}));

    gHost = {};
    gHost.cancel = true;
    EXPECT_FALSE(tiff.SaveXObject(ImagePage::Image(m_doc, 0), &progress, 0));
    EXPECT_TRUE(progress.WasCancelled());
    // The first save left a complete file at this path, so the cancelled one must also remove what
    // was there before.
    EXPECT_FALSE(path.Exists());
    EXPECT_EQ(gHost.calls.back(), "cursor 7");

    // Without a host there is no monitor, cursor or cancel request, and the save must still
    // succeed. The same progress object is used again, so its cancelled state must not carry over
    // either.
    m_core.RemoveHost();
    gHost = {};
    EXPECT_TRUE(tiff.SaveXObject(ImagePage::Image(m_doc, 0), &progress, 0));
    EXPECT_TRUE(gHost.calls.empty());
}

}  // namespace
