/*
 * Checks how content streams and form XObjects are added to a page. Each test builds a small page
 * in the in-process core, writes through a CQzContent and then reads the page dictionary back as
 * PDF syntax or stored bytes. The cases cover the change from a single stream to an array, the
 * choice of resource names, the placement matrix, and refusals. TearDown then checks that no page,
 * page content or stream is still open.
 */
#include <gtest/gtest.h>

#include "Cos/CQzCosArray.h"
#include "CosSyntax.h"
#include "LibraryCore.h"
#include "Pdf/CQzContent.h"
#include "Pdf/CQzCosStream.h"
#include "Utilities/CQzError.h"
#include "tables/COSTable.h"
#include "tables/PDModelTable.h"

namespace {

class ContentTest : public testing::Test {
protected:
    void SetUp() override
    {
        QzErrorLog().Clear();
        // Gives the page its own empty resources; tests about missing or inherited ones remove the
        // entry first.
        cos.Put(page, "Resources", cos.Parse("<< >>"));
    }
    // Runs after the test body, when the writers local to it are already destroyed, so a handle
    // that a writer failed to release shows up here.
    void TearDown() override
    {
        EXPECT_EQ(core.LivePages(), 0);
        EXPECT_EQ(core.LivePageContents(), 0);
        EXPECT_EQ(core.OpenStreams(), 0);
    }
    CosObj Page() const { return page; }
    CosDoc Cos() const { return cos.Doc(); }

