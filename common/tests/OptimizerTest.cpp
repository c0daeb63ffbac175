// The optimisers over the real core: pages are deleted, the optimiser runs, the document is saved
// and opened again, and what leads nowhere is gone while everything else is kept.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LibraryCore.h"
#include "ObjectPdf.h"
#include "ScratchFolder.h"
#include "Optimizers/CQzOptimizer.h"
#include "Utilities/QzHostEntries.h"
#include "tables/COSTable.h"
#include "tables/PDModelTable.h"

namespace {

// Page 2 (object 4) is the one deleted.
const std::vector<std::string> kTagged = {
    /* 1 */ "<< /Type /Catalog /Pages 2 0 R /Outlines 6 0 R /Names << /Dests 20 0 R >> /StructTreeRoot 30 0 R >>",
    /* 2 */ "<< /Type /Pages /Kids [3 0 R 4 0 R 5 0 R] /Count 3 >>",
    /* 3 */ "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 200] /StructParents 0 /Annots [40 0 R] >>",
    /* 4 */ "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 200] /StructParents 1 >>",
    /* 5 */ "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 200] >>",
    /* 6 */ "<< /Type /Outlines /First 7 0 R /Last 16 0 R /Count 10 >>",
    /* 7 */ "<< /Title (valid) /Parent 6 0 R /Next 8 0 R /Dest [3 0 R /Fit] >>",
    /* 8 */ "<< /Title (gone) /Parent 6 0 R /Prev 7 0 R /Next 11 0 R /First 9 0 R /Last 10 0 R /Count 2 "
            "/A << /S /GoTo /D [4 0 R /Fit] >> >>",
    /* 9 */ "<< /Title (kept child) /Parent 8 0 R /Next 10 0 R /Dest [5 0 R /Fit] >>",
    /* 10 */ "<< /Title (gone child) /Parent 8 0 R /Prev 9 0 R /Dest [4 0 R /XYZ 0 0 0] >>",
    /* 11 */ "<< /Title (other file) /Parent 6 0 R /Prev 8 0 R /Next 12 0 R "
             "/A << /S /GoToR /F (other.pdf) /D [0 /Fit] >> >>",
    /* 12 */ "<< /Title (web) /Parent 6 0 R /Prev 11 0 R /Next 13 0 R /A << /S /URI /URI (https://example.com/) >> >>",
    /* 13 */ "<< /Title (dead name) /Parent 6 0 R /Prev 12 0 R /Next 14 0 R /Dest (dead) >>",
    /* 14 */ "<< /Title (dead name again) /Parent 6 0 R /Prev 13 0 R /Next 15 0 R /A << /S /GoTo /D /dead >> >>",
    /* 15 */ "<< /Title (live name) /Parent 6 0 R /Prev 14 0 R /Next 16 0 R /Dest (live) >>",
    /* 16 */ "<< /Title (unknown name) /Parent 6 0 R /Prev 15 0 R /Dest (nowhere) >>",
    /* 17 */ "null", /* 18 */ "null", /* 19 */ "null",
    /* 20 */ "<< /Kids [21 0 R] >>",
    /* 21 */ "<< /Limits [(dead) (shared)] /Names [(dead) [4 0 R /Fit] (live) [5 0 R /Fit] (shared) 22 0 R] >>",
    /* 22 */ "[4 0 R /Fit]",
    /* 23-29 */ "null", "null", "null", "null", "null", "null", "null",
    /* 30 */ "<< /Type /StructTreeRoot /K [31 0 R 32 0 R 33 0 R 34 0 R] /ParentTree 35 0 R /IDTree 36 0 R >>",
    /* 31 */ "<< /Type /StructElem /S /P /P 30 0 R /Pg 3 0 R /K [0 1] >>",
    /* 32 */ "<< /Type /StructElem /S /Sect /P 30 0 R /K [37 0 R 38 0 R] >>",
    /* 33 */ "<< /Type /StructElem /S /P /P 30 0 R /Pg 3 0 R /K [<< /Type /MCR /Pg 4 0 R /MCID 5 >> 2 3] >>",
    /* 34 */ "<< /Type /StructElem /S /Figure /P 30 0 R /Pg 3 0 R "
             "/K [<< /Type /OBJR /Obj 40 0 R >> << /Type /MCR /MCID 4 >>] >>",
    /* 35 */ "<< /Nums [0 [31 0 R 31 0 R 33 0 R 33 0 R 34 0 R] 1 [37 0 R] 2 34 0 R] >>",
    /* 36 */ "<< /Names [(p2) 37 0 R] >>",
    /* 37 */ "<< /Type /StructElem /S /P /P 32 0 R /Pg 4 0 R /K [0] /ID (p2) >>",
    /* 38 */ "<< /Type /StructElem /S /Span /P 32 0 R /Pg 4 0 R /K [39 0 R] >>",
    /* 39 */ "<< /Type /MCR /Pg 5 0 R /MCID 0 >>",
    /* 40 */ "<< /Type /Annot /Subtype /Link /Rect [0 0 10 10] /Dest 22 0 R /StructParent 2 >>",
};

Atom AtomOf(const char* name) { return LibraryCore::AtomOf(name); }
CosObj Get(CosObj dict, const char* key) { return VX_ENTRY(gCOSHFT, COS_DictGet)(dict, AtomOf(key)); }
bool Has(CosObj dict, const char* key) { return VX_ENTRY(gCOSHFT, COS_DictKnown)(dict, AtomOf(key)); }
CosObj At(CosObj array, int index) { return VX_ENTRY(gCOSHFT, COS_ArrayGet)(array, index); }
int Length(CosObj array) { return VX_ENTRY(gCOSHFT, COS_ArrayLength)(array); }
int TypeOf(CosObj obj) { return VX_ENTRY(gCOSHFT, COS_ObjGetType)(obj); }
int Int(CosObj obj) { return VX_ENTRY(gCOSHFT, COS_IntegerValue)(obj); }
std::string Text(CosObj string)
{
    ASInt32 length = 0;
    const char* bytes = VX_ENTRY(gCOSHFT, COS_StringValue)(string, &length);
    return std::string(bytes ? bytes : "", bytes ? size_t(length) : 0);
}

// The outline as "title" and "title(child child)".
std::vector<std::string> Titles(CosObj parent)
{
    // Siblings are followed through /Next, children through a recursive call on the item. The
    // limit of 50 ends a chain of siblings that loops; the recursion through /First has no limit,
    // so it needs an outline whose children do not lead back up.
    std::vector<std::string> titles;
    for (CosObj item = Get(parent, "First"); TypeOf(item) == 6 && titles.size() < 50; item = Get(item, "Next")) {
        std::string title = Text(Get(item, "Title"));
        if (Has(item, "First")) {
            title += "(";
            for (const std::string& child : Titles(item)) title += child + " ";
            // Each child left a space behind it; the last one becomes the closing bracket, so
            // "gone(kept child " ends as "gone(kept child)".
            title.back() = ')';
        }
        titles.push_back(title);
    }
    return titles;
}

// The progress monitor of the host's front document, recording what it was told.
std::vector<int> gDurations;
// A lambda becomes a plain function pointer only if it captures nothing, so what the monitor's
// functions record lives at file scope and SetUp clears it for each test.
int gBegun = 0, gEnded = 0, gValue = 0;
ProgressMonitorProcs gMonitor;

// Optimised leaves the reopened document in m_doc, so the objects a test reads from the catalog
// can be used until TearDown closes it. The members go after that, in reverse order: the core
// before the folder that holds the files.
class OptimizerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        gDurations.clear();
        gBegun = gEnded = gValue = 0;
        gMonitor.beginOperation = [](void*) { ++gBegun; };
        gMonitor.endOperation = [](void*) { ++gEnded; };
        gMonitor.setDuration = [](ASInt32 n, void*) { gDurations.push_back(n); };
        gMonitor.setCurrValue = [](ASInt32 n, void*) { gValue = n; };
        gMonitor.getCurrValue = [](void*) -> ASInt32 { return gValue; };
        gMonitor.setText = [](ASText, void*) {};
        m_core.SetHostEntry(qzhost::AVAppGetDocProgressMonitor_Internal_Slot,
                            +[](void** data) -> ProgressMonitorProcs* {
                                *data = nullptr;
                                return &gMonitor;
                            });
    }
    void TearDown() override
    {
        if (m_doc) VX_ENTRY(gPDModelHFT, PDModel_DocClose)(m_doc);
    }
    std::string Path(const char* name) const { return m_folder.File(name); }

    // Opens the objects, deletes the pages first to last, optimises, saves and opens the result;
    // gives the result's catalog.
    CosObj Optimised(const std::vector<std::string>& objects, int first, int last)
    {
        EXPECT_TRUE(ObjectPdf::Write(Path("in.pdf"), objects));
        PDDoc doc = LibraryCore::Open(Path("in.pdf"));
        EXPECT_NE(doc, nullptr);
        // Pages count from zero, so 1, 1 deletes the second page, object 4 in kTagged. A negative
        // first skips the deletion, for tests that only run the optimiser.
        if (first >= 0) VX_ENTRY(gPDModelHFT, PDModel_DocDeletePages)(doc, first, last, nullptr, nullptr);
        EXPECT_TRUE(CQzOptimizer(doc).Optimize());
        LibraryCore::SaveAs(doc, Path("out.pdf"));
        VX_ENTRY(gPDModelHFT, PDModel_DocClose)(doc);
        m_doc = LibraryCore::Open(Path("out.pdf"));
        EXPECT_NE(m_doc, nullptr);
        return VX_ENTRY(gCOSHFT, COS_DocGetRoot)(VX_ENTRY(gPDModelHFT, PDModel_DocGetCosDoc)(m_doc));
    }

    ScratchFolder m_folder{"vx-optimizer"};
    LibraryCore m_core;
    PDDoc m_doc = nullptr;
};

