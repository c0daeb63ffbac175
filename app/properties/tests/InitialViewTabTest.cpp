// The Initial View page: reading and writing the catalog's view settings and open action.
#include <wx/statbmp.h>
#include <wx/uiaction.h>

#include "properties/CVxDocPropDlg.h"
#include "properties/CVxDocPropTabInitialViewDlg.h"
#include "PropertiesTest.h"
#include "VxTableCells.h"
#include "tables/COSTable.h"
#include "tables/PDModelTable.h"

namespace {

using Page = CVxDocPropTabInitialViewDlg;

// Builds small documents whose catalog the tests control, drives the page's controls by their ids,
// and reads the result straight from the document's objects rather than from the page.
class InitialViewTab : public PropertiesTest {
protected:
    // Three pages; the catalog entries given.
    CVxAVDoc* OpenCatalog(const std::string& name, const std::string& catalogEntries)
    {
        // The list position is the object number: 1 is the catalog, 2 the page tree and 3 to 5 the
        // pages. Adding a page means changing /Kids and /Count as well.
        return OpenObjects(name, {"<< /Type /Catalog /Pages 2 0 R " + catalogEntries + " >>",
                                  "<< /Type /Pages /Kids [3 0 R 4 0 R 5 0 R] /Count 3 >>", PageBody(), PageBody(),
                                  PageBody()});
    }
    static std::string PageBody() { return "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] >>"; }

    // SetSelection changes a wxChoice without sending an event, so the command is sent separately;
    // without it the page would not learn of the choice.
    static void Choose(Page& page, int id, int index)
    {
        static_cast<wxChoice*>(page.FindWindow(id))->SetSelection(index);
        SendCommand(page.FindWindow(id), wxEVT_CHOICE, index);
    }
    // As with Choose, SetValue on a wxCheckBox sends no event of its own, so the click's command
    // has to follow it.
    static void Check(Page& page, int id, bool value)
    {
        static_cast<wxCheckBox*>(page.FindWindow(id))->SetValue(value);
        SendCommand(page.FindWindow(id), wxEVT_CHECKBOX, value);
    }
    static wxString Zoom(Page& page) { return static_cast<wxComboBox*>(page.FindWindow(Page::kZoomId))->GetValue(); }
    static void SetZoom(Page& page, const wxString& text) { static_cast<wxComboBox*>(page.FindWindow(Page::kZoomId))->SetValue(text); }
    // Sets the text without any check of its own. A test then calls CheckPageText or Validate, or
    // moves the focus away, to have the text judged.
    static void SetPage(Page& page, const wxString& text) { static_cast<wxTextCtrl*>(page.FindWindow(Page::kPageId))->SetValue(text); }

    // The destination array sits under /D of a GoTo action. Its elements are the page, the fit
    // name and then that fit's parameters; for XYZ these are left, top and zoom at indexes 2, 3
    // and 4.
    static CosObj OpenActionDest(PDDoc pdDoc) { return Get(Get(Catalog(pdDoc), "OpenAction"), "D"); }
    static CosObj Element(CosObj array, int index) { return VX_ENTRY(gCOSHFT, COS_ArrayGet)(array, index); }
    // The tests compare the result with 0, which is what a null array element and a key missing
    // from its dictionary both give.
    static ASInt32 Type(CosObj object) { return VX_ENTRY(gCOSHFT, COS_ObjGetType)(object); }
};

}  // namespace

