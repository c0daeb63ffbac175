/*
 * Tests changes to a document's pages and annotations together with the notifications the core
 * sends about them. The fixture registers plain callbacks, which append what they are told to the
 * global gEvents; a test then changes the document through the PDModel table and compares the
 * whole recorded sequence. Since that comparison is exact, an extra, missing or reordered
 * notification fails the test. Page handles, page numbers and annotation handles are checked along
 * the way.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CoreSession.h"
#include "tables/AVExtraTable.h"
#include "tables/COSTable.h"
#include "tables/PDModelTable.h"

namespace {
// What the core announced: selector and its three numbers.
std::vector<std::vector<intptr_t>> gEvents;

// Serves both page notifications; the client data carries the selector it was registered with, and
// so the record shows which of the two arrived.
void PagesEvent(PDDoc, ASInt32 kind, ASInt32 first, ASInt32 last, void* selector)
{
    gEvents.push_back({reinterpret_cast<intptr_t>(selector), kind, first, last});
}

void AddedAnnot(PDPage, PDAnnot, void*) { gEvents.push_back({kPDPageDidAddAnnot}); }

void RemovingAnnot(PDPage, ASInt32 index, void*) { gEvents.push_back({kPDPageWillRemoveAnnot, index}); }

void AnnotEvent(intptr_t, PDAnnot, intptr_t index, void*) { gEvents.push_back({kPDAnnotEvent, index}); }

void AnnotChange(PDAnnot, Atom, void* selector) { gEvents.push_back({reinterpret_cast<intptr_t>(selector)}); }
}  // namespace

class PageTree : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The list is global and outlives a test, so each test starts by emptying it. The
        // listeners are registered before the document is opened, so opening it must not add an
        // entry either.
        gEvents.clear();
        Listen(kPDDocPagesWillChange, reinterpret_cast<AVNotificationProc>(&PagesEvent));
        Listen(kPDDocPagesChanged, reinterpret_cast<AVNotificationProc>(&PagesEvent));
        Listen(kPDPageDidAddAnnot, reinterpret_cast<AVNotificationProc>(&AddedAnnot));
        Listen(kPDPageWillRemoveAnnot, reinterpret_cast<AVNotificationProc>(&RemovingAnnot));
        Listen(kPDAnnotEvent, reinterpret_cast<AVNotificationProc>(&AnnotEvent));
        Listen(kPDAnnotWillChange, reinterpret_cast<AVNotificationProc>(&AnnotChange));
        doc = session.Open(CoreSession::TextPdf("pages.pdf", {"A", "B", "C"}));
    }
    void TearDown() override { VX_ENTRY(session.pdModel, PDModel_DocClose)(doc); }

    void Listen(ASInt32 selector, AVNotificationProc proc)
    {
        // The selector doubles as client data, widened to pointer size, which lets one callback
        // tell several notifications apart.
        VX_ENTRY(session.avExtra, AVExtra_RegisterNotification)(selector, this, proc,
                                                                reinterpret_cast<void*>(intptr_t{selector}));
    }
    ASInt32 Count(PDDoc d) { return VX_ENTRY(session.pdModel, PDModel_DocGetNumPages)(d); }
    ASInt32 Number(PDPage page) { return VX_ENTRY(session.pdModel, PDModel_PageGetNumber)(page); }
    PDPage Acquire(ASInt32 index) { return VX_ENTRY(session.pdModel, PDModel_DocAcquirePage)(doc, index); }
    void Release(PDPage page) { VX_ENTRY(session.pdModel, PDModel_PageRelease)(page); }

    CoreSession session;
    PDDoc doc = nullptr;
};

TEST_F(PageTree, HandlesFollowTheirPagesThroughDeleteAndReinsert)
{
    PDPage first = Acquire(0);
    PDPage last = Acquire(2);
    CosObj firstObj = VX_ENTRY(session.pdModel, PDModel_PageGetCosObj)(first);

    // Removes page 0 while a handle to it is held: the last page moves from 2 to 1, and the
    // removed page reports -1 but still knows its document.
    VX_ENTRY(session.pdModel, PDModel_DocDeletePages)(doc, 0, 0, nullptr, nullptr);
    EXPECT_EQ(Count(doc), 2);
    EXPECT_EQ(Number(last), 1);
    EXPECT_EQ(Number(first), -1);
    EXPECT_EQ(VX_ENTRY(session.pdModel, PDModel_PageGetDoc)(first), doc);

    // Puts the page back after page 0, so it becomes number 1 and the last page returns to 2.
    // Looking it up by its Cos object yields the handle already held.
    VX_ENTRY(session.pdModel, PDModel_DocReinsertPages)(doc, 0, firstObj);
    EXPECT_EQ(Number(first), 1);
    EXPECT_EQ(Number(last), 2);
    PDPage again = VX_ENTRY(session.pdModel, PDModel_PageAcquireFromCosObj)(firstObj);
    EXPECT_EQ(again, first);

    // Each entry is selector, kind, first, last; kind is 1 for the delete and 0 for the insert.
    // For the insert the numbers are the page it follows, 0, and the new page's number, 1.
    EXPECT_EQ(gEvents, (std::vector<std::vector<intptr_t>>{{9, 1, 0, 0}, {10, 1, 0, 3}, {9, 0, 0, 1}, {10, 0, 0, 1}}));
    // `again` is the same handle as `first` but was acquired separately, so it is released
    // separately too.
    for (PDPage page : {first, last, again}) Release(page);
    EXPECT_EQ(VX_ENTRY(session.pdModel, PDModel_PageGetNumber)(Acquire(1)), 1);
}

TEST_F(PageTree, PagesAreCreatedAndCopiedIn)
{
    ASDoubleRect box;
    box.left = 0, box.top = 100, box.right = 200, box.bottom = 0;
    // Inserting after -1 means in front of the first page, so the new page gets number 0 and the
    // document grows to four.
    PDPage made = VX_ENTRY(session.pdModel, PDModel_DocCreatePage)(doc, -1, &box);
    EXPECT_EQ(Number(made), 0);
    ASDoubleRect crop;
    VX_ENTRY(session.pdModel, PDModel_PageGetCropBox)(made, &crop);
    EXPECT_EQ(crop.right, 200);
    EXPECT_EQ(crop.top, 100);
    Release(made);

    PDDoc other = session.Open(CoreSession::TextPdf("more.pdf", {"D", "E"}));
    gEvents.clear();
    // As a position, -2 stands for the last page, and as a count, -3 takes the whole source. The
    // two new pages follow page 3 and become 4 and 5, hence the 3 and 5 in the events.
    VX_ENTRY(session.pdModel, PDModel_DocInsertPages)(doc, -2, other, 0, -3, 4096, nullptr, nullptr);
    // The source is closed before the copy is looked at, so the inserted pages must not depend on
    // it.
    VX_ENTRY(session.pdModel, PDModel_DocClose)(other);
    EXPECT_EQ(Count(doc), 6);
    EXPECT_EQ(gEvents, (std::vector<std::vector<intptr_t>>{{9, 0, 3, 5}, {10, 0, 3, 5}}));
    PDPage copied = Acquire(5);
    VX_ENTRY(session.pdModel, PDModel_PageGetCropBox)(copied, &crop);
    EXPECT_EQ(crop.right, 612);
    Release(copied);

    // A document can be its own source: two of its pages are copied to the front, making eight.
    VX_ENTRY(session.pdModel, PDModel_DocInsertPages)(doc, -1, doc, 1, 2, 4096, nullptr, nullptr);
    EXPECT_EQ(Count(doc), 8);
    // With eight pages the last valid index is 7, so a range ending at 8 is refused.
    EXPECT_EQ(RaisedCode([&] { VX_ENTRY(session.pdModel, PDModel_DocDeletePages)(doc, 3, 8, nullptr, nullptr); }),
              0x40000003);
}

TEST_F(PageTree, AnnotationsComeAndGoWithNotice)
{
    PDPage page = Acquire(1);
    ASDoubleRect rect;
    rect.left = 10, rect.top = 40, rect.right = 30, rect.bottom = 20;
    PDAnnot annot = VX_ENTRY(session.pdModel, PDModel_PageCreateAnnot)(page, session.AtomOf("Square"), &rect);
    // Creating an annotation does not yet put it on the page; that takes the separate add call
    // below.
    EXPECT_EQ(VX_ENTRY(session.pdModel, PDModel_PageGetNumAnnots)(page), 0);
    VX_ENTRY(session.pdModel, PDModel_PageAddAnnot)(page, -1, annot);
    ASSERT_EQ(VX_ENTRY(session.pdModel, PDModel_PageGetNumAnnots)(page), 1);
    PDAnnot found = VX_ENTRY(session.pdModel, PDModel_PageGetAnnot)(page, 0);
    // Handles are compared through the core, which tells whether both stand for the same
    // annotation. The flags set through one below are read back through the other.
    EXPECT_TRUE(VX_ENTRY(session.pdModel, PDModel_AnnotEqual)(found, annot));
    EXPECT_EQ(VX_ENTRY(session.pdModel, PDModel_PageGetAnnotIndex)(page, annot), 0);
    EXPECT_EQ(VX_ENTRY(session.pdModel, PDModel_AnnotGetSubtype)(found), session.AtomOf("Square"));
    VX_ENTRY(session.pdModel, PDModel_AnnotNotifyWillChange)(annot, session.AtomOf("F"));
    VX_ENTRY(session.pdModel, PDModel_AnnotSetFlags)(annot, kPDAnnotPrint);
    EXPECT_EQ(VX_ENTRY(session.pdModel, PDModel_AnnotGetFlags)(found), kPDAnnotPrint);
    ASDoubleRect back;
    VX_ENTRY(session.pdModel, PDModel_AnnotGetRect)(found, &back);
    EXPECT_EQ(back.top, 40);
    EXPECT_EQ(back.bottom, 20);

    VX_ENTRY(session.pdModel, PDModel_PageRemoveAnnot)(page, 0);
    EXPECT_EQ(VX_ENTRY(session.pdModel, PDModel_PageGetNumAnnots)(page), 0);
    // Once removed, the annotation has no index on the page, yet its handle stays valid; a
    // default-constructed handle does not count as valid.
    EXPECT_EQ(VX_ENTRY(session.pdModel, PDModel_PageGetAnnotIndex)(page, annot), -1);
    EXPECT_TRUE(VX_ENTRY(session.pdModel, PDModel_AnnotIsValid)(annot));
    EXPECT_FALSE(VX_ENTRY(session.pdModel, PDModel_AnnotIsValid)(PDAnnot{}));
    // In order: added, about to change, about to be removed with index 0, and the annotation event
    // with index 0. The notice and the flag change after it leave one entry between them.
    EXPECT_EQ(gEvents, (std::vector<std::vector<intptr_t>>{{22}, {25}, {23, 0}, {78, 0}}));
    CosObj pageObj = VX_ENTRY(session.pdModel, PDModel_PageGetCosObj)(page);
    // The lookup also accepts a page's own Cos object and returns that page's number. For the
    // removed annotation it gives -1.
    EXPECT_EQ(VX_ENTRY(session.pdModel, PDModel_AnnotGetPageNumber)(pageObj), 1);
    EXPECT_EQ(VX_ENTRY(session.pdModel, PDModel_AnnotGetPageNumber)(VX_ENTRY(session.pdModel, PDModel_AnnotGetCosObj)(annot)), -1);
    Release(page);
}
