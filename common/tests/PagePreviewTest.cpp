// The page preview over the real core: the page box the core reports is fitted into the window
// and handed to the host's page drawing, turned as asked; a failing drawing leaves plain grey.
#include <array>

#include <wx/dcmemory.h>
#include <wx/frame.h>

#include "GUI/CQzPagePreviewCtrl.h"
#include "GUI/QzGuiHostEntries.h"
#include "GuiTest.h"
#include "LibraryCore.h"
#include "ObjectPdf.h"
#include "ScratchFolder.h"
#include "VxErrors.h"
#include "VxTableCells.h"
#include "tables/ASTable.h"
#include "tables/CoreTable.h"
#include "tables/PDModelTable.h"

namespace {

struct DrawCall {
    wxRect rect;
    int rotation = 0;
};
std::vector<DrawCall> gDrawn;
bool gDrawingFails = false;

// The host's page drawing: records where it was asked to draw and paints that area white.
void DrawPageContents(PDDoc, ASInt32, VxDC dc, ASInt32 left, ASInt32 top, ASInt32 right, ASInt32 bottom,
                      ASInt16 rotation, ASInt32)
{
    // The error is raised before the call is recorded or anything is painted, so a failed drawing
    // leaves no trace in gDrawn.
    if (gDrawingFails) VX_ENTRY(gCoreHFT, Core_RaiseError)(kVxErrGeneral, __FILE__, __LINE__, __func__);
    // right and bottom lie just outside the area, while a wxRect made from two points contains
    // both, hence the minus one: left 2 and right 198 give a width of 196.
    gDrawn.push_back({wxRect(wxPoint(left, top), wxPoint(right - 1, bottom - 1)), rotation});
    cairo_set_source_rgb(dc, 1, 1, 1);
    cairo_rectangle(dc, left, top, right - left, bottom - top);
    cairo_fill(dc);
}

class PagePreviewTest : public GuiTest {
protected:
    void SetUp() override
    {
        m_core.SetHostEntry(qzhost::AVAppDrawPageContentsToWindow_Internal_Slot, &DrawPageContents);
        gDrawn.clear();
        gDrawingFails = false;
        m_frame = new wxFrame(nullptr, wxID_ANY, "preview");
        m_preview = new CQzPagePreviewCtrl(m_frame, wxID_ANY, wxDefaultPosition, wxSize(200, 200));
        m_frame->SetClientSize(200, 200);
    }
    void TearDown() override
    {
        if (m_doc) VX_ENTRY(gPDModelHFT, PDModel_DocClose)(m_doc);
        // The frame takes the preview, its child, with it. wxWidgets puts off deleting a top-level
        // window until events are handled, hence the Pump.
        m_frame->Destroy();
        Pump();
    }
    void OpenPage(const char* mediaBox)
    {
        const std::string path = m_folder.File("page.pdf");
        ASSERT_TRUE(ObjectPdf::Write(path, {"<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
                                            std::string("<< /Type /Page /Parent 2 0 R /MediaBox ") + mediaBox + " >>"}));
        m_doc = LibraryCore::Open(path);
        m_preview->document = m_doc;
    }
    // The preview drawn into a bitmap of its size.
    wxImage Draw()
    {
        wxBitmap bitmap(m_preview->GetClientSize());
        {
            // The memory DC has to let go of the bitmap before the bitmap is converted, so it ends
            // with this block.
            wxMemoryDC dc(bitmap);
            m_preview->DrawPagePreview(dc);
        }
        return bitmap.ConvertToImage();
    }
    static bool IsGrey(const wxImage& image, int x, int y)
    {
        return image.GetRed(x, y) == 100 && image.GetGreen(x, y) == 100 && image.GetBlue(x, y) == 100;
    }

    ScratchFolder m_folder{"vx-preview"};
    LibraryCore m_core;
    PDDoc m_doc = nullptr;
    wxFrame* m_frame = nullptr;
    CQzPagePreviewCtrl* m_preview = nullptr;
};

}  // namespace

// A page of 196 by 150 in a window of 200 by 200 leaves 2 pixels left and right and 25 above and
// below. The point 10 pixels from the top is therefore background, and the centre lies on the page
// painted white.
TEST_F(PagePreviewTest, ALandscapePageIsFittedAndCentredOnGrey)
{
    OpenPage("[0 0 792 612]");
    const wxImage image = Draw();
    ASSERT_EQ(gDrawn.size(), 1u);
    EXPECT_EQ(gDrawn[0].rect, wxRect(2, 25, 196, 150));
    EXPECT_EQ(gDrawn[0].rotation, 0);
    EXPECT_EQ(m_preview->LastLayout().previewRect, gDrawn[0].rect);
    EXPECT_TRUE(IsGrey(image, 100, 10));
    EXPECT_EQ(image.GetRed(100, 100), 255);
}

// The box is upright, but turned by 90 it takes the same rectangle as the landscape page; the
// angle is also handed on, for the host to turn the content.
TEST_F(PagePreviewTest, ATurnedPortraitPageIsDrawnInLandscapeProportions)
{
    OpenPage("[0 0 612 792]");
    m_preview->rotation = 90;
    Draw();
    ASSERT_EQ(gDrawn.size(), 1u);
    EXPECT_EQ(gDrawn[0].rect, wxRect(2, 25, 196, 150));
    EXPECT_EQ(gDrawn[0].rotation, 90);
}

TEST_F(PagePreviewTest, AFailingDrawingLeavesPlainGrey)
{
    OpenPage("[0 0 612 792]");
    gDrawingFails = true;
    const wxImage image = Draw();
    // This point would be white had the page been drawn. The same grey is then expected with no
    // document set.
    EXPECT_TRUE(IsGrey(image, 100, 100));
    m_preview->document = nullptr;
    m_preview->pageIndex = 0;
    EXPECT_TRUE(IsGrey(Draw(), 100, 100));
}