// Each case goes through two pages: the first writes the setting, the second is built afresh and
// shows what it reads from the catalog. All cases share one document, so each starts from the open
// action the previous one left.
TEST_F(InitialViewTab, WritesTheOpenActionForEachMagnificationAndReadsItBack)
{
    CVxAVDoc* doc = OpenCatalog("dest.pdf", "");
    ASSERT_NE(doc, nullptr);
    struct Case {
        const char* zoom;
        const char* page;
        const char* fit;
        double scale;  // negative: none stored
        const char* readBack;
    };
    // Automatic on page 1 is the default view and stores no action, and it comes first, while the
    // catalog still has none. On page 3 an action is needed, and its zoom of 0 means the
    // magnification is kept. Actual Size is stored as scale 1, which cannot be told from 100%, so
    // it reads back as "100%". The percentages are divided by 100: 31.25% becomes 0.3125.
    const Case cases[] = {{"Automatic", "1", nullptr, -1, "Automatic"}, {"Automatic", "3", "XYZ", 0, "Automatic"},
                          {"Actual Size", "2", "XYZ", 1, "100%"},     {"Fit Page", "1", "Fit", -1, "Fit Page"},
                          {"Fit Width", "2", "FitH", -1, "Fit Width"}, {"12.5%", "1", "XYZ", 0.125, "12.5%"},
                          {"31.25%", "1", "XYZ", 0.3125, "31.25%"}};
    for (const Case& c : cases) {
        // The constructor receives just the frame, so the document has to be open before the page
        // is built.
        auto* page = new Page(&Frame());
        SetZoom(*page, c.zoom);
        SetPage(*page, c.page);
        EXPECT_TRUE(page->Validate());
        page->Destroy();
        const CosObj dest = OpenActionDest(PdDoc(doc));
        // With no action stored there is no destination to look into, so the check is on the
        // missing /OpenAction itself.
        if (!c.fit) {
            EXPECT_EQ(Type(Get(Catalog(PdDoc(doc)), "OpenAction")), 0) << c.zoom;
        } else {
            EXPECT_TRUE(IsName(Get(Get(Catalog(PdDoc(doc)), "OpenAction"), "S"), "GoTo")) << c.zoom;
            EXPECT_TRUE(IsName(Element(dest, 1), c.fit)) << c.zoom;
            // Coordinates left as they are are null.
            if (std::string(c.fit) != "Fit") {
                EXPECT_EQ(Type(Element(dest, 2)), 0) << c.zoom;
            }
            if (c.scale >= 0) {
                EXPECT_DOUBLE_EQ(VX_ENTRY(gCOSHFT, COS_RealValue)(Element(dest, 4)), c.scale) << c.zoom;
            }
        }
        page = new Page(&Frame());
        EXPECT_EQ(Zoom(*page), c.readBack) << c.zoom;
        // Without an action the page field falls back to "1", which is also the page that case
        // asked for.
        EXPECT_EQ(static_cast<wxTextCtrl*>(page->FindWindow(Page::kPageId))->GetValue(), c.fit ? c.page : "1") << c.zoom;
        page->Destroy();
    }
    auto* page = new Page(&Frame());
    // ZoomText takes a scale, not a percentage: 0.5 gives "50%", and 0 is the value for Automatic.
    EXPECT_EQ(page->ZoomText(0.5), L"50%");
    EXPECT_EQ(page->ZoomText(0), L"Automatic");
    page->Destroy();
}

// The catalog starts with a script as its open action and a page mode. The first round of changes
// touches neither the zoom, the page number nor the navigation choice, so both entries have to
// come through the save unchanged.
TEST_F(InitialViewTab, ChangesSurviveSaveAndReopenAndAScriptOpenActionSurvivesOtherChanges)
{
    CVxAVDoc* doc = OpenCatalog("view.pdf", "/OpenAction << /S /JavaScript /JS (app.alert\\(1\\)) >> /PageMode /UseAttachments");
    ASSERT_NE(doc, nullptr);
    auto* page = new Page(&Frame());
    // Two controls combine into one name. Layout 4 with facing 1 is written as TwoColumnRight; the
    // next test reads TwoPageLeft as layout 3 with facing 0. The layout thus picks the family and
    // the facing choice the side.
    Choose(*page, Page::kLayoutId, 4);
    Choose(*page, Page::kFacingId, 1);
    Check(*page, Page::kCenterWindowId, true);
    Choose(*page, Page::kWindowTitleId, 0);
    EXPECT_TRUE(page->Validate());
    page->Destroy();
    // The pointer is replaced by the reopened document, and the catalog is fetched after that, so
    // the checks see what was saved and not what was still in memory.
    doc = SaveAndReopen(doc);
    ASSERT_NE(doc, nullptr);
    const CosObj catalog = Catalog(PdDoc(doc));
    EXPECT_TRUE(IsName(Get(catalog, "PageLayout"), "TwoColumnRight"));
    EXPECT_TRUE(IsName(Get(catalog, "PageMode"), "UseAttachments"));
    EXPECT_TRUE(IsName(Get(Get(catalog, "OpenAction"), "S"), "JavaScript"));
    EXPECT_TRUE(VX_ENTRY(gCOSHFT, COS_BooleanValue)(Get(Get(catalog, "ViewerPreferences"), "CenterWindow")));
    // A new page reads the saved values back. The facing choice has to be visible too, since a
    // two-page layout gives it a meaning.
    page = new Page(&Frame());
    EXPECT_EQ(static_cast<wxChoice*>(page->FindWindow(Page::kLayoutId))->GetSelection(), 4);
    EXPECT_EQ(static_cast<wxChoice*>(page->FindWindow(Page::kFacingId))->GetSelection(), 1);
    EXPECT_TRUE(page->FindWindow(Page::kFacingId)->IsShown());
    EXPECT_TRUE(static_cast<wxCheckBox*>(page->FindWindow(Page::kCenterWindowId))->GetValue());
    EXPECT_EQ(static_cast<wxChoice*>(page->FindWindow(Page::kWindowTitleId))->GetSelection(), 0);
    // Choosing full screen writes the page mode and the one to leave it for.
    Choose(*page, Page::kNavigationId, 1);
    Check(*page, Page::kFullScreenId, true);
    EXPECT_TRUE(page->Validate());
    page->Destroy();
    // The catalog handle fetched after reopening is used again here and shows the new entries,
    // because it refers to the live object. Navigation 1 now lands in NonFullScreenPageMode as
    // UseOutlines, since PageMode itself is taken by FullScreen.
    EXPECT_TRUE(IsName(Get(catalog, "PageMode"), "FullScreen"));
    EXPECT_TRUE(IsName(Get(Get(catalog, "ViewerPreferences"), "NonFullScreenPageMode"), "UseOutlines"));
    EXPECT_TRUE(IsName(Get(Get(catalog, "OpenAction"), "S"), "JavaScript"));
}

