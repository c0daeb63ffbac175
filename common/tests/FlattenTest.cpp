/*
 * Runs page and document flattening, simple form pages and raw stream saving on objects built from
 * PDF syntax, and compares the result with that syntax printed back. The fixture makes a two-page
 * document; a test adds annotations to page 0, flattens the page or the whole document, then reads
 * the content streams, the XObject resources and the Annots entry. Content is compared as stored,
 * so number formatting and spaces are part of what is expected. After each test the core's counts
 * of live pages, page contents and open streams must be back at zero, which catches a missed
 * release even when the output is right.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Cos/CQzCosArray.h"
#include "Cos/CQzCosDict.h"
#include "CosSyntax.h"
#include "Files/CQzFilePath.h"
#include "LibraryCore.h"
#include "ScratchFolder.h"
#include "Utilities/CQzUtils.h"
#include "tables/ASExtraTable.h"
#include "tables/COSTable.h"

namespace {

class FlattenTest : public testing::Test {
protected:
    // Page 0 starts with an empty resource dictionary, so whatever a test later finds in it was
    // put there by flattening.
    void SetUp() override { cos.Put(pages[0], "Resources", cos.Parse("<< >>")); }
    void TearDown() override
    {
        EXPECT_EQ(core.LivePages(), 0);
        EXPECT_EQ(core.LivePageContents(), 0);
        EXPECT_EQ(core.OpenStreams(), 0);
    }
    CosDoc Cos() const { return cos.Doc(); }
    CosObj Page(int index = 0) const { return pages[index]; }
    static std::string Ref(CosObj obj) { return CosSyntax::Ref(obj); }
    // The drawing inside is never looked at; the tests vary only the dictionary, whose box and
    // matrix decide the placement.
    CosObj Form(const char* dict) { return cos.Stream(dict, "0 0 m"); }
    // An annotation on page 0 with flags, rectangle and appearance entry.
    CosObj AddAnnot(int flags, const char* rect, const std::string& appearance, const char* extra = "")
    {
        // An empty appearance leaves out the AP key altogether instead of writing an empty one.
        // The extra text goes in as further entries, such as "/AS /On" to select a state.
        const std::string text = "<< /Subtype /Square /F " + std::to_string(flags) + " /Rect " + rect +
                                 (appearance.empty() ? "" : " /AP " + appearance) + " " + extra + " >>";
        const CosObj annot = cos.Indirect(text);
        CQzCosDict page(Cos(), Page());
        // The array is made with the first annotation, so a test that adds none leaves this
        // helper's Annots entry out of the page. The annotations are indirect objects, which is
        // why Annots prints as a list of references.
        if (!page.HasKey(QzAtom("Annots"))) page.AddKey(QzAtom("Annots"), cos.Parse("[]"));
        CQzCosArray annots(Cos(), page.GetKeyCosObj(QzAtom("Annots"), true));
        annots.Put(annots.GetLength(), annot);
        return annot;
    }
    std::vector<std::string> ContentTexts() const
    {
        std::vector<std::string> texts;
        CQzCosArray contents(Cos(), cos.Get(Page(), "Contents"));
        // A single stream comes back as a list of one. Otherwise each array element is one string,
        // so a test can check how the content was split as well as what it says.
        if (contents.GetType() == kQzCosStream) return {cos.StoredBytes(contents.GetCosObj())};
        for (int i = 0; i < contents.GetLength(); ++i) texts.push_back(cos.StoredBytes(contents.GetCosObjByIndex(i)));
        return texts;
    }
    std::string Annots() const { return cos.Print(cos.Get(Page(), "Annots")); }
    // The page is released whether flattening succeeds or not; without that the live page count in
    // TearDown would fail the test.
    bool Flatten(int mode)
    {
        PDPage page = VX_ENTRY(gPDModelHFT, PDModel_DocAcquirePage)(doc, 0);
        const bool flattened = CQzUtils::PDPageFlatten(page, mode);
        VX_ENTRY(gPDModelHFT, PDModel_PageRelease)(page);
        return flattened;
    }

    // The order of these members matters: each initializer uses the ones above it, and C++ runs
    // them in order of declaration. The document needs the core, and the pages and the syntax
    // helper need the document.
    LibraryCore core;
    PDDoc doc = core.NewDoc();
    const CosObj pages[2] = {core.NewPage(doc), core.NewPage(doc)};
    CosSyntax cos{VX_ENTRY(gPDModelHFT, PDModel_DocGetCosDoc)(doc)};
};

// Six annotations give three drawings. The hidden one, the one with several states but none
// selected, and the one without an appearance draw nothing, yet all six leave the Annots array.
TEST_F(FlattenTest, AppearancesArePlacedByBoxAndMatrixAndHiddenOnesAreLeftOut)
{
    cos.Put(Page(), "Contents", cos.Stream("<< >>", "old"));
    const CosObj offset = Form("<< /BBox [10 10 60 30] >>");
    // The matrix maps (x, y) to (-y, x), so the 20 by 10 box covers -10 to 0 across and 0 to 20
    // up. The rectangle [10 20 0 0] has its corners swapped and means 0 to 10 by 0 to 20, so the
    // expected shift is (10, 0).
    const CosObj turned = Form("<< /BBox [0 0 20 10] /Matrix [0 1 -1 0 0 0] >>");
    const CosObj on = Form("<< /BBox [0 0 10 10] >>");
    const CosObj hidden = Form("<< /BBox [0 0 10 10] >>");
    AddAnnot(4, "[100 200 150 220]", "<< /N " + Ref(offset) + " >>");
    AddAnnot(6, "[0 0 10 10]", "<< /N " + Ref(hidden) + " >>");  // hidden, printing
    AddAnnot(0, "[10 20 0 0]", "<< /N " + Ref(turned) + " >>");
    AddAnnot(4, "[5 5 15 15]", "<< /N << /Off " + Ref(hidden) + " /On " + Ref(on) + " >> >>", "/AS /On");
    AddAnnot(4, "[5 5 15 15]", "<< /N << /On " + Ref(on) + " >> >>");  // states without a state
    AddAnnot(4, "[5 5 15 15]", "");

    EXPECT_TRUE(Flatten(kQzFlattenAll));

    // The old content is enclosed in q and Q, so graphics state it leaves changed cannot move or
    // recolour the drawings appended after it. The first shift is the rectangle's corner less the
    // box's: 100 - 10 = 90 and 200 - 10 = 190.
    const std::vector<std::string> expected = {
        "q ", "old", "Q ",
        " q 1.0000 0.000000 0.000000 1.0000 90.000000 190.000000 cm /VxF0 Do Q ",
        " q 1.0000 0.000000 0.000000 1.0000 10.000000 0.000000 cm /VxF1 Do Q ",
        " q 1.0000 0.000000 0.000000 1.0000 5.000000 5.000000 cm /VxF2 Do Q "};
    EXPECT_EQ(ContentTexts(), expected);
    // Only drawn forms use up a number, so the names run on without gaps past the skipped
    // annotations.
    EXPECT_EQ(cos.Print(cos.Get(cos.Get(Page(), "Resources"), "XObject")),
              "<< /VxF0 " + Ref(offset) + " /VxF1 " + Ref(turned) + " /VxF2 " + Ref(on) + " >>");
    EXPECT_EQ(Annots(), "[]");
    EXPECT_EQ(core.ContentsNotifications(), 2);
}

// Flag 4 is drawn and removed. Flags 0 and 32 lack the print bit and stay, in their old order,
// while flag 2 is hidden and is removed without a drawing.
TEST_F(FlattenTest, PrintingModeKeepsVisibleNonPrintingAnnotationsInPlace)
{
    const CosObj form = Form("<< /BBox [0 0 10 10] >>");
    AddAnnot(4, "[0 0 10 10]", "<< /N " + Ref(form) + " >>");
    const CosObj screenOnly = AddAnnot(0, "[0 0 10 10]", "<< /N " + Ref(form) + " >>");
    AddAnnot(2, "[0 0 10 10]", "<< /N " + Ref(form) + " >>");
    const CosObj second = AddAnnot(32, "[0 0 10 10]", "<< /N " + Ref(form) + " >>");
    EXPECT_TRUE(Flatten(kQzFlattenPrinting));
    EXPECT_EQ(ContentTexts().size(), 3u);  // q, Q and one drawing
    EXPECT_EQ(Annots(), "[" + Ref(screenOnly) + " " + Ref(second) + "]");
}

// In this mode an annotation that does not print is removed instead of kept. Neither of the two is
// drawn, so there is no reason to touch the page's content.
TEST_F(FlattenTest, SkippedAnnotationsAreRemovedWithoutWrapping)
{
    const CosObj original = cos.Stream("<< >>", "old");
    cos.Put(Page(), "Contents", original);
    AddAnnot(0, "[0 0 10 10]", "");
    AddAnnot(6, "[0 0 10 10]", "");
    EXPECT_TRUE(Flatten(kQzFlattenPrintingOnly));
    // Comparing object ids shows that the entry still refers to the very same stream, not to a
    // copy or to an array around it.
    EXPECT_EQ(cos.Get(Page(), "Contents").id, original.id);
    EXPECT_EQ(Annots(), "[]");
}

// The whole page dictionary is compared before and after, so even an added empty entry would fail,
// and no content change may be announced.
TEST_F(FlattenTest, PageWithoutAnnotationsIsUntouched)
{
    const CosObj original = cos.Stream("<< >>", "old");
    cos.Put(Page(), "Contents", original);
    const std::string before = cos.Print(Page());
    EXPECT_TRUE(Flatten(kQzFlattenAll));
    EXPECT_EQ(cos.Print(Page()), before);
    EXPECT_EQ(core.ContentsNotifications(), 0);
}

// The handler is a plain function with no context argument, so its form reaches it through this
// global, which the test has to set before flattening.
CosObj gHandlerForm;
// The rectangle is left, top, right, bottom: a 20 by 20 square at (20, 20). The form is returned
// only when the print appearance is asked for; any other request gets a null object.
CosObj HandlerAppearance(PDAnnotHandler, PDAnnot, ASDoubleRect* rect, ASBool forPrint)
{
    *rect = ASDoubleRect{20, 40, 40, 20};
    return forPrint ? gHandlerForm : CosObj{};
}

// The annotation has no AP of its own, so the drawing can only come from the handler. The
// handler's 20 by 20 rectangle also replaces the annotation's [0 0 1 1]: a 10 by 10 box needs
// scale 2 and a shift of (20, 20).
TEST_F(FlattenTest, HandlerSuppliesTheAppearanceAndTextEditingEnds)
{
    gHandlerForm = Form("<< /BBox [0 0 10 10] >>");
    PDAnnotHandlerRec handler;
    handler.getAppearance = &HandlerAppearance;
    core.SetAnnotHandler("Square", &handler);
    // A text edit is set up as active in the front document; flattening has to end it, which shows
    // below as one cleared selection.
    core.SetFrontDoc(reinterpret_cast<AVDoc>(this), doc, "TextFieldForms_TextEdit");
    AddAnnot(4, "[0 0 1 1]", "");
    EXPECT_TRUE(Flatten(kQzFlattenAll));
    EXPECT_EQ(ContentTexts().back(), " q 2.0000 0.000000 0.000000 2.0000 20.000000 20.000000 cm /VxF0 Do Q ");
    EXPECT_EQ(core.ClearedSelections(), 1);
}

// Records the progress callbacks in the order they arrive. The callbacks are static to fit plain
// function pointers and find their log through the data pointer, so the log must outlive the
// flattening call.
struct MonitorLog {
    std::vector<std::string> calls;
    static MonitorLog& Of(void* data) { return *static_cast<MonitorLog*>(data); }
    static void Begin(void* data) { Of(data).calls.push_back("begin"); }
    static void End(void* data) { Of(data).calls.push_back("end"); }
    static void Duration(ASInt32 n, void* data) { Of(data).calls.push_back("duration " + std::to_string(n)); }
    static void Value(ASInt32 n, void* data) { Of(data).calls.push_back("value " + std::to_string(n)); }
    static void Text(ASText text, void* data)
    {
        // Each wide character is narrowed to one char, which keeps ASCII text such as the progress
        // message intact but would mangle other characters.
        const std::wstring wide = VX_ENTRY(gASExtraHFT, ASExtra_TextGetUnicode)(text);
        Of(data).calls.push_back("text " + std::string(wide.begin(), wide.end()));
    }
};

ProgressMonitorProcs Monitor()
{
    ProgressMonitorProcs procs;
    procs.beginOperation = &MonitorLog::Begin;
    procs.endOperation = &MonitorLog::End;
    procs.setDuration = &MonitorLog::Duration;
    procs.setCurrValue = &MonitorLog::Value;
    procs.setText = &MonitorLog::Text;
    return procs;
}

// The duration is the page count, 2. The value starts at 0 and rises after each page, with the
// text following it; begin and end enclose everything.
TEST_F(FlattenTest, DocumentFlatteningReportsProgressAndDropsTheForm)
{
    const CosObj root = VX_ENTRY(gCOSHFT, COS_DocGetRoot)(Cos());
    cos.Put(root, "AcroForm", cos.Parse("<< /Fields [] >>"));
    AddAnnot(4, "[0 0 10 10]", "");
    ProgressMonitorProcs procs = Monitor();
    MonitorLog log;
    EXPECT_TRUE(CQzUtils::PDDocFlatten(doc, &procs, &log));
    const std::vector<std::string> expected = {"begin", "duration 2", "value 0", "value 1", "text Flattening pages...",
                                               "value 2", "text Flattening pages...", "end"};
    EXPECT_EQ(log.calls, expected);
    // An id of 0 is how a missing entry reads here.
    EXPECT_EQ(cos.Get(root, "AcroForm").id, 0u);
    EXPECT_EQ(Annots(), "[]");
    EXPECT_EQ(core.LiveTexts(), 0);
    // A second run, now without a monitor and with nothing left to flatten, must still succeed.
    EXPECT_TRUE(CQzUtils::PDDocFlatten(doc, nullptr, nullptr));
}

TEST_F(FlattenTest, FailedDocumentFlatteningStillEndsTheMonitor)
{
    // A number where an annotation dictionary belongs makes the page fail, and the failure has to
    // reach the caller as false while the monitor is still ended.
    cos.Put(Page(), "Annots", cos.Parse("[7]"));
    ProgressMonitorProcs procs = Monitor();
    MonitorLog log;
    EXPECT_FALSE(CQzUtils::PDDocFlatten(doc, &procs, &log));
    EXPECT_EQ(log.calls.back(), "end");
}

// The new page measures 110 - 10 = 100 by 70 - 20 = 50 and starts at the origin; neither the box's
// corner nor the matrix's shift of 5 shows in it. The old content is replaced, not wrapped.
TEST_F(FlattenTest, SimpleFormPageTakesTheFormSize)
{
    const CosObj form = Form("<< /BBox [10 20 110 70] /Matrix [1 0 0 1 5 5] >>");
    cos.Put(Page(1), "Contents", cos.Stream("<< >>", "old"));
    PDPage page = VX_ENTRY(gPDModelHFT, PDModel_DocAcquirePage)(doc, 1);
    EXPECT_TRUE(CQzUtils::PDPagePutSimpleForm(page, form, QzAtom("Frm")));
    VX_ENTRY(gPDModelHFT, PDModel_PageRelease)(page);
    EXPECT_EQ(cos.StoredBytes(cos.Get(Page(1), "Contents")), "q /Frm Do Q ");
    EXPECT_EQ(cos.Print(cos.Get(Page(1), "MediaBox")), "[0 0 100 50]");
    EXPECT_EQ(cos.Print(cos.Get(Page(1), "CropBox")), "[0 0 100 50]");
    EXPECT_EQ(cos.Print(cos.Get(Page(1), "Resources")), "<< /XObject << /Frm " + Ref(form) + " >> >>");

    ASDoubleRect box;
    EXPECT_TRUE(CQzUtils::GetFormBBox(Form("<< /BBox [0 0 4 2] >>"), &box));
    EXPECT_EQ(box.right, 4);
    EXPECT_EQ(box.top, 2);
    // The same dictionary without a stream is not a form, so no box is given for it.
    EXPECT_FALSE(CQzUtils::GetFormBBox(cos.Parse("<< /BBox [0 0 4 2] >>"), &box));
}

// The bytes are no real JPEG, so they can only come out right if they are copied without decoding.
// The "end" after 7000 equal bytes shows that the tail arrives too.
TEST_F(FlattenTest, StreamDataIsSavedAsStored)
{
    ScratchFolder folder;
    const std::string bytes(7000, 'x');
    const CosObj stream = cos.Stream("<< /Filter /DCTDecode >>", bytes + "end");
    EXPECT_TRUE(CQzUtils::SaveCosStreamAsFile(stream, CQzFilePath(folder.Wide("image.jpg").c_str()), 1));
    EXPECT_EQ(folder.Read("image.jpg"), bytes + "end");
    // The folder itself is given as the target, and a directory cannot be written as a file.
    EXPECT_FALSE(CQzUtils::SaveCosStreamAsFile(stream, CQzFilePath(folder.Wide().c_str()), 1));
    EXPECT_FALSE(CQzUtils::SaveCosStreamAsFile(cos.Parse("<< >>"),
                                               CQzFilePath(folder.Wide("other.jpg").c_str()), 1));
    // A source that is not a stream has to be refused before the target file is created.
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "other.jpg"));
}

}  // namespace
