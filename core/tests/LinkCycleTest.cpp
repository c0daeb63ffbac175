// Linked structures of hostile files (outlines, name trees, page trees) are walked once: a loop
// ends the walk instead of running forever, and an insert that fails leaves its target as it was.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "CoreSession.h"
#include "ObjectPdf.h"
#include "VxErrors.h"
#include "tables/COSTable.h"
#include "tables/PDModelTable.h"

namespace {
// Two pages (objects 3 and 4) and an outline (root 5) over items 6, 7 and 8, linked as given.
std::string OutlinePdf(const std::string& name, const std::vector<std::string>& items, const std::string& extra = "")
{
    // These are objects 1 to 5, so the first item passed in becomes object 6. References inside
    // the items have to count from there.
    std::vector<std::string> bodies{
        "<< /Type /Catalog /Pages 2 0 R /Outlines 5 0 R " + extra + ">>",
        "<< /Type /Pages /Kids [3 0 R 4 0 R] /Count 2 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] >>",
        "<< /Type /Outlines /First 6 0 R /Count 3 >>",
    };
    bodies.insert(bodies.end(), items.begin(), items.end());
    std::string path = CoreSession::Folder() + "/" + name;
    ObjectPdf::Write(path, bodies);
    return path;
}

class LinkCycles : public ::testing::Test {
protected:
    // The bookmarks a depth-first walk reaches from the root (the root not counted) and how many
    // of them differ; the walk gives up past `most` items.
    struct Walked {
        int items = 0;
        size_t distinct = 0;
    };
    Walked WalkOutline(PDDoc doc, int most = 1000)
    {
        Walked walked;
        std::set<uint64_t> ids;
        PDBookmark root = VX_ENTRY(session.pdModel, PDModel_DocGetBookmarkRoot)(doc);
        std::vector<PDBookmark> pending{VX_ENTRY(session.pdModel, PDModel_BookmarkGetFirstChild)(root)};
        // The walk itself does not skip items it has seen, so it ends on a loop only if the core
        // breaks the loop. The limit keeps a failing test finite: the count would then be 1000
        // instead of the expected few.
        while (!pending.empty() && walked.items < most) {
            PDBookmark item = pending.back();
            pending.pop_back();
            if (!VX_ENTRY(session.pdModel, PDModel_BookmarkIsValid)(item)) continue;
            ++walked.items;
            ids.insert(item.id);
            // The vector works as a stack: the sibling is pushed first so that the child is taken
            // before it. Missing siblings and children are pushed as well and dropped by the
            // validity check once they are popped.
            pending.push_back(VX_ENTRY(session.pdModel, PDModel_BookmarkGetNext)(item));
            pending.push_back(VX_ENTRY(session.pdModel, PDModel_BookmarkGetFirstChild)(item));
        }
        walked.distinct = ids.size();
        return walked;
    }
    ASInt32 Pages(PDDoc doc) { return VX_ENTRY(session.pdModel, PDModel_DocGetNumPages)(doc); }

    CoreSession session;
};

struct OutlineShape {
    const char* name;
    std::vector<std::string> items;
    // The number of items the walk has to reach; an item that no link leads to is not included.
    int reached;
};

// Items A, B and C are objects 6, 7 and 8. In the first shape 8 leads back to 6, so the walk ends
// after three. In the second, 6 is its own child and nothing leads to 8, which leaves two. In the
// third, 7 is a child of 6 and points back to it, while 8 has the outline root as its child. In
// the last, 8 is a child of 6, of 7 and of itself, yet counts once.
const OutlineShape kShapes[] = {
    {"next-loops-to-first",
     {"<< /Title (A) /Parent 5 0 R /Next 7 0 R >>", "<< /Title (B) /Parent 5 0 R /Next 8 0 R >>",
      "<< /Title (C) /Parent 5 0 R /Next 6 0 R >>"},
     3},
    {"first-is-itself",
     {"<< /Title (A) /Parent 5 0 R /First 6 0 R /Next 7 0 R >>", "<< /Title (B) /Parent 5 0 R >>",
      "<< /Title (C) >>"},
     2},
    {"child-leads-to-parent",
     {"<< /Title (A) /Parent 5 0 R /First 7 0 R /Next 8 0 R >>", "<< /Title (B) /Parent 6 0 R /Next 6 0 R >>",
      "<< /Title (C) /Parent 5 0 R /First 5 0 R >>"},
     3},
    {"placed-twice",
     {"<< /Title (A) /Parent 5 0 R /First 8 0 R /Next 7 0 R >>", "<< /Title (B) /Parent 5 0 R /First 8 0 R >>",
      "<< /Title (C) /First 8 0 R /Next 8 0 R >>"},
     3},
};
}  // namespace