// Of the ten bookmarks three go: "gone child" aims at object 4 directly, and the two dead names
// reach it through the (dead) entry of the name tree, one by /Dest and one by a GoTo action.
// "gone" aims there too but stays without its action, because its first child leads to object 5.
// (nowhere) is not in the name tree, so nothing ties it to the deleted page.
TEST_F(OptimizerTest, BookmarksToADeletedPageGoAndLinksIntoOtherFilesWebAndUnknownNamesStay)
{
    const CosObj catalog = Optimised(kTagged, 1, 1);
    EXPECT_EQ(Titles(Get(catalog, "Outlines")),
              (std::vector<std::string>{"valid", "gone(kept child)", "other file", "web", "live name", "unknown name"}));
    const CosObj gone = Get(Get(Get(catalog, "Outlines"), "First"), "Next");
    EXPECT_FALSE(Has(gone, "A"));
    EXPECT_FALSE(Has(gone, "Dest"));
}

// The leaf held three names. (dead) and (shared) lead to object 4, the second through object 22,
// so only (live) is left: a name and its destination, two array elements. The link on the first
// page also has object 22 as its /Dest, so that array must outlive its entry in the tree.
TEST_F(OptimizerTest, NamedDestinationsOfTheDeletedPageLeaveTheTreeButWhatStillRefersToThemResolves)
{
    const CosObj catalog = Optimised(kTagged, 1, 1);
    const CosObj leaf = At(Get(Get(Get(catalog, "Names"), "Dests"), "Kids"), 0);
    ASSERT_EQ(Length(Get(leaf, "Names")), 2);
    EXPECT_EQ(Text(At(Get(leaf, "Names"), 0)), "live");
    PDPage first = VX_ENTRY(gPDModelHFT, PDModel_DocAcquirePage)(m_doc, 0);
    const CosObj link = At(Get(VX_ENTRY(gPDModelHFT, PDModel_PageGetCosObj)(first), "Annots"), 0);
    VX_ENTRY(gPDModelHFT, PDModel_PageRelease)(first);
    EXPECT_EQ(TypeOf(Get(link, "Dest")), 7);
}