    LibraryCore core;
    PDDoc doc = core.NewDoc();
    CosObj page = core.NewPage(doc);
    CosSyntax cos{VX_ENTRY(gPDModelHFT, PDModel_DocGetCosDoc)(doc)};
};

// "q " goes in front of the old stream and "Q " behind it, which makes three entries. The empty
// string succeeds without adding a stream.
TEST_F(ContentTest, SingleStreamBecomesAnArrayOnce)
{
    const CosObj old = cos.Stream("<< >>", "old");
    cos.Put(Page(), "Contents", old);
    {
        CQzContent writer(doc, 0);
        EXPECT_TRUE(writer.AddCosContentString("q ", 0));
        EXPECT_TRUE(writer.AddCosContentString("Q ", kQzContentEnd));
        EXPECT_TRUE(writer.AddCosContentString("", 0));
    }
    CQzCosArray contents(Cos(), cos.Get(Page(), "Contents"));
    ASSERT_EQ(contents.GetType(), kQzCosArray);
    ASSERT_EQ(contents.GetLength(), 3);
    EXPECT_EQ(cos.StoredBytes(contents.GetCosObjByIndex(0)), "q ");
    // The same object id shows that the old stream was moved into the array and not copied.
    EXPECT_EQ(contents.GetCosObjByIndex(1).id, old.id);
    EXPECT_EQ(cos.StoredBytes(contents.GetCosObjByIndex(2)), "Q ");
    EXPECT_TRUE(core.WasEncoded(contents.GetCosObjByIndex(0)));
    EXPECT_EQ(cos.Print(CQzCosStream(Cos(), contents.GetCosObjByIndex(2)).GetDict()->GetCosObj()), "<< /Length 2 >>");
    // Three calls on one writer lead to a single notification.
    EXPECT_EQ(core.ContentsNotifications(), 1);
}

TEST_F(ContentTest, SharedContentArrayIsNotChanged)
{
    // An indirect array could be used by another page as well, so the writer has to give this page
    // an array of its own: the old one stays "[]" while the page's has one entry.
    const CosObj shared = cos.Indirect("[]");
    cos.Put(Page(), "Contents", shared);
    CQzContent writer(doc, 0);
    EXPECT_TRUE(writer.AddCosContentString("a", kQzContentEnd));
    EXPECT_EQ(cos.Print(shared), "[]");
    EXPECT_EQ(CQzCosArray(Cos(), cos.Get(Page(), "Contents")).GetLength(), 1);
}

TEST_F(ContentTest, PageWithoutResourcesGetsAnIndirectDictionary)
{
    VX_ENTRY(gCOSHFT, COS_DictRemove)(Page(), QzAtom("Resources"));
    CQzContent writer(doc, 0);
    EXPECT_TRUE(writer.AddCosContentString("BT ET", kQzContentEnd));
    const CosObj resources = cos.Get(Page(), "Resources");
    EXPECT_EQ(cos.Print(resources), "<< >>");
    EXPECT_TRUE(CQzCosObj(Cos(), resources).IsIndirect());
    // A page that had no contents gets the new stream directly, without an array around it.
    EXPECT_EQ(cos.StoredBytes(cos.Get(Page(), "Contents")), "BT ET");
}

TEST_F(ContentTest, ResourceNamesSkipNamesInUseIncludingInheritedOnes)
{
    VX_ENTRY(gCOSHFT, COS_DictRemove)(Page(), QzAtom("Resources"));
    CQzContent writer(doc, 0);
    // No resources exist anywhere yet, so counting starts at 0.
    EXPECT_EQ(writer.MakeResourceName("VxF", "XObject"), "VxF0");
    // The page has no resources of its own, so these are inherited from its parent. VxF0 and VxF1
    // are taken among the XObjects, which gives VxF2, while the empty Font category starts again
    // at 0.
    cos.Put(cos.Get(Page(), "Parent"), "Resources", cos.Parse("<< /XObject << /VxF0 1 /VxF1 2 >> /Font << >> >>"));
    EXPECT_EQ(writer.MakeResourceName("VxF", "XObject"), "VxF2");
    EXPECT_EQ(writer.MakeResourceName("VxF", "Font"), "VxF0");
}

// The rectangles are given as left, top, right, bottom. In the third case the matrix turns the 50
// by 100 box into x 0 to 100 and y -50 to 0; filling 200 by 100 needs a scale of 2, and the lower
// edge at -100 needs a shift of 100. The last case has a matrix of four numbers, and its expected
// placement is that of a form without one: 10 / 30 = 0.3333.
TEST_F(ContentTest, FormPlacementMapsTheTransformedBoxOntoTheRectangle)
{
    const struct {
        const char* form;
        ASDoubleRect rect;
        const char* placement;
    } cases[] = {
        {"<< /BBox [0 0 100 50] >>", {10, 70, 210, 20},
         " q 2.0000 0.000000 0.000000 1.0000 10.000000 20.000000 cm /VxF0 Do Q "},
        {"<< /BBox [10 20 110 70] >>", {0, 50, 100, 0},
         " q 1.0000 0.000000 0.000000 1.0000 -10.000000 -20.000000 cm /VxF1 Do Q "},
        {"<< /BBox [0 0 50 100] /Matrix [0 -1 1 0 0 0] >>", {0, 100, 200, 0},
         " q 2.0000 0.000000 0.000000 2.0000 0.000000 100.000000 cm /VxF2 Do Q "},
        {"<< /BBox [0 0 50 100] /Matrix [0 1 -1 0 0 0] >>", {0, 100, 200, 0},
         " q 2.0000 0.000000 0.000000 2.0000 200.000000 0.000000 cm /VxF3 Do Q "},
        {"<< /BBox [0 0 10 10] /Matrix [1 0 0 1 5 7] >>", {100, 120, 120, 100},
         " q 2.0000 0.000000 0.000000 2.0000 90.000000 86.000000 cm /VxF4 Do Q "},
        {"<< /BBox [0 0 30 30] /Matrix [1 0 0 1] >>", {0, 10, 10, 0},
         " q 0.3333 0.000000 0.000000 0.3333 0.000000 0.000000 cm /VxF5 Do Q "},
    };
    // One writer serves the whole table, so each form takes the next free name, from VxF0 to VxF5.
    CQzContent writer(doc, 0);
    for (const auto& c : cases) {
        const CosObj form = cos.Stream(c.form, "0 0 m");
        ASSERT_TRUE(writer.AddCosForm(form, c.rect)) << c.placement;
        CQzCosArray contents(Cos(), cos.Get(Page(), "Contents"));
        // After the first form Contents is a lone stream; from the second on it is an array whose
        // last entry is the newest placement.
        const CosObj last = contents.GetType() == kQzCosArray ? contents.GetCosObjByIndex(contents.GetLength() - 1)
                                                               : contents.GetCosObj();
        EXPECT_EQ(cos.StoredBytes(last), c.placement) << c.form;
    }
}

// The corners come in reverse, [100 50 0 0], and must be stored as [0 0 100 50]. Type and Subtype
// are added to the form's own dictionary.
TEST_F(ContentTest, FormBoxIsPutInOrderAndTyped)
{
    const CosObj form = cos.Stream("<< /BBox [100 50 0 0] >>", "");
    CQzContent writer(doc, 0);
    ASSERT_TRUE(writer.AddCosForm(form, {0, 50, 100, 0}));
    EXPECT_EQ(cos.Print(CQzCosStream(Cos(), form).GetDict()->GetCosObj()),
              "<< /BBox [0 0 100 50] /Length 0 /Type /XObject /Subtype /Form >>");
}

TEST_F(ContentTest, WritingNeedsThePageButNotItsContentModel)
{
    // Empties the table of page content functions, so a writer that depended on it could not add
    // the string below.
    gPageContentHFT = HFTCell();
    CQzContent writer(doc, 0);
    EXPECT_TRUE(writer.HasDoc());
    EXPECT_TRUE(writer.AddCosContentString("q", 0));
    // There is no page with index 3, so HasDoc is false even though a document was given.
    CQzContent missingPage(doc, 3);
    EXPECT_FALSE(missingPage.HasDoc());
    EXPECT_FALSE(missingPage.AddCosContentString("q", 0));
}

TEST_F(ContentTest, RefusalsChangeNothing)
{
    {
        CQzContent writer(doc, 0);
        EXPECT_FALSE(writer.AddCosForm(CosObj{}, {0, 10, 10, 0}));
        EXPECT_EQ(QzErrorLog().GetLast()->messageId, 18015);
        EXPECT_FALSE(writer.AddCosForm(cos.Stream("<< >>", ""), {0, 10, 10, 0}));  // no box
        // An id of 0 stands for a missing entry: neither refused form left a Contents on the page.
        EXPECT_EQ(cos.Get(Page(), "Contents").id, 0u);
    }
    // Without a document both calls answer false, even for a form that has a proper box.
    CQzContent without(nullptr, 0);
    EXPECT_FALSE(without.AddCosContentString("q", 0));
    EXPECT_FALSE(without.AddCosForm(cos.Stream("<< /BBox [0 0 1 1] >>", ""), {0, 1, 1, 0}));
}

}  // namespace