TEST_F(LinkCycles, EveryOutlineItemIsReachedOnceHoweverItsLinksLoop)
{
    for (const OutlineShape& shape : kShapes) {
        SCOPED_TRACE(shape.name);
        PDDoc doc = session.Open(OutlinePdf(std::string(shape.name) + ".pdf", shape.items));
        Walked walked = WalkOutline(doc);
        EXPECT_EQ(walked.items, shape.reached);
        // Needed beside the count of items, which would also be right if one item was visited
        // twice and another missed.
        EXPECT_EQ(walked.distinct, size_t(shape.reached));
        VX_ENTRY(session.pdModel, PDModel_DocClose)(doc);
    }
}

// Inserting with everything copies each item of a looping outline once.
TEST_F(LinkCycles, InsertingPagesCopiesALoopingOutlineOnce)
{
    // Object 6 is its own first child and 7 leads back to 6, while nothing links to object 8. Two
    // items are therefore left to copy.
    PDDoc source = session.Open(OutlinePdf(
        "looping-source.pdf", {"<< /Title (A) /Parent 5 0 R /Dest [3 0 R /Fit] /First 6 0 R /Next 7 0 R >>",
                               "<< /Title (B) /Parent 5 0 R /Dest [4 0 R /Fit] /Next 6 0 R >>", "<< /Title (C) >>"}));
    // The new document starts without pages or bookmarks, so the two of each counted below all
    // come from the insert.
    PDDoc target = VX_ENTRY(session.pdModel, PDModel_DocCreate)();
    VX_ENTRY(session.pdModel, PDModel_DocInsertPages)(target, -2, source, 0, 2, kPDInsertAll, nullptr, nullptr);
    EXPECT_EQ(Pages(target), 2);
    Walked walked = WalkOutline(target);
    EXPECT_EQ(walked.items, 2);
    EXPECT_EQ(walked.distinct, 2u);
    VX_ENTRY(session.pdModel, PDModel_DocClose)(target);
    VX_ENTRY(session.pdModel, PDModel_DocClose)(source);
}

// The second page's form claims a terabyte: copying it fails after the first page went in.
TEST_F(LinkCycles, AnInsertThatFailsLeavesTheTargetAsItWas)
{
    std::string sourcePath = CoreSession::Folder() + "/failing-source.pdf";
    // Object 5 declares a length of 10^12 bytes but holds only the word "small". The source still
    // opens, so the error does not appear until the pages are copied.
    ObjectPdf::Write(sourcePath, {
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [3 0 R 4 0 R] /Count 2 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Resources << /XObject << /Fm 5 0 R >> >> >>",
        "<< /Type /XObject /Subtype /Form /BBox [0 0 1 1] /Length 1000000000000 >>\nstream\nsmall\nendstream",
    });
    PDDoc source = session.Open(sourcePath);
    // The target has two pages and one outline item of its own, and exactly these must be found
    // after the failed insert.
    PDDoc target = session.Open(OutlinePdf("target.pdf", {"<< /Title (T) /Parent 5 0 R /Dest [3 0 R /Fit] >>"}));
    HFTCell cos = session.Lookup("COS");
    // Counts the entries in the Kids array of the page tree's root. A page left behind there would
    // show up even if the reported page count had been put back.
    auto kids = [&] {
        CosObj root = VX_ENTRY(cos, COS_DocGetRoot)(VX_ENTRY(session.pdModel, PDModel_DocGetCosDoc)(target));
        CosObj pages = VX_ENTRY(cos, COS_DictGet)(root, session.AtomOf("Pages"));
        return VX_ENTRY(cos, COS_ArrayLength)(VX_ENTRY(cos, COS_DictGet)(pages, session.AtomOf("Kids")));
    };

    EXPECT_NE(RaisedCode([&] {
                  VX_ENTRY(session.pdModel, PDModel_DocInsertPages)(target, -1, source, 0, 2, kPDInsertAll, nullptr, nullptr);
              }),
              0);
    EXPECT_EQ(Pages(target), 2);
    EXPECT_EQ(kids(), 2);
    EXPECT_EQ(WalkOutline(target).items, 1);
    VX_ENTRY(session.pdModel, PDModel_DocClose)(target);
    VX_ENTRY(session.pdModel, PDModel_DocClose)(source);
}

