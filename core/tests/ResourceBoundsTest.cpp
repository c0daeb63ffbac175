// Hostile files cost bounded memory: MuPDF's allocations stay under the core's limit, an image
// over it fails alone, reading a file is bounded by its size, and drawing stops when asked.
#include <gtest/gtest.h>

#include <cairo.h>
#include <sys/resource.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "CoreSession.h"
#include "ObjectPdf.h"
#include "RegistryStore.h"
#include "VxErrors.h"
#include "tables/COSTable.h"
#include "tables/PDModelTable.h"
#include "tables/PageContentTable.h"

namespace {
constexpr uint32_t kLimitMB = 64;
// Far below what a 30000 x 30000 RGB image takes (2.5 GiB); the sanitizer's own memory fits.
constexpr long kMostPeakKB = 1L << 20;

long PeakKB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// One US-Letter page in Helvetica: "Before" at the top, an image that declares 30000 x 30000
// RGB pixels (inline, or the XObject /Im), then "After" near the bottom.
std::string HugeImagePage(const std::string& name, bool inlineImage)
{
    std::string image = inlineImage ? "BI /W 30000 /H 30000 /BPC 8 /CS /RGB ID \nabcdef\nEI"
                                    : "/Im Do";
    std::string path = CoreSession::Folder() + "/" + name;
    ObjectPdf::Write(path, {
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Contents 4 0 R "
        "/Resources << /Font << /F1 5 0 R >> /XObject << /Im 6 0 R >> >> >>",
        ObjectPdf::Stream("", "BT /F1 48 Tf 72 700 Td (Before) Tj ET\nq 400 0 0 400 100 200 cm " + image +
                                  " Q\nBT /F1 48 Tf 72 100 Td (After) Tj ET\n"),
        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>",
        ObjectPdf::Stream("/Type /XObject /Subtype /Image /Width 30000 /Height 30000 /BitsPerComponent 8 "
                          "/ColorSpace /DeviceRGB",
                          "abcdef"),
    });
    return path;
}

// The core's settings for this program live in its own registry; the limit is read as the
// core starts.
class MemoryLimited : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        CoreSession::Folder();
        Settings().SetValue(kKey, kName, vx::RegistryValue::FromDWord(kLimitMB));
    }
    static void TearDownTestSuite() { Settings().DeleteValue(kKey, kName); }
    static vx::RegistryStore Settings() { return vx::RegistryStore(vx::RegistryRoot::CurrentUser); }

    void Open(const std::string& path)
    {
        session = std::make_unique<CoreSession>();
        pageContent = session->Lookup("PageContent");
        doc = session->Open(path);
        page = VX_ENTRY(session->pdModel, PDModel_DocAcquirePage)(doc, 0);
    }
    void TearDown() override
    {
        if (page) VX_ENTRY(session->pdModel, PDModel_PageRelease)(page);
        if (doc) VX_ENTRY(session->pdModel, PDModel_DocClose)(doc);
    }

    // The page at 72 dpi on a white 612 x 792 surface (y down); the dark pixels above and below y 396.
    struct Halves {
        int top = 0, bottom = 0;
    };
    Halves Draw(PDCancelProc cancel = nullptr, void* cancelData = nullptr)
    {
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 612, 792);
        cairo_t* dc = cairo_create(surface);
        cairo_set_source_rgb(dc, 1, 1, 1);
        cairo_paint(dc);
        const ASDoubleMatrix flip{1, 0, 0, -1, 0, 792};
        EXPECT_EQ(RaisedCode([&] {
                      VX_ENTRY(session->pdModel, PDModel_PageDrawToWindow)
                      (page, nullptr, dc, nullptr, &flip, nullptr, cancel, cancelData);
                  }),
                  0);
        cairo_surface_flush(surface);
        Halves dark;
        const unsigned char* data = cairo_image_surface_get_data(surface);
        for (int y = 0; y < 792; ++y)
            for (int x = 0; x < 612; ++x) {
                auto pixel = *reinterpret_cast<const uint32_t*>(data + y * cairo_image_surface_get_stride(surface) + x * 4);
                if ((pixel & 0xFFFFFF) == 0) ++(y < 396 ? dark.top : dark.bottom);
            }
        cairo_destroy(dc);
        cairo_surface_destroy(surface);
        return dark;
    }
    std::vector<std::wstring> Words()
    {
        std::vector<std::wstring> words;
        PDPageText text = VX_ENTRY(pageContent, PageContent_GetPageText)(page);
        for (ASInt32 l = 0; l < VX_ENTRY(pageContent, PageContent_GetLineCount)(text); ++l) {
            PDTextLine line = VX_ENTRY(pageContent, PageContent_GetLine)(text, l);
            for (ASInt32 w = 0; w < VX_ENTRY(pageContent, PageContent_GetLineWordCount)(line); ++w) {
                wchar_t buffer[32] = {};
                VX_ENTRY(pageContent, PageContent_GetWordText)
                (VX_ENTRY(pageContent, PageContent_GetLineWord)(line, w), 0, -1, buffer, 32);
                words.emplace_back(buffer);
            }
        }
        return words;
    }

    static constexpr const wchar_t* kKey = L"SOFTWARE\\Velox\\Zenit\\9.0\\Settings";
    static constexpr const wchar_t* kName = L"MemoryLimitMB";
    std::unique_ptr<CoreSession> session;
    HFTCell pageContent;
    PDDoc doc = nullptr;
    PDPage page = nullptr;
};