// The file asks for full screen but has no NonFullScreenPageMode, and in that state the box is
// shown unchecked. The page then disagrees with the file, so writing back untouched controls would
// drop the FullScreen mode.
TEST_F(InitialViewTab, ReadsFacingLayoutsAndFullScreenOnlyWithItsPageMode)
{
    CVxAVDoc* doc = OpenCatalog("read.pdf", "/PageLayout /TwoPageLeft /PageMode /FullScreen");
    ASSERT_NE(doc, nullptr);
    auto* page = new Page(&Frame());
    EXPECT_EQ(static_cast<wxChoice*>(page->FindWindow(Page::kLayoutId))->GetSelection(), 3);
    EXPECT_EQ(static_cast<wxChoice*>(page->FindWindow(Page::kFacingId))->GetSelection(), 0);
    EXPECT_FALSE(static_cast<wxCheckBox*>(page->FindWindow(Page::kFullScreenId))->GetValue());
    // Nothing touched: nothing written, although the page shows other values than the file.
    EXPECT_TRUE(page->Validate());
    EXPECT_FALSE(page->IsModified());
    page->Destroy();
    // A missing ViewerPreferences dictionary shows that Validate did not create an empty one on
    // the way.
    EXPECT_EQ(VX_ENTRY(gCOSHFT, COS_ObjGetType)(Get(Catalog(PdDoc(doc)), "ViewerPreferences")), 0);
    EXPECT_TRUE(IsName(Get(Catalog(PdDoc(doc)), "PageMode"), "FullScreen"));
}

TEST_F(InitialViewTab, EachGroupShowsItsPictureAndTheTwoRadiosStayOutOfSight)
{
    ASSERT_NE(OpenCatalog("pictures.pdf", ""), nullptr);
    auto* page = new Page(&Frame());
    int pictures = 0;
    // GetChildren gives direct children, so a picture nested in another panel would not be
    // counted.
    for (wxWindow* child : page->GetChildren())
        if (auto* picture = dynamic_cast<wxStaticBitmap*>(child)) {
            ++pictures;
            EXPECT_TRUE(picture->IsShown() && picture->GetBitmap().IsOk());
        }
    EXPECT_EQ(pictures, 3);
    auto* checked = dynamic_cast<wxRadioButton*>(page->FindWindow(Page::kCheckedRadioId));
    ASSERT_NE(checked, nullptr);
    EXPECT_TRUE(checked->GetValue());
    // FindWindow finds hidden windows as well, so both radios must exist for this check to run at
    // all.
    for (const int id : {Page::kCheckedRadioId, Page::kDisabledRadioId}) EXPECT_FALSE(page->FindWindow(id)->IsShown());
    EXPECT_FALSE(page->IsModified());
    page->Destroy();
}