// Content belongs to the page in its own /Pg or, without one, to that of the element around it. So
// an element that names the deleted page can stay for a kid on another page, and an element on a
// kept page can lose a single kid.
TEST_F(OptimizerTest, StructureKidsAndParentTreeEntriesOfTheDeletedPageGoAndValidOnesStay)
{
    const CosObj catalog = Optimised(kTagged, 1, 1);
    const CosObj root = Get(catalog, "StructTreeRoot");
    const CosObj kids = Get(root, "K");
    ASSERT_EQ(Length(kids), 4);
    const CosObj p1 = At(kids, 0), sect = At(kids, 1), p3 = At(kids, 2), figure = At(kids, 3);
    EXPECT_EQ(Length(Get(p1, "K")), 2);

    // The section had objects 37 and 38. Object 37 has nothing but content on the deleted page and
    // goes; the kid of the span, 38, names object 5 as its page, so the span stays and loses just
    // its own /Pg.
    ASSERT_EQ(Length(Get(sect, "K")), 1);
    const CosObj span = At(Get(sect, "K"), 0);
    EXPECT_EQ(VX_ENTRY(gCOSHFT, COS_NameValue)(Get(span, "S")), AtomOf("Span"));
    EXPECT_FALSE(Has(span, "Pg"));
    EXPECT_EQ(Length(Get(span, "K")), 1);

    // The first of three kids names the deleted page and goes. The bare numbers 2 and 3 depend on
    // the element's /Pg, object 3, so they stay in their order and /Pg stays with them.
    const CosObj p3Kids = Get(p3, "K");
    ASSERT_EQ(Length(p3Kids), 2);
    EXPECT_EQ(Int(At(p3Kids, 0)), 2);
    EXPECT_EQ(Int(At(p3Kids, 1)), 3);
    EXPECT_TRUE(Has(p3, "Pg"));
    // One kid refers to the link on the first page, the other has no /Pg and takes the figure's,
    // so both are still valid.
    EXPECT_EQ(Length(Get(figure, "K")), 2);

    // The number tree held the keys 0, 1 and 2. Key 1 listed just object 37 and goes with its
    // value. The others must keep their numbers, since the first page's /StructParents and the
    // link's /StructParent look them up.
    const CosObj nums = Get(Get(root, "ParentTree"), "Nums");
    ASSERT_EQ(Length(nums), 4);
    EXPECT_EQ(Int(At(nums, 0)), 0);
    EXPECT_EQ(Int(At(nums, 2)), 2);
    EXPECT_EQ(Length(Get(Get(root, "IDTree"), "Names")), 0);
}