ASBool StopAtOnce(void* asked)
{
    ++*static_cast<int*>(asked);
    return 1;
}
}  // namespace

// The inline image's data is read with the contents, so what follows it is lost with it, as
// in MuPDF; what came before draws, and nothing near the image's size is ever taken.
TEST_F(MemoryLimited, AnInlineImageOverTheLimitFailsWithoutTheMemoryItClaims)
{
    Open(HugeImagePage("inline-image.pdf", true));
    Halves dark = Draw();
    EXPECT_GT(dark.top, 100);
    EXPECT_EQ(Words(), std::vector<std::wstring>{L"Before"});
    EXPECT_LT(PeakKB(), kMostPeakKB);
}

TEST_F(MemoryLimited, AnImageOverTheLimitFailsAloneAndTheRestOfThePageDraws)
{
    Open(HugeImagePage("xobject-image.pdf", false));
    Halves dark = Draw();
    EXPECT_GT(dark.top, 100);
    EXPECT_GT(dark.bottom, 100);
    EXPECT_EQ(Words(), (std::vector<std::wstring>{L"Before", L"After"}));
    EXPECT_LT(PeakKB(), kMostPeakKB);
}

// Making the page's display list asks the cancel procedure too; a list stopped part way is not
// kept, so the next drawing shows the whole page.
TEST_F(MemoryLimited, ACancelledDrawingKeepsNoPartOfThePage)
{
    Open(HugeImagePage("cancelled.pdf", false));
    int asked = 0;
    Halves cancelled = Draw(&StopAtOnce, &asked);
    EXPECT_GE(asked, 1);
    EXPECT_EQ(cancelled.top + cancelled.bottom, 0);
    Halves whole = Draw();
    EXPECT_GT(whole.top, 100);
    EXPECT_GT(whole.bottom, 100);
}

// MuPDF reserves a stream's claimed length before copying it; the claim is refused, not obeyed.
TEST_F(MemoryLimited, CopyingAStreamThatClaimsATerabyteFailsCleanly)
{
    std::string path = CoreSession::Folder() + "/terabyte.pdf";
    ObjectPdf::Write(path, {
        "<< /Type /Catalog /Pages 2 0 R /Big 4 0 R >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] >>",
        "<< /Length 1000000000000 >>\nstream\nsmall\nendstream",
    });
    Open(path);
    HFTCell cos = session->Lookup("COS");
    CosDoc cosDoc = VX_ENTRY(session->pdModel, PDModel_DocGetCosDoc)(doc);
    CosObj big = VX_ENTRY(cos, COS_DictGet)(VX_ENTRY(cos, COS_DocGetRoot)(cosDoc), session->AtomOf("Big"));
    EXPECT_EQ(RaisedCode([&] { VX_ENTRY(cos, COS_ObjCopy)(big, cosDoc, 1); }), kVxErrNoMemory);
    EXPECT_LT(PeakKB(), kMostPeakKB);
}

namespace {
// Three objects and one numbered `farNumber`, whose filler makes the file `fillerBytes` longer;
// the cross-reference points nowhere, so MuPDF repairs the file.
std::string BrokenXrefPdf(const std::string& name, int farNumber, size_t fillerBytes)
{
    std::string path = CoreSession::Folder() + "/" + name;
    std::ofstream out(path, std::ios::binary);
    out << "%PDF-1.4\n1 0 obj\n<< /Type /Catalog /Pages 2 0 R >>\nendobj\n"
           "2 0 obj\n<< /Type /Pages /Kids [3 0 R] /Count 1 >>\nendobj\n"
           "3 0 obj\n<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] >>\nendobj\n"
        << farNumber << " 0 obj\n<< /Filler (" << std::string(fillerBytes, 'x')
        << ") >>\nendobj\nxref\n0 1\n0000000000 65535 f \ntrailer\n<< /Size 4 /Root 1 0 R >>\n"
           "startxref\n999999\n%%EOF\n";
    return path;
}
}  // namespace

// A 6 KB file whose one object is numbered 6553500: MuPDF's repair would make room for every
// number up to it. What reading a file may take grows with the file, so it is refused as
// damaged at once.
TEST(RepairBound, AFileThatClaimsMillionsOfObjectsIsRefusedAsDamaged)
{
    CoreSession session;
    std::string path = BrokenXrefPdf("far-object.pdf", 6553500, 6000);
    long before = PeakKB();
    EXPECT_EQ(RaisedCode([&] { session.Open(path); }), kVxErrDamagedFile);
    EXPECT_LT(PeakKB() - before, 200L << 10);
}

TEST(RepairBound, ARepairedFileOfOrdinaryNumbersStillOpens)
{
    CoreSession session;
    PDDoc doc = session.Open(BrokenXrefPdf("broken-xref.pdf", 900, 6000));
    EXPECT_EQ(VX_ENTRY(session.pdModel, PDModel_DocGetNumPages)(doc), 1);
    VX_ENTRY(session.pdModel, PDModel_DocClose)(doc);
}
