/*
 * Checks how the core reads and changes a document's navigation data: bookmarks, actions,
 * destinations, name and number trees, page labels, the structure tree and fonts. The fixture
 * class writes one hand-made PDF and opens it anew for each test, so tests may destroy parts of it
 * freely. Calls go through the function tables of the session, and results are often checked a
 * second time by reading the underlying dictionaries through the COS table. Enumerations report to
 * the callbacks at the top, which gather what they see in a struct passed as client data.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "CoreSession.h"
#include "ObjectPdf.h"
#include "VxErrors.h"
#include "tables/COSTable.h"
#include "tables/CoreTable.h"
#include "tables/PDModelTable.h"
#include "tables/PDSWriteTable.h"

namespace {
// Three pages; bookmarks A (explicit destination), B (go-to a named destination), C (an action
// whose "Next" chain loops); a "Dests" tree over two leaves; page labels i, ii, then "A-" with a
// negative start; an open action given as a destination; fonts on page 3 and in its form; a
// structure tree with an ID, a marked-content id and a marked-content reference.
std::string NavigationFixture()
{
    std::string path = CoreSession::Folder() + "/navigation.pdf";
    // The strings become objects 1, 2, 3 and so on in this order, which the references rely on:
    // the catalog is 1, the pages are 3 to 5, the bookmarks 7 to 9. Inserting one in the middle
    // shifts every later number, so add new objects at the end.
    ObjectPdf::Write(path, {
        "<< /Type /Catalog /Pages 2 0 R /Outlines 6 0 R /Names << /Dests 10 0 R >> "
        "/PageLabels << /Nums [0 << /S /r >> 2 << /S /D /St -5 /P (A-) >>] >> "
        "/OpenAction [4 0 R /XYZ null 700 2] /StructTreeRoot 20 0 R >>",
        "<< /Type /Pages /Kids [3 0 R 4 0 R 5 0 R] /Count 3 /MediaBox [0 0 612 792] >>",
        "<< /Type /Page /Parent 2 0 R >>",
        "<< /Type /Page /Parent 2 0 R >>",
        "<< /Type /Page /Parent 2 0 R /Resources << /Font << /F1 13 0 R >> /XObject << /Fm 19 0 R >> >> >>",
        "<< /Type /Outlines /First 7 0 R /Last 9 0 R /Count 3 >>",
        "<< /Title (A) /Parent 6 0 R /Next 8 0 R /Dest [3 0 R /Fit] >>",
        "<< /Title (B) /Parent 6 0 R /Prev 7 0 R /Next 9 0 R /A << /S /GoTo /D (chap2) >> >>",
        "<< /Title (C) /Parent 6 0 R /Prev 8 0 R /A 11 0 R >>",
        "<< /Kids [14 0 R 15 0 R] >>",
        "<< /S /URI /URI (https://example.org/) /Next 12 0 R >>",
        "<< /S /JavaScript /JS (1) /Next [11 0 R] >>",
        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>",
        "<< /Limits [(chap1) (chap2)] /Names [(chap1) [3 0 R /Fit] (chap2) [4 0 R /XYZ 10 20 0]] >>",
        "<< /Limits [(chap3) (chap3)] /Names [(chap3) << /D [5 0 R /FitH 500] >>] >>",
        "<< /Type /Font /Subtype /TrueType /BaseFont /ABCDEF+Arial /FontDescriptor 17 0 R >>",
        "<< /Type /FontDescriptor /FontName /ABCDEF+Arial /FontFile2 18 0 R >>",
        ObjectPdf::Stream("", ""),
        ObjectPdf::Stream("/Type /XObject /Subtype /Form /BBox [0 0 10 10] "
                          "/Resources << /Font << /F1 13 0 R /F2 16 0 R >> >>",
                          ""),
        "<< /Type /StructTreeRoot /K [21 0 R 22 0 R] /ParentTree 23 0 R >>",
        "<< /Type /StructElem /S /P /P 20 0 R /Pg 3 0 R /K 0 /ID (e1) >>",
        "<< /Type /StructElem /S /P /P 20 0 R /Pg 4 0 R /K [1 << /Type /MCR /MCID 2 >>] >>",
        "<< /Nums [0 [21 0 R] 1 [22 0 R]] >>",
    });
    return path;
}

// Client data of the two key callbacks; it carries the COS table along, because a plain function
// pointer cannot capture it.
struct Collected {
    std::vector<std::string> keys;
    // The number of keys after which CollectStringKey ends the walk; the default is far above what
    // the fixture holds.
    int stopAfter = 1000;
    HFTCell cos;
};

// Returns false once enough keys are in, which tells the enumeration to stop: with stopAfter 1 the
// first key gives 1 < 1, so no second one comes.
ASBool CollectStringKey(CosObj key, CosObj, void* clientData)
{
    auto& collected = *static_cast<Collected*>(clientData);
    ASInt32 length = 0;
    const char* bytes = VX_ENTRY(collected.cos, COS_StringValue)(key, &length);
    collected.keys.emplace_back(bytes, length);
    return int(collected.keys.size()) < collected.stopAfter;
}

// Keeps the number as decimal text so that it fits the same vector; this one does not look at
// stopAfter and walks to the end.
ASBool CollectNumberKey(CosObj key, CosObj, void* clientData)
{
    auto& collected = *static_cast<Collected*>(clientData);
    collected.keys.push_back(std::to_string(VX_ENTRY(collected.cos, COS_IntegerValue)(key)));
    return true;
}

struct FontSeen {
    std::string name;
    bool embedded;
    Atom subtype;
};

struct FontWalk {
    HFTCell pdModel;
    std::vector<FontSeen> fonts;
};

// Takes name, embedding and subtype during the walk, so the tests compare plain values afterwards.
// A name longer than 63 characters would be cut by the buffer.
ASBool CollectFont(PDFont font, void* clientData)
{
    auto& walk = *static_cast<FontWalk*>(clientData);
    char name[64];
    VX_ENTRY(walk.pdModel, PDModel_FontGetBaseName)(font, name, sizeof name);
    walk.fonts.push_back({name, VX_ENTRY(walk.pdModel, PDModel_FontIsEmbedded)(font) != 0,
                          VX_ENTRY(walk.pdModel, PDModel_FontGetSubtype)(font)});
    return true;
}
}  // namespace

class Navigation : public ::testing::Test {
protected:
    void SetUp() override
    {
        doc = session.Open(NavigationFixture());
        cos = session.Lookup("COS");
    }
    // Runs before the session member is destroyed, so the tables are still there for the close. A
    // test must therefore leave doc open.
    void TearDown() override { VX_ENTRY(session.pdModel, PDModel_DocClose)(doc); }

    // Titles of the direct children, in list order. The walk follows the next links until it meets
    // the null bookmark, so it also shows whether unlinking has mended them.
    std::vector<std::string> Titles(PDBookmark parent)
    {
        std::vector<std::string> titles;
        PDBookmark null{};
        for (PDBookmark b = VX_ENTRY(session.pdModel, PDModel_BookmarkGetFirstChild)(parent);
             !VX_ENTRY(session.pdModel, PDModel_BookmarkEqual)(b, null);
             b = VX_ENTRY(session.pdModel, PDModel_BookmarkGetNext)(b))
            titles.push_back(String(VX_ENTRY(cos, COS_DictGet)(CosObj{b.id}, session.AtomOf("Title"))));
        return titles;
    }
    // Builds from the given length, not up to a zero byte, as PDF strings may contain zeros.
    std::string String(CosObj obj)
    {
        ASInt32 length = 0;
        const char* bytes = VX_ENTRY(cos, COS_StringValue)(obj, &length);
        return std::string(bytes, length);
    }
    PDBookmark Root() { return VX_ENTRY(session.pdModel, PDModel_DocGetBookmarkRoot)(doc); }
    // Counts from 0 and walks the list anew on each call, so an index means another bookmark after
    // an unlink: with B gone, Child(1) is C. Tests that unlink fetch their bookmarks first.
    PDBookmark Child(int index)
    {
        PDBookmark b = VX_ENTRY(session.pdModel, PDModel_BookmarkGetFirstChild)(Root());
        while (index-- > 0) b = VX_ENTRY(session.pdModel, PDModel_BookmarkGetNext)(b);
        return b;
    }
    // A destination's attributes as plain values; page counts from 0 and fit is empty when the
    // core gave no fit type.
    struct Dest {
        ASInt32 page;
        std::string fit;
        ASDoubleRect rect;
        double zoom;
    };
    Dest AttrsOf(PDViewDestination dest)
    {
        Dest d{};
        Atom fit = kNoAtom;
        VX_ENTRY(session.pdModel, PDModel_ViewDestGetAttrs)(dest, &d.page, &fit, &d.rect, &d.zoom);
        d.fit = fit == kNoAtom ? "" : VX_ENTRY(session.core, Core_AtomToString)(fit);
        return d;
    }
    // Makes a string object in the open document, since a named destination is looked up by a COS
    // string and not by characters.
    CosObj StringObj(const char* text)
    {
        return VX_ENTRY(cos, COS_NewString)(VX_ENTRY(session.pdModel, PDModel_DocGetCosDoc)(doc), 0, text,
                                            ASInt32(strlen(text)));
    }

    CoreSession session;
    HFTCell cos;
    PDDoc doc = nullptr;
};

// Bookmark A has a bare Dest and no action dictionary, yet the core must present it as a GoTo
// action like B's.
TEST_F(Navigation, BookmarksAreWalkedAndTheirActionsReachDestinations)
{
    EXPECT_TRUE(VX_ENTRY(session.pdModel, PDModel_BookmarkIsValid)(Root()));
    EXPECT_TRUE(VX_ENTRY(session.pdModel, PDModel_BookmarkHasChildren)(Root()));
    EXPECT_FALSE(VX_ENTRY(session.pdModel, PDModel_BookmarkHasChildren)(Child(0)));
    EXPECT_EQ(Titles(Root()), (std::vector<std::string>{"A", "B", "C"}));

    struct Case {
        int bookmark;
        const char* subtype;
        ASInt32 page;
        const char* fit;
    };
    // A points at object 3, the first page, so 0 is expected. B names chap2, which the tree
    // resolves to object 4, page 1. C leads to a URI and is checked apart below.
    for (Case c : {Case{0, "GoTo", 0, "Fit"}, Case{1, "GoTo", 1, "XYZ"}}) {
        PDAction action = VX_ENTRY(session.pdModel, PDModel_BookmarkGetAction)(Child(c.bookmark));
        ASSERT_TRUE(VX_ENTRY(session.pdModel, PDModel_ActionIsValid)(action)) << c.bookmark;
        EXPECT_EQ(VX_ENTRY(session.pdModel, PDModel_ActionGetSubtype)(action), session.AtomOf(c.subtype));
        Dest dest = AttrsOf(VX_ENTRY(session.pdModel, PDModel_ActionGetDest)(action));
        EXPECT_EQ(dest.page, c.page) << c.bookmark;
        EXPECT_EQ(dest.fit, c.fit) << c.bookmark;
    }
    // The coordinates come from the array stored under chap2 in the name tree, [4 0 R /XYZ 10 20
    // 0].
    Dest named = AttrsOf(VX_ENTRY(session.pdModel, PDModel_ActionGetDest)(
        VX_ENTRY(session.pdModel, PDModel_BookmarkGetAction)(Child(1))));
    EXPECT_EQ(named.rect.left, 10);
    EXPECT_EQ(named.rect.top, 20);
    PDAction uri = VX_ENTRY(session.pdModel, PDModel_BookmarkGetAction)(Child(2));
    EXPECT_EQ(VX_ENTRY(session.pdModel, PDModel_ActionGetSubtype)(uri), session.AtomOf("URI"));
    EXPECT_FALSE(VX_ENTRY(session.pdModel, PDModel_ActionIsValid)(PDAction{}));
}

// Takes bookmarks out of the list one by one, destroys them, and checks that the neighbours are
// linked up and that a cyclic action chain does not trap the destroy call.
TEST_F(Navigation, UnlinkedBookmarkLeavesAMendedListAndIsDestroyedWithItsLoopingActionChain)
{
    // Both are fetched while the list is whole, as the unlinks below change what Child finds.
    PDBookmark b = Child(1), c = Child(2);
    PDAction action = VX_ENTRY(session.pdModel, PDModel_BookmarkGetAction)(c);
    // Object 12, held now because the way to it leads through the action that is destroyed below.
    PDAction next = VX_ENTRY(session.pdModel, PDModel_ActionFromCosObj)(
        VX_ENTRY(cos, COS_DictGet)(VX_ENTRY(session.pdModel, PDModel_ActionGetCosObj)(action), session.AtomOf("Next")));
    ASSERT_TRUE(VX_ENTRY(session.pdModel, PDModel_ActionIsValid)(next));

    VX_ENTRY(session.pdModel, PDModel_BookmarkUnlink)(b);
    EXPECT_EQ(Titles(Root()), (std::vector<std::string>{"A", "C"}));
    // The root's Count must follow the list: 3 in the fixture, 2 without B.
    EXPECT_EQ(VX_ENTRY(cos, COS_IntegerValue)(VX_ENTRY(cos, COS_DictGet)(CosObj{Root().id}, session.AtomOf("Count"))),
              2);
    VX_ENTRY(session.pdModel, PDModel_BookmarkDestroy)(b);
    EXPECT_FALSE(VX_ENTRY(session.pdModel, PDModel_BookmarkIsValid)(b));

    VX_ENTRY(session.pdModel, PDModel_BookmarkUnlink)(c);
    // Comes before the bookmark's own end and must take object 12 along, which the check on next
    // shows.
    VX_ENTRY(session.pdModel, PDModel_ActionDestroy)(action);  // 11 → 12 → 11: each once
    VX_ENTRY(session.pdModel, PDModel_BookmarkDestroy)(c);
    EXPECT_FALSE(VX_ENTRY(session.pdModel, PDModel_ActionIsValid)(action));
    EXPECT_FALSE(VX_ENTRY(session.pdModel, PDModel_ActionIsValid)(next));
    EXPECT_EQ(Titles(Root()), (std::vector<std::string>{"A"}));
}

TEST_F(Navigation, NewGoToActionSetOnABookmarkReplacesItsDestination)
{
    // Page indexes count from 0 here, so this is the third page.
    PDPage page = VX_ENTRY(session.pdModel, PDModel_DocAcquirePage)(doc, 2);
    // XYZ uses the left and top values; the other two play no part.
    ASDoubleRect rect{50, 600, 0, 0};
    PDViewDestination dest =
        VX_ENTRY(session.pdModel, PDModel_ViewDestCreate)(doc, page, session.AtomOf("XYZ"), &rect, 1.5, 0);
    // The destination is already made, so the acquired page can be given back before the action is
    // built from it.
    VX_ENTRY(session.pdModel, PDModel_PageRelease)(page);
    PDAction action = VX_ENTRY(session.pdModel, PDModel_ActionNewFromDest)(doc, dest, doc);
    VX_ENTRY(session.pdModel, PDModel_BookmarkSetAction)(Child(0), action);
    Dest d = AttrsOf(VX_ENTRY(session.pdModel, PDModel_ActionGetDest)(
        VX_ENTRY(session.pdModel, PDModel_BookmarkGetAction)(Child(0))));
    EXPECT_EQ(d.page, 2);
    EXPECT_EQ(d.fit, "XYZ");
    EXPECT_EQ(d.rect.left, 50);
    EXPECT_EQ(d.rect.top, 600);
    EXPECT_EQ(d.zoom, 1.5);
    // An outline item holds either a Dest or an action, so setting the action must remove the old
    // entry; otherwise A would still carry its way to the first page.
    EXPECT_FALSE(VX_ENTRY(cos, COS_DictKnown)(CosObj{Child(0).id}, session.AtomOf("Dest")));
}

// Each fit type keeps just the coordinates it uses, and the rest must read back as the null value
// rather than as what was passed in.
TEST_F(Navigation, DestinationsOfEveryFitTypeKeepTheirCoordinates)
{
    struct Case {
        const char* fit;
        ASDoubleRect given, read;
    };
    constexpr double N = kPDViewDestNull;
    // FitH keeps the top, FitV the left and FitR all four. The XYZ case passes a null left, which
    // must survive as null beside the top of 2, while 3 and 4 are dropped.
    for (Case c : {Case{"Fit", {1, 2, 3, 4}, {N, N, N, N}}, Case{"FitH", {1, 2, 3, 4}, {N, 2, N, N}},
                   Case{"FitV", {1, 2, 3, 4}, {1, N, N, N}}, Case{"FitR", {1, 4, 3, 2}, {1, 4, 3, 2}},
                   Case{"XYZ", {N, 2, 3, 4}, {N, 2, N, N}}}) {
        // Without a page object the number in the last argument decides. The test above passes a
        // page and a 0 there, and the page wins.
        PDViewDestination dest =
            VX_ENTRY(session.pdModel, PDModel_ViewDestCreate)(doc, nullptr, session.AtomOf(c.fit), &c.given, 0, 1);
        Dest d = AttrsOf(dest);
        EXPECT_EQ(d.fit, c.fit);
        EXPECT_EQ(d.page, 1) << c.fit;
        EXPECT_EQ(d.rect.left, c.read.left) << c.fit;
        EXPECT_EQ(d.rect.top, c.read.top) << c.fit;
        EXPECT_EQ(d.rect.right, c.read.right) << c.fit;
        EXPECT_EQ(d.rect.bottom, c.read.bottom) << c.fit;
        // This call counts from 1, unlike the attributes: the same destination is page 1 there and
        // 2 here.
        EXPECT_EQ(VX_ENTRY(session.pdModel, PDModel_ViewDestGetPageNumber)(dest, doc), 2) << c.fit;
    }
    ASDoubleRect rect;
    // No fit type has this name, so creation must raise instead of writing an unusable
    // destination.
    EXPECT_EQ(RaisedCode([&] {
                  VX_ENTRY(session.pdModel, PDModel_ViewDestCreate)(doc, nullptr, session.AtomOf("Zoom"), &rect, 0, 0);
              }),
              kVxErrBadParameter);
}

TEST_F(Navigation, NamedDestinationsAndTheOpenActionLeadToTheirPages)
{
    // chap3 lies in the second leaf and its value is a dictionary with the array under D, so this
    // covers both the descent and the unwrapping.
    PDViewDestination chap3 = VX_ENTRY(session.pdModel, PDModel_DocFindNamedDest)(doc, StringObj("chap3"));
    Dest d = AttrsOf(chap3);
    EXPECT_EQ(d.page, 2);
    EXPECT_EQ(d.fit, "FitH");
    EXPECT_EQ(d.rect.top, 500);
    EXPECT_EQ(VX_ENTRY(session.pdModel, PDModel_ViewDestGetPageNumber)(chap3, doc), 3);
    // An unknown name gives a null destination without a raise. Its page number 0 cannot be
    // mistaken for a page, as that call counts from 1.
    PDViewDestination missing = VX_ENTRY(session.pdModel, PDModel_DocFindNamedDest)(doc, StringObj("none"));
    EXPECT_EQ(missing.id, 0u);
    EXPECT_EQ(VX_ENTRY(session.pdModel, PDModel_ViewDestGetPageNumber)(missing, doc), 0);

    // The catalog holds a bare array, [4 0 R /XYZ null 700 2], which must come back wrapped as a
    // GoTo action. Its null left becomes kPDViewDestNull, not 0.
    PDAction open = VX_ENTRY(session.pdModel, PDModel_DocGetOpenAction)(doc);
    ASSERT_TRUE(VX_ENTRY(session.pdModel, PDModel_ActionIsValid)(open));
    EXPECT_EQ(VX_ENTRY(session.pdModel, PDModel_ActionGetSubtype)(open), session.AtomOf("GoTo"));
    d = AttrsOf(VX_ENTRY(session.pdModel, PDModel_ActionGetDest)(open));
    EXPECT_EQ(d.page, 1);
    EXPECT_EQ(d.rect.left, kPDViewDestNull);
    EXPECT_EQ(d.rect.top, 700);
    EXPECT_EQ(d.zoom, 2);
}

// The three names are spread over two leaves, so the order also shows that the leaves are visited
// from left to right.
TEST_F(Navigation, NameTreeIsWalkedInKeyOrderAndLookedUp)
{
    PDNameTree tree = VX_ENTRY(session.pdModel, PDModel_DocGetNameTree)(doc, session.AtomOf("Dests"));
    EXPECT_TRUE(VX_ENTRY(session.pdModel, PDModel_NameTreeIsValid)(tree));
    // The fixture's Names dictionary has no such tree, so an invalid one must come back.
    EXPECT_FALSE(VX_ENTRY(session.pdModel, PDModel_NameTreeIsValid)(
        VX_ENTRY(session.pdModel, PDModel_DocGetNameTree)(doc, session.AtomOf("JavaScript"))));
    Collected all{{}, 1000, cos};
    VX_ENTRY(session.pdModel, PDModel_NameTreeEnum)(tree, &CollectStringKey, &all);
    EXPECT_EQ(all.keys, (std::vector<std::string>{"chap1", "chap2", "chap3"}));
    // A limit of 1 makes the callback return false at chap1, and the walk must not go on to chap2.
    Collected first{{}, 1, cos};
    VX_ENTRY(session.pdModel, PDModel_NameTreeEnum)(tree, &CollectStringKey, &first);
    EXPECT_EQ(first.keys.size(), 1u);

    CosObj chap2 = VX_ENTRY(session.pdModel, PDModel_NameTreeGet)(tree, "chap2", 5);
    EXPECT_EQ(VX_ENTRY(cos, COS_ObjGetType)(chap2), 7);
    // A key matches as a whole: chap is the beginning of all three names but equals none of them.
    EXPECT_EQ(VX_ENTRY(session.pdModel, PDModel_NameTreeGet)(tree, "chap", 4).id, 0u);
}

// Uses the structure tree's ParentTree, which maps 0 and 1 to the two elements; removing key 0
// must leave key 1 with its number unchanged.
TEST_F(Navigation, NumberTreeEntryIsRemoved)
{
    CosObj root{};
    HFTCell pdsRead = session.Lookup("PDSRead");
    ASSERT_TRUE(VX_ENTRY(pdsRead, PDSRead_GetStructTreeRoot)(doc, &root));
    CosObj parentTree = VX_ENTRY(cos, COS_DictGet)(root, session.AtomOf("ParentTree"));
    Collected before{{}, 1000, cos};
    VX_ENTRY(session.pdModel, PDModel_NumTreeEnum)(parentTree, &CollectNumberKey, &before);
    EXPECT_EQ(before.keys, (std::vector<std::string>{"0", "1"}));
    VX_ENTRY(session.pdModel, PDModel_NumTreeRemove)(parentTree, 0);
    Collected after{{}, 1000, cos};
    VX_ENTRY(session.pdModel, PDModel_NumTreeEnum)(parentTree, &CollectNumberKey, &after);
    EXPECT_EQ(after.keys, (std::vector<std::string>{"1"}));
}

// Pages 0 and 1 share the range that starts at 0, and page 2 has its own. The last range has no
// successor to end it, so its end comes from the page count.
TEST_F(Navigation, PageLabelsGiveTheirRangeAndAClampedStart)
{
    struct Case {
        ASInt32 page, first, last;
        const char* style;
        ASInt32 start;  // 0: no St entry
    };
    // The third range has St -5, which must read as 1, the lowest start a label may have.
    for (Case c : {Case{0, 0, 1, "r", 0}, Case{1, 0, 1, "r", 0}, Case{2, 2, 2, "D", 1}}) {
        // Values no range can have, so an output the call fails to write shows up in the
        // comparison.
        ASInt32 first = -9, last = -9;
        CosObj label = VX_ENTRY(session.pdModel, PDModel_DocGetPageLabel)(doc, c.page, &first, &last);
        EXPECT_EQ(first, c.first) << c.page;
        EXPECT_EQ(last, c.last) << c.page;
        EXPECT_EQ(VX_ENTRY(cos, COS_NameValue)(VX_ENTRY(cos, COS_DictGet)(label, session.AtomOf("S"))),
                  session.AtomOf(c.style));
        CosObj start = VX_ENTRY(cos, COS_DictGet)(label, session.AtomOf("St"));
        EXPECT_EQ(start.id ? VX_ENTRY(cos, COS_IntegerValue)(start) : 0, c.start) << c.page;
    }
    // The pages are 0 to 2, so 3 lies just past the end and gets a null label.
    ASInt32 first = 0, last = 0;
    EXPECT_EQ(VX_ENTRY(session.pdModel, PDModel_DocGetPageLabel)(doc, 3, &first, &last).id, 0u);
}

// Reads first and removes afterwards, from the inside out: a kid of an element, an element of the
// root, then the whole tree.
TEST_F(Navigation, StructureTreeIsReadAndItsKidsRemoved)
{
    HFTCell pdsRead = session.Lookup("PDSRead");
    HFTCell pdsWrite = session.Lookup("PDSWrite");
    CosObj root{};
    ASSERT_TRUE(VX_ENTRY(pdsRead, PDSRead_GetStructTreeRoot)(doc, &root));
    ASSERT_EQ(VX_ENTRY(pdsRead, PDSRead_StructTreeRootGetKidCount)(root), 2);
    CosObj first{}, second{};
    VX_ENTRY(pdsRead, PDSRead_StructTreeRootGetKid)(root, 0, &first);
    VX_ENTRY(pdsRead, PDSRead_StructTreeRootGetKid)(root, 1, &second);
    char id[512];
    // The result is the length of the ID, 2 for e1; the string is built from that length. An
    // element without an ID gives 0.
    ASSERT_EQ(VX_ENTRY(pdsRead, PDSRead_ElementGetID)(first, id, sizeof id), 2);
    EXPECT_EQ(std::string(id, 2), "e1");
    EXPECT_EQ(VX_ENTRY(pdsRead, PDSRead_ElementGetID)(second, id, sizeof id), 0);
    // K may be a single value or an array: the first element's lone 0 counts as one kid, the
    // second's array as two.
    EXPECT_EQ(VX_ENTRY(pdsRead, PDSRead_ElementGetKidCount)(first), 1);
    ASSERT_EQ(VX_ENTRY(pdsRead, PDSRead_ElementGetKidCount)(second), 2);

    CosObj mcr{};
    // The root's getter serves for an element too; index 1 is the marked-content reference, after
    // the plain id 1.
    VX_ENTRY(pdsRead, PDSRead_StructTreeRootGetKid)(second, 1, &mcr);
    VX_ENTRY(pdsWrite, PDSWrite_ElementRemoveKid)(second, mcr);
    EXPECT_EQ(VX_ENTRY(pdsRead, PDSRead_ElementGetKidCount)(second), 1);
    // The same call removes a top-level element when the root is given as the parent.
    VX_ENTRY(pdsWrite, PDSWrite_ElementRemoveKid)(root, first);
    EXPECT_EQ(VX_ENTRY(pdsRead, PDSRead_StructTreeRootGetKidCount)(root), 1);

    VX_ENTRY(pdsWrite, PDSWrite_RemoveStructTreeRoot)(doc);
    EXPECT_FALSE(VX_ENTRY(pdsRead, PDSRead_GetStructTreeRoot)(doc, &root));
}

// Helvetica is named by the third page and again by its form, but must come once. The second font
// is found only through the form's resources, and it counts as embedded because its descriptor has
// a FontFile2.
TEST_F(Navigation, DocumentFontsComeOncePerFontFromPagesAndForms)
{
    FontWalk walk{session.pdModel, {}};
    VX_ENTRY(session.pdModel, PDModel_DocEnumFonts)(doc, 0, 2, &CollectFont, &walk, nullptr, nullptr);
    ASSERT_EQ(walk.fonts.size(), 2u);
    EXPECT_EQ(walk.fonts[0].name, "Helvetica");
    EXPECT_FALSE(walk.fonts[0].embedded);
    EXPECT_EQ(walk.fonts[0].subtype, session.AtomOf("Type1"));
    EXPECT_EQ(walk.fonts[1].name, "ABCDEF+Arial");
    EXPECT_TRUE(walk.fonts[1].embedded);
    EXPECT_EQ(walk.fonts[1].subtype, session.AtomOf("TrueType"));

    // The range includes both ends and counts from 0, so this covers the first two pages, which
    // have no fonts.
    FontWalk none{session.pdModel, {}};
    VX_ENTRY(session.pdModel, PDModel_DocEnumFonts)(doc, 0, 1, &CollectFont, &none, nullptr, nullptr);
    EXPECT_TRUE(none.fonts.empty());
}

TEST_F(Navigation, BaseNameIsCutToTheBufferAndItsLengthGiven)
{
    std::vector<PDFont> fonts;
    VX_ENTRY(session.pdModel, PDModel_DocEnumFonts)(
        doc, 2, 2, [](PDFont font, void* data) -> ASBool {
            // Returning false ends the walk at the first font, which is Helvetica from the page's
            // own resources.
            static_cast<std::vector<PDFont>*>(data)->push_back(font);
            return false;
        },
        &fonts, nullptr, nullptr);
    ASSERT_EQ(fonts.size(), 1u);
    // Room for four characters and the closing zero. The call still returns 9, the full length of
    // Helvetica, so a caller can tell that the name was cut.
    char small[5];
    EXPECT_EQ(VX_ENTRY(session.pdModel, PDModel_FontGetBaseName)(fonts[0], small, sizeof small), 9);
    EXPECT_STREQ(small, "Helv");
    CosObj dict = VX_ENTRY(session.pdModel, PDModel_FontGetCosObj)(fonts[0]);
    EXPECT_EQ(VX_ENTRY(cos, COS_NameValue)(VX_ENTRY(cos, COS_DictGet)(dict, session.AtomOf("BaseFont"))),
              session.AtomOf("Helvetica"));
}