// A refused text is replaced by the last accepted one and raises an alert. The bare "80" is
// accepted and rewritten as "80%", so that is what comes back after "20%" is refused.
TEST_F(InitialViewTab, RefusesPagesOutsideTheDocumentAndMagnificationsOutsideTheRange)
{
    ASSERT_NE(OpenCatalog("checks.pdf", ""), nullptr);
    auto* page = new Page(&Frame());
    SetZoom(*page, "80");
    EXPECT_TRUE(page->CheckZoomText());
    EXPECT_EQ(Zoom(*page), "80%");
    SetZoom(*page, "20%");
    EXPECT_FALSE(page->CheckZoomText());
    EXPECT_EQ(Zoom(*page), "80%");
    // The largest magnification tried here, entered without a percent sign. It has to pass without
    // an alert, or the count below would be off.
    SetZoom(*page, "6400");
    EXPECT_TRUE(page->CheckZoomText());
    SetPage(*page, "3");
    EXPECT_TRUE(page->CheckPageText());
    // One below the first page, one past the last of the three, and a text that is no number. Page
    // "3" was accepted just before and is what each refusal restores.
    for (const char* bad : {"0", "4", "x"}) {
        SetPage(*page, bad);
        EXPECT_FALSE(page->CheckPageText()) << bad;
        EXPECT_EQ(static_cast<wxTextCtrl*>(page->FindWindow(Page::kPageId))->GetValue(), "3") << bad;
    }
    // One alert for the zoom and one for each of the three bad pages. The accepted texts add none,
    // and the list has to be empty when the test starts.
    ASSERT_EQ(s_alerts.size(), 4u);
    EXPECT_NE(s_alerts[0].find(L"25%"), std::wstring::npos);
    EXPECT_NE(s_alerts[1].find(L"page number is invalid"), std::wstring::npos);
    page->Destroy();
}

// The user's own click on the other field takes the focus away, and that loss checks the text.
TEST_F(InitialViewTab, AWrongPageOrMagnificationIsRefusedWhenAClickTakesTheFocusAway)
{
    ASSERT_NE(OpenCatalog("clicks.pdf", ""), nullptr);
    s_alerts.clear();
    CVxDocPropDlg dialog(CVxDocPropDlg::kInitialViewTab, &Frame());
    // The body runs while the dialog is modal. An ASSERT in it returns from the lambda and not
    // from the test.
    RunModal<CVxDocPropDlg>(dialog, [](CVxDocPropDlg& d) {
        ASSERT_TRUE(PumpUntil([&] { return d.InitialViewPage()->IsShownOnScreen(); }));
        // No window manager gives the dialog the focus, as a desktop's does.
        d.Raise();
        Pump(200);
        auto* pageText = static_cast<wxTextCtrl*>(d.InitialViewPage()->FindWindow(Page::kPageId));
        auto* zoom = static_cast<wxComboBox*>(d.InitialViewPage()->FindWindow(Page::kZoomId));
        const auto clickOn = [](wxWindow* window) {
            wxUIActionSimulator input;
            // A quarter of the way across is over the text part of the combo box; the middle or
            // right could come close to its drop-down button. The simulator moves the real
            // pointer, so the window has to be on screen.
            input.MouseMove(window->ClientToScreen(wxPoint(window->GetClientSize().x / 4, window->GetClientSize().y / 2)));
            Pump();
            input.MouseClick();
            Pump(100);
        };
        // The field must own the focus first, since the check is set off by losing it.
        clickOn(pageText);
        pageText->SetValue("9");
        clickOn(zoom);
        EXPECT_TRUE(PumpUntil([] { return s_alerts.size() == 1; }));
        // The text falls back to "1", the page shown for a catalog without an open action.
        EXPECT_EQ(pageText->GetValue(), "1");
        const wxString before = zoom->GetValue();
        // The previous click left the focus in the zoom box, so a click on the page field is now
        // what makes it lose the focus.
        zoom->SetValue("20%");
        clickOn(pageText);
        EXPECT_TRUE(PumpUntil([] { return s_alerts.size() == 2; }));
        EXPECT_EQ(zoom->GetValue(), before);
    });
}