// The durations are recorded in the order they were set, so the test also holds the passes to that
// order; the two counts show that each operation begun was ended.
TEST_F(OptimizerTest, EachPassReportsItsProgress)
{
    Optimised(kTagged, 1, 1);
    EXPECT_EQ(gDurations, (std::vector<int>{9, 1, 5}));
    EXPECT_EQ(gBegun, 3);
    EXPECT_EQ(gEnded, 3);
}

// The outline has no /First and the catalog has neither names nor a structure tree, so no
// operation may begin, and the empty outline dictionary must stay.
TEST_F(OptimizerTest, ADocumentWithoutNavigationOrStructureIsLeftAloneWithoutProgress)
{
    const CosObj catalog = Optimised({"<< /Type /Catalog /Pages 2 0 R /Outlines 4 0 R >>",
                                      "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
                                      "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 200] >>",
                                      "<< /Type /Outlines >>"},
                                     -1, -1);
    EXPECT_EQ(gBegun, 0);
    EXPECT_TRUE(Has(catalog, "Outlines"));
    EXPECT_FALSE(Has(catalog, "StructTreeRoot"));
}

TEST_F(OptimizerTest, AStructureTreeRootThatIsNoDictionaryIsRemoved)
{
    const CosObj catalog = Optimised({"<< /Type /Catalog /Pages 2 0 R /StructTreeRoot [1 2] >>",
                                      "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
                                      "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 200] >>"},
                                     -1, -1);
    EXPECT_FALSE(Has(catalog, "StructTreeRoot"));
}

// The bookmarks follow each other in a circle and the first has the outline root as its child;
// object 8 lists itself and object 9, which lists 8 again. The main check is that Optimize returns
// at all. Titles is not called, as it would follow /First round without end.
TEST_F(OptimizerTest, LoopingOutlinesAndStructuresEnd)
{
    const CosObj catalog = Optimised(
        {"<< /Type /Catalog /Pages 2 0 R /Outlines 4 0 R /StructTreeRoot 7 0 R >>",
         "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
         "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 200] >>",
         "<< /Type /Outlines /First 5 0 R /Last 6 0 R >>",
         "<< /Title (one) /Parent 4 0 R /Next 6 0 R /First 4 0 R /Dest [3 0 R /Fit] >>",
         "<< /Title (two) /Parent 4 0 R /Next 5 0 R /Dest [3 0 R /Fit] >>",
         "<< /Type /StructTreeRoot /K [8 0 R] >>",
         "<< /Type /StructElem /S /Div /P 8 0 R /K [8 0 R 9 0 R 0] >>",
         "<< /Type /StructElem /S /P /P 9 0 R /K [8 0 R] >>"},
        -1, -1);
    EXPECT_TRUE(Has(catalog, "Outlines"));
    EXPECT_TRUE(Has(catalog, "StructTreeRoot"));
}

}  // namespace
