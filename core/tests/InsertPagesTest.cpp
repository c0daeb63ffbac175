/*
 * Inserts the two pages of a source document into a target of one page and reads the result back
 * as PDF objects. The small helpers walk from the target's catalogue or from a page dictionary to
 * the entry in question, and an object id of 0 means that the entry is absent. One test inserts
 * without flags; the other asks for everything, then saves the target and has MuPDF count its
 * pages.
 */
#include <gtest/gtest.h>

#include <string>

#include "CoreSession.h"
#include "MuPdfFiles.h"
#include "ObjectPdf.h"
#include "tables/ASTable.h"
#include "tables/COSTable.h"
#include "tables/PDModelTable.h"

// Pages inserted from another document bring their annotations' links and, when everything is
// asked for, the outline items and named destinations that lead to them.
class InsertPages : public ::testing::Test {
protected:
    void SetUp() override
    {
        cos = session.Lookup("COS");
        std::string path = CoreSession::Folder() + "/navigation-source.pdf";
        // The bodies become objects 1 to 10 in the order given, and their references rely on it: 3
        // and 4 are the pages, 5 and 6 the note and its pop-up, 7 the outline root and 8 to 10 its
        // items. A body added in the middle means renumbering the references.
        ASSERT_TRUE(ObjectPdf::Write(
            path, {"<< /Type /Catalog /Pages 2 0 R /Outlines 7 0 R "
                   "/Names << /Dests << /Names [(Second) [4 0 R /Fit]] >> >> >>",
                   "<< /Type /Pages /Kids [3 0 R 4 0 R] /Count 2 >>",
                   "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 200] /Annots [5 0 R 6 0 R] >>",
                   "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 300 300] >>",
                   "<< /Type /Annot /Subtype /Text /Rect [0 0 10 10] /P 3 0 R /Popup 6 0 R >>",
                   "<< /Type /Annot /Subtype /Popup /Rect [10 10 50 50] /P 3 0 R /Parent 5 0 R >>",
                   "<< /Type /Outlines /First 8 0 R /Last 10 0 R /Count 3 >>",
                   "<< /Title (First page) /Parent 7 0 R /Next 9 0 R /Dest [3 0 R /Fit] >>",
                   "<< /Title (Elsewhere) /Parent 7 0 R /Prev 8 0 R /Next 10 0 R "
                   "/A << /S /URI /URI (http://example.org) >> >>",
                   "<< /Title (Named) /Parent 7 0 R /Prev 9 0 R /Dest (Second) >>"}));
        source = session.Open(path);
        target = session.Open(CoreSession::TextPdf("navigation-target.pdf", {"Only"}));
    }
    void TearDown() override
    {
        VX_ENTRY(session.pdModel, PDModel_DocClose)(source);
        VX_ENTRY(session.pdModel, PDModel_DocClose)(target);
    }

    CosObj Get(CosObj dict, const char* key) { return VX_ENTRY(cos, COS_DictGet)(dict, session.AtomOf(key)); }
    CosObj At(CosObj array, ASInt32 index) { return VX_ENTRY(cos, COS_ArrayGet)(array, index); }
    bool Same(CosObj a, CosObj b) { return VX_ENTRY(cos, COS_ObjEqual)(a, b); }
    std::string Text(CosObj string)
    {
        ASInt32 length = 0;
        // The length is returned separately because a PDF string may contain zero bytes; the copy
        // keeps them.
        const char* bytes = VX_ENTRY(cos, COS_StringValue)(string, &length);
        return std::string(bytes, length);
    }
    CosObj Root() { return VX_ENTRY(cos, COS_DocGetRoot)(VX_ENTRY(session.pdModel, PDModel_DocGetCosDoc)(target)); }
    CosObj PageObject(ASInt32 index)
    {
        PDPage page = VX_ENTRY(session.pdModel, PDModel_DocAcquirePage)(target, index);
        CosObj object = VX_ENTRY(session.pdModel, PDModel_PageGetCosObj)(page);
        // The page can be released before its object is used, as the object stays usable while the
        // target is open.
        VX_ENTRY(session.pdModel, PDModel_PageRelease)(page);
        return object;
    }
    void Insert(ASInt32 flags)
    {
        // With these arguments both source pages land behind the target's own page, so the copies
        // have the indices 1 and 2.
        VX_ENTRY(session.pdModel, PDModel_DocInsertPages)(target, -2, source, 0, -3, flags, nullptr, nullptr);
    }

    CoreSession session;
    HFTCell cos;
    PDDoc source = nullptr;
    PDDoc target = nullptr;
};

TEST_F(InsertPages, CopiedPopUpsAndTheirParentsPointAtEachOther)
{
    Insert(0);
    // The first copied page. Its array keeps the order of the source, with the note at 0 and the
    // pop-up at 1.
    CosObj annots = Get(PageObject(1), "Annots");
    ASSERT_EQ(VX_ENTRY(cos, COS_ArrayLength)(annots), 2);
    EXPECT_TRUE(Same(Get(At(annots, 0), "Popup"), At(annots, 1)));
    EXPECT_TRUE(Same(Get(At(annots, 1), "Parent"), At(annots, 0)));
    // The copied annotation has to name the copied page, not the page it belonged to in the
    // source.
    EXPECT_TRUE(Same(Get(At(annots, 0), "P"), PageObject(1)));
    EXPECT_EQ(Get(Root(), "Outlines").id, 0u) << "navigation only when everything is asked for";
}

TEST_F(InsertPages, EverythingBringsTheOutlineItemsAndNamesLeadingToTheCopies)
{
    Insert(kPDInsertAll);
    CosObj first = Get(Get(Root(), "Outlines"), "First");
    EXPECT_EQ(Text(Get(first, "Title")), "First page");
    // The first element of a destination array is the page it leads to, which must be the copy.
    EXPECT_TRUE(Same(At(Get(first, "Dest"), 0), PageObject(1)));
    // Item 9 of the source led to a web address and is dropped, so its neighbours must be joined:
    // Next of the first item goes straight to "Named", and Prev of that item goes back.
    CosObj named = Get(first, "Next");
    EXPECT_EQ(Text(Get(named, "Title")), "Named") << "the item leading elsewhere is left out";
    // The item still refers to its destination by name and would lead nowhere unless the name
    // itself came along, which is checked next.
    EXPECT_EQ(Text(Get(named, "Dest")), "Second");
    EXPECT_TRUE(Same(Get(named, "Prev"), first));
    EXPECT_EQ(Get(named, "Next").id, 0u);

    CosObj names = Get(Get(Get(Root(), "Names"), "Dests"), "Names");
    // The array alternates names and values, so a length of 2 is a single entry: the name at 0 and
    // its destination at 1.
    ASSERT_EQ(VX_ENTRY(cos, COS_ArrayLength)(names), 2);
    EXPECT_EQ(Text(At(names, 0)), "Second");
    EXPECT_TRUE(Same(At(At(names, 1), 0), PageObject(2)));

    std::string saved = CoreSession::Folder() + "/navigation-saved.pdf";
    ASPathName pathName =
        VX_ENTRY(session.as, AS_FileSysCreatePathName)(nullptr, session.AtomOf("Cstring"), saved.c_str(), nullptr);
    VX_ENTRY(session.pdModel, PDModel_DocSave)(target, kPDSaveFull | kPDSaveCopy, pathName, nullptr, nullptr, nullptr);
    VX_ENTRY(session.as, AS_FileSysReleasePathName)(nullptr, pathName);
    // One page of the target plus two inserted ones, counted by a reader other than the core.
    EXPECT_EQ(MuPdfFiles::PageCount(saved), 3);
}
