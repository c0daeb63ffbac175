// Form flattening over the real core: a document is flattened, saved, opened again, and what was
// burned into its page is read back.
#include <gtest/gtest.h>

#include <array>
#include <sstream>
#include <string>

#include "Cos/CQzCosArray.h"
#include "Cos/CQzCosDict.h"
#include "LibraryCore.h"
#include "ObjectPdf.h"
#include "ScratchFolder.h"
#include "Utilities/CQzUtils.h"
#include "tables/ASTable.h"
#include "tables/COSTable.h"

namespace {

// The widget's form box is [10 20 110 60], scaled twice by its matrix to [20 40 220 120], and
// must land on the widget's rectangle [50 60 150 100]: scale 0.5, then a shift of (40, 40).
const std::vector<std::string> kObjects = {
    "<< /Type /Catalog /Pages 2 0 R /AcroForm << /Fields [4 0 R] >> >>",
    "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
    "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 200] /Resources << >> /Contents 7 0 R /Annots [4 0 R 5 0 R] >>",
    "<< /Type /Annot /Subtype /Widget /FT /Tx /T (name) /F 4 /Rect [50 60 150 100] /AP << /N 6 0 R >> >>",
    "<< /Type /Annot /Subtype /Square /F 6 /Rect [0 0 30 30] /AP << /N 8 0 R >> >>",
    ObjectPdf::Stream("/Type /XObject /Subtype /Form /BBox [10 20 110 60] /Matrix [2 0 0 2 0 0]",
                      "0 0 1 rg 10 20 100 40 re f"),
    ObjectPdf::Stream("", "0 g 0 0 5 5 re f"),
    ObjectPdf::Stream("/Type /XObject /Subtype /Form /BBox [0 0 777 777]", "1 0 0 rg 0 0 30 30 re f"),
};

// The helpers look at results through Cos objects, so the checks see the dictionaries and streams
// a reopened file really holds. Documents are opened and closed by the test itself; the fixture
// does not close them.
class FlattenCoreTest : public ::testing::Test {
protected:
    static Atom AtomOf(const char* name) { return LibraryCore::AtomOf(name); }
    std::string Path(const char* name) const { return m_folder.File(name); }
    static PDDoc Open(const std::string& path) { return LibraryCore::Open(path); }
    static void SaveAs(PDDoc doc, const std::string& path) { LibraryCore::SaveAs(doc, path); }
    // The page is acquired only to reach its dictionary and is released before returning, so the
    // caller has no page to give back. The returned object is used while the document is still
    // open.
    static CosObj PageObject(PDDoc doc)
    {
        PDPage page = VX_ENTRY(gPDModelHFT, PDModel_DocAcquirePage)(doc, 0);
        const CosObj object = VX_ENTRY(gPDModelHFT, PDModel_PageGetCosObj)(page);
        VX_ENTRY(gPDModelHFT, PDModel_PageRelease)(page);
        return object;
    }
    static std::string StreamText(CosObj stream) { return LibraryCore::Decoded(stream); }
    // The page's content streams run together, each followed by a space.
    static std::string ContentText(CosDoc cosDoc, CosObj page)
    {
        // Contents may be a single stream or an array of streams, so the type is asked first. A
        // single stream is returned as it is, without the added space.
        CQzCosArray contents(cosDoc, CQzCosDict(cosDoc, page).GetKeyCosObj(AtomOf("Contents"), false));
        if (contents.GetType() == kQzCosStream) return StreamText(contents.GetCosObj());
        std::string text;
        for (int i = 0; i < contents.GetLength(); ++i) text += StreamText(contents.GetCosObjByIndex(i)) + " ";
        return text;
    }
    // The six numbers of the content's first "cm".
    static std::array<double, 6> Placement(const std::string& content)
    {
        // The numbers lie between the last "q " at or before the first " cm" and that " cm". For
        // "q 0.5 0 0 0.5 40 40 cm" the operator is found at 19 and "q " at 0, so 17 characters
        // from index 2 are read. Content without either gives six zeros, which no expected
        // placement equals.
        const size_t cm = content.find(" cm");
        const size_t start = content.rfind("q ", cm);
        std::array<double, 6> numbers{};
        if (cm == std::string::npos || start == std::string::npos) return numbers;
        std::istringstream in(content.substr(start + 2, cm - start - 2));
        for (double& n : numbers) in >> n;
        return numbers;
    }
    // The name of the form XObject that Do draws, the word before " Do".
    static std::string DrawnFormName(const std::string& content)
    {
        // For "/VxF0 Do" this returns "VxF0", without the slash, ready to be made an atom. With no
        // " Do" the backward search runs from the end of the text and may hit another name, so
        // doAt is checked as well.
        const size_t doAt = content.find(" Do");
        const size_t nameAt = content.rfind('/', doAt);
        return doAt == std::string::npos || nameAt == std::string::npos ? "" : content.substr(nameAt + 1, doAt - nameAt - 1);
    }

