#include <gtest/gtest.h>

#include "Cos/CQzCosArray.h"
#include "FakeCore.h"
#include "FakeCos.h"
#include "Pdf/CQzContent.h"
#include "Pdf/CQzCosStream.h"
#include "Utilities/CQzError.h"

namespace {

class ContentTest : public testing::Test {
protected:
    void SetUp() override
    {
        fake::InstallCore();
        QzErrorLog().Clear();
    }
    void TearDown() override
    {
        EXPECT_EQ(fake::LivePages(), 0);
        EXPECT_EQ(fake::LivePageContents(), 0);
        EXPECT_EQ(fake::OpenStreams(), 0);
        fake::DeleteDoc(doc);
    }
    CosObj Page() const { return fake::PageDict(doc, 0); }
    CosDoc Cos() const { return doc->cosDoc; }
    PDDoc doc = fake::NewDoc({"<< /Type /Page /Resources << >> >>"});
};

TEST_F(ContentTest, SingleStreamBecomesAnArrayOnce)
{
    const CosObj old = fake::NewStream(Cos(), "<< >>", "old");
    fake::Put(Page(), "Contents", old);
    {
        CQzContent writer(doc, 0);
        EXPECT_TRUE(writer.AddCosContentString("q ", 0));
        EXPECT_TRUE(writer.AddCosContentString("Q ", kQzContentEnd));
        EXPECT_TRUE(writer.AddCosContentString("", 0));
    }
    CQzCosArray contents(Cos(), fake::Get(Page(), "Contents"));
    ASSERT_EQ(contents.GetType(), kQzCosArray);
    ASSERT_EQ(contents.GetLength(), 3);
    EXPECT_EQ(fake::StreamBytes(contents.GetCosObjByIndex(0)), "q ");
    EXPECT_EQ(contents.GetCosObjByIndex(1).id, old.id);
    EXPECT_EQ(fake::StreamBytes(contents.GetCosObjByIndex(2)), "Q ");
    EXPECT_TRUE(fake::StreamWasEncoded(contents.GetCosObjByIndex(0)));
    EXPECT_EQ(fake::Print(CQzCosStream(Cos(), contents.GetCosObjByIndex(2)).GetDict()->GetCosObj()), "<< /Length 2 >>");
    EXPECT_EQ(fake::ContentsNotifications(), 1);
}

TEST_F(ContentTest, SharedContentArrayIsNotChanged)
{
    const CosObj shared = fake::Indirect(Cos(), "[]");
    fake::Put(Page(), "Contents", shared);
    CQzContent writer(doc, 0);
    EXPECT_TRUE(writer.AddCosContentString("a", kQzContentEnd));
    EXPECT_EQ(fake::Print(shared), "[]");
    EXPECT_EQ(CQzCosArray(Cos(), fake::Get(Page(), "Contents")).GetLength(), 1);
}

TEST_F(ContentTest, PageWithoutResourcesGetsAnIndirectDictionary)
{
    fake::DeleteDoc(doc);
    doc = fake::NewDoc({"<< /Type /Page >>"});
    fake::Put(Page(), "Parent", fake::Indirect(Cos(), "<< /Type /Pages >>"));
    CQzContent writer(doc, 0);
    EXPECT_TRUE(writer.AddCosContentString("BT ET", kQzContentEnd));
    const CosObj resources = fake::Get(Page(), "Resources");
    EXPECT_EQ(fake::Print(resources), "<< >>");
    EXPECT_TRUE(CQzCosObj(Cos(), resources).IsIndirect());
    EXPECT_EQ(fake::StreamBytes(fake::Get(Page(), "Contents")), "BT ET");
}

TEST_F(ContentTest, ResourceNamesSkipNamesInUseIncludingInheritedOnes)
{
    fake::DeleteDoc(doc);
    doc = fake::NewDoc({"<< /Type /Page >>"});
    CQzContent writer(doc, 0);
    EXPECT_EQ(writer.MakeResourceName("VxF", "XObject"), "VxF0");
    fake::Put(Page(), "Parent",
              fake::Indirect(Cos(), "<< /Resources << /XObject << /VxF0 1 /VxF1 2 >> /Font << >> >> >>"));
    EXPECT_EQ(writer.MakeResourceName("VxF", "XObject"), "VxF2");
    EXPECT_EQ(writer.MakeResourceName("VxF", "Font"), "VxF0");
}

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
    CQzContent writer(doc, 0);
    for (const auto& c : cases) {
        const CosObj form = fake::NewStream(Cos(), c.form, "0 0 m");
        ASSERT_TRUE(writer.AddCosForm(form, c.rect)) << c.placement;
        CQzCosArray contents(Cos(), fake::Get(Page(), "Contents"));
        const CosObj last = contents.GetType() == kQzCosArray ? contents.GetCosObjByIndex(contents.GetLength() - 1)
                                                               : contents.GetCosObj();
        EXPECT_EQ(fake::StreamBytes(last), c.placement) << c.form;
    }
}

TEST_F(ContentTest, FormBoxIsPutInOrderAndTyped)
{
    const CosObj form = fake::NewStream(Cos(), "<< /BBox [100 50 0 0] >>", "");
    CQzContent writer(doc, 0);
    ASSERT_TRUE(writer.AddCosForm(form, {0, 50, 100, 0}));
    EXPECT_EQ(fake::Print(CQzCosStream(Cos(), form).GetDict()->GetCosObj()),
              "<< /BBox [0 0 100 50] /Type /XObject /Subtype /Form >>");
}

TEST_F(ContentTest, WritingNeedsThePageButNotItsContentModel)
{
    gPageContentHFT = HFTCell();
    CQzContent writer(doc, 0);
    EXPECT_TRUE(writer.HasDoc());
    EXPECT_TRUE(writer.AddCosContentString("q", 0));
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
        EXPECT_FALSE(writer.AddCosForm(fake::NewStream(Cos(), "<< >>", ""), {0, 10, 10, 0}));  // no box
        EXPECT_EQ(fake::Get(Page(), "Contents").id, 0u);
    }
    CQzContent without(nullptr, 0);
    EXPECT_FALSE(without.AddCosContentString("q", 0));
    EXPECT_FALSE(without.AddCosForm(fake::NewStream(Cos(), "<< /BBox [0 0 1 1] >>", ""), {0, 1, 1, 0}));
}

}  // namespace