// Each name-tree node lists its one kid twice, forty levels deep: 2^40 paths, 41 nodes.
TEST_F(LinkCycles, ANameTreeWhoseKidsRepeatIsReadNodeByNode)
{
    constexpr int kLevels = 40;
    std::string nodes;
    std::vector<std::string> bodies{
        "<< /Type /Catalog /Pages 2 0 R /Names << /Dests 4 0 R >> >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] >>",
    };
    // The node of a level is object 4 + level and names object 5 + level twice. Level 0 is object
    // 4, which the catalogue refers to, and level 39 names object 44, the leaf added after the
    // loop.
    for (int level = 0; level < kLevels; ++level) {
        std::string kid = std::to_string(5 + level) + " 0 R";
        bodies.push_back("<< /Kids [" + kid + " " + kid + "] >>");
    }
    bodies.push_back("<< /Names [(chap1) [3 0 R /Fit]] >>");
    std::string path = CoreSession::Folder() + "/repeating-kids.pdf";
    ObjectPdf::Write(path, bodies);
    PDDoc doc = session.Open(path);
    CosDoc cosDoc = VX_ENTRY(session.pdModel, PDModel_DocGetCosDoc)(doc);
    HFTCell cos = session.Lookup("COS");

    // A name that is absent is the hard case, since no match ends the search early: it can finish
    // in reasonable time only if a repeated kid is not read again.
    CosObj missing = VX_ENTRY(cos, COS_NewString)(cosDoc, 0, "missing", 7);
    EXPECT_EQ(VX_ENTRY(session.pdModel, PDModel_DocFindNamedDest)(doc, missing).id, 0u);
    CosObj present = VX_ENTRY(cos, COS_NewString)(cosDoc, 0, "chap1", 5);
    EXPECT_NE(VX_ENTRY(session.pdModel, PDModel_DocFindNamedDest)(doc, present).id, 0u);
    PDNameTree tree = VX_ENTRY(session.pdModel, PDModel_DocGetNameTree)(doc, session.AtomOf("Dests"));
    int entries = 0;
    // The callback returns false at the hundredth entry, so that an enumeration following each
    // path would stop with a wrong count instead of running on.
    VX_ENTRY(session.pdModel, PDModel_NameTreeEnum)(
        tree, [](CosObj, CosObj, void* count) -> ASBool { return ++*static_cast<int*>(count) < 100; }, &entries);
    // The leaf holds one name and must be reported once, however many paths lead to it.
    EXPECT_EQ(entries, 1);
    VX_ENTRY(session.pdModel, PDModel_DocClose)(doc);
}

// The second kid of the page tree names itself as its parent: pages cannot be counted up from it.
TEST_F(LinkCycles, PagesUnderAParentLoopAreRefusedNotCountedForever)
{
    std::string path = CoreSession::Folder() + "/parent-loop.pdf";
    // Page 0 is object 5, with the parents 3 and then 2, the root. Page 1 is object 6, whose
    // parent 4 names itself, so going up from there never arrives at the root.
    ObjectPdf::Write(path, {
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [3 0 R 4 0 R] /Count 2 >>",
        "<< /Type /Pages /Parent 2 0 R /Kids [5 0 R] /Count 1 >>",
        "<< /Type /Pages /Parent 4 0 R /Kids [6 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 3 0 R /MediaBox [0 0 612 792] >>",
        "<< /Type /Page /Parent 4 0 R /MediaBox [0 0 612 792] >>",
    });
    PDDoc doc = session.Open(path);
    EXPECT_EQ(RaisedCode([&] { VX_ENTRY(session.pdModel, PDModel_DocDeletePages)(doc, 1, 1, nullptr, nullptr); }),
              kVxErrDamagedFile);
    // The refused deletion must not have removed the page or changed the count.
    EXPECT_EQ(Pages(doc), 2);
    // The loop lies on the other branch, so page 0 can still be deleted; a code of 0 means that
    // nothing was raised.
    EXPECT_EQ(RaisedCode([&] { VX_ENTRY(session.pdModel, PDModel_DocDeletePages)(doc, 0, 0, nullptr, nullptr); }), 0);
    EXPECT_EQ(Pages(doc), 1);
    VX_ENTRY(session.pdModel, PDModel_DocClose)(doc);
}
