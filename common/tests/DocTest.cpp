// Documents closed through the viewer or the core, and the path of their file.
#include <gtest/gtest.h>

#include <cstdio>
#include <cwchar>
#include <string>

#include "LibraryCore.h"
#include "Pdf/CQzDoc.h"
#include "ScratchFolder.h"
#include "NativePath.h"
#include "Utilities/QzHostEntries.h"
#include "Converters/QzText.h"
#include "VxTestPdf.h"
#include "tables/CoreTable.h"
#include "tables/PDModelTable.h"

namespace {

// The viewer's side: one window over one core document.
PDDoc gWindowDoc = nullptr;
// Counts the closes that arrive with noSave set, so a test can tell a discarding close from an
// ordinary one.
int gClosedWithoutSaving = 0;
bool gCloseRaises = false;
// The window handle is the address of gWindowDoc, used just for comparison; the two entries below
// compare it and never look behind it.
AVDoc Window() { return reinterpret_cast<AVDoc>(&gWindowDoc); }

PDDoc WindowGetPDDoc(AVDoc doc) { return doc == Window() ? gWindowDoc : nullptr; }
ASBool WindowClose(AVDoc doc, ASBool noSave)
{
    // The raise comes before any change of state, so a failed close leaves gWindowDoc open and the
    // count as it was, and the same window can be closed again.
    if (gCloseRaises) VX_ENTRY(gCoreHFT, Core_RaiseError)(0x40000003, __FILE__, __LINE__, "WindowClose");
    if (doc != Window()) return false;
    gClosedWithoutSaving += noSave ? 1 : 0;
    VX_ENTRY(gPDModelHFT, PDModel_DocClose)(gWindowDoc);
    gWindowDoc = nullptr;
    return true;
}

class DocTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_core.SetHostEntry(qzhost::AVDocGetPDDoc_Internal_Slot, &WindowGetPDDoc);
        m_core.SetHostEntry(qzhost::AVDocClose_Internal_Slot, &WindowClose);
        gClosedWithoutSaving = 0;
        gCloseRaises = false;
        ASSERT_TRUE(vxtest::WriteTextPdf(Path(), {"page"}));
    }
    std::string Path() const { return m_folder.File("doc.pdf"); }

    ScratchFolder m_folder{"vx-doc"};
    LibraryCore m_core;
};

TEST_F(DocTest, ACoreDocumentGivesItsFilePathWhileTheFileExistsAndCloses)
{
    CQzDoc doc(LibraryCore::Open(Path()));
    ASSERT_NE(doc.GetPDDoc(), nullptr);
    wchar_t path[260] = L"untouched";
    doc.GetFilePath(path);
    EXPECT_EQ(vx::NativePath::ToBytes(path), Path());
    std::remove(Path().c_str());
    // The buffer is filled again, because the call must now leave it alone: the file is gone
    // although the document is still open.
    std::wcscpy(path, L"untouched");
    doc.GetFilePath(path);
    EXPECT_STREQ(path, L"untouched");
    EXPECT_TRUE(doc.CloseDoc());
    EXPECT_EQ(doc.GetPDDoc(), nullptr);
    // Closing with no document left still counts as success.
    EXPECT_TRUE(doc.CloseDoc());
}

TEST_F(DocTest, AWindowIsClosedThroughTheViewerWithoutSaving)
{
    gWindowDoc = LibraryCore::Open(Path());
    {
        CQzDoc doc(Window());
        EXPECT_EQ(doc.GetPDDoc(), gWindowDoc);
        // An owned document is closed by the destructor, so the end of this block must reach
        // WindowClose; the checks after it depend on that.
        doc.SetOwned(true);
    }
    EXPECT_EQ(gWindowDoc, nullptr);
    EXPECT_EQ(gClosedWithoutSaving, 1);

    gWindowDoc = LibraryCore::Open(Path());
    CQzDoc failing(Window());
    gCloseRaises = true;
    EXPECT_FALSE(failing.CloseDoc());
    // After the failed close the wrapper still holds its document, which makes the second attempt
    // possible.
    EXPECT_EQ(failing.GetPDDoc(), gWindowDoc);
    gCloseRaises = false;
    EXPECT_TRUE(failing.CloseDoc());
}

}  // namespace