    LibraryCore m_core;
    ScratchFolder m_folder{"vx-flatten"};
};

// The widget has flag 4 (print) and is drawn; the square has 6, which is hidden plus print, and
// must vanish without being drawn.
TEST_F(FlattenCoreTest, TheVisibleWidgetIsBurnedInAtItsRectangleAndTheHiddenOneIsNot)
{
    ASSERT_TRUE(ObjectPdf::Write(Path("form.pdf"), kObjects));
    PDDoc doc = Open(Path("form.pdf"));
    ASSERT_TRUE(CQzUtils::PDDocFlatten(doc, nullptr, nullptr));
    SaveAs(doc, Path("flat.pdf"));
    // The document is closed before the saved copy is opened, so the checks that follow depend on
    // what was written and not on objects still in memory.
    VX_ENTRY(gPDModelHFT, PDModel_DocClose)(doc);

    doc = Open(Path("flat.pdf"));
    const CosDoc cosDoc = VX_ENTRY(gPDModelHFT, PDModel_DocGetCosDoc)(doc);
    const CosObj page = PageObject(doc);
    const std::string content = ContentText(cosDoc, page);
    EXPECT_NE(content.find("0 g 0 0 5 5 re f"), std::string::npos) << content;
    // The scaled box starts at (20, 40); halved, that is (10, 20), and 40 more each way reaches
    // (50, 60). These values are exact in binary, so comparing doubles for equality works here.
    EXPECT_EQ(Placement(content), (std::array<double, 6>{0.5, 0, 0, 0.5, 40, 40})) << content;
    // A second " Do" would mean that the hidden annotation had been drawn too.
    EXPECT_EQ(content.find(" Do", content.find(" Do") + 1), std::string::npos) << content;

    const std::string name = DrawnFormName(content);
    // An empty name would make the resource lookup below meaningless, so the test stops here.
    ASSERT_FALSE(name.empty()) << content;
    CQzCosDict pageDict(cosDoc, page);
    CQzCosDict resources(cosDoc, pageDict.GetKeyCosObj(AtomOf("Resources"), false));
    CQzCosDict xobjects(cosDoc, resources.GetKeyCosObj(AtomOf("XObject"), false));
    const CosObj form = xobjects.GetKeyCosObj(AtomOf(name.c_str()), false);
    ASSERT_EQ(VX_ENTRY(gCOSHFT, COS_ObjGetType)(form), kQzCosStream);
    // The form's own drawing is unchanged: the scale and shift live in the page's cm, not in the
    // form.
    EXPECT_EQ(StreamText(form), "0 0 1 rg 10 20 100 40 re f");

    CQzCosArray annots(cosDoc, pageDict.GetKeyCosObj(AtomOf("Annots"), false));
    // Flattening may remove the Annots entry or leave an empty array; either counts as no
    // annotations.
    EXPECT_TRUE(annots.IsNull() || annots.GetLength() == 0);
    PDPage reopened = VX_ENTRY(gPDModelHFT, PDModel_DocAcquirePage)(doc, 0);
    EXPECT_EQ(VX_ENTRY(gPDModelHFT, PDModel_PageGetNumAnnots)(reopened), 0);
    VX_ENTRY(gPDModelHFT, PDModel_PageRelease)(reopened);
    CQzCosDict root(cosDoc, VX_ENTRY(gCOSHFT, COS_DocGetRoot)(cosDoc));
    // The form's only field was the widget that has been burned in, so the catalog must not keep
    // an AcroForm.
    EXPECT_FALSE(root.HasKey(AtomOf("AcroForm")));
    VX_ENTRY(gPDModelHFT, PDModel_DocClose)(doc);
}

}  // namespace
