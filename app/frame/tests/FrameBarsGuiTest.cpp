// The bars around the documents in the program's main window over the real core: the status
// bar's page edit with page labels, the output pane, the info bar's messages, plug-in panes with
// their tool bars, the names the usage log gives the bars' commands.
#include <wx/app.h>
#include <wx/button.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/hyperlink.h>
#include <wx/settings.h>
#include <wx/statbmp.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "frame/CVxAVAppFrame.h"
#include "document/CVxAVDocSelectionServerText.h"
#include "frame/CVxAVFrameBars.h"
#include "frame/CVxAVInfoBar.h"
#include "frame/CVxAVMenu.h"
#include "frame/CVxAVOutputBar.h"
#include "document/CVxAVPageViewCommands.h"
#include "document/CVxAVPageViewHistory.h"
#include "document/CVxAVPageViewScrollBar.h"
#include "frame/CVxAVRibbonSlider.h"
#include "frame/CVxAVStatusBar.h"
#include "frame/CVxVisualManagerVelox2013.h"
#include "frame/CVxDocInfoDlg.h"
#include "frame/CVxDocInfoTabCertifiedDlg.h"
#include "ContentPdf.h"
#include "DocumentTest.h"
#include "panes/view/DockingHost.h"
#include "FileBytes.h"
#include "GUI/CQzHelpIconTooltipCtrl.h"
#include "host/HostApplication.h"
#include "NativePath.h"
#include "ObjectPdf.h"
#include "panes/view/PanelToolBar.h"
#include "panes/view/PanelToolBarButton.h"
#include "host/PlugInTableCells.h"
#include "RaisedCoreCode.h"
#include "RecordingCanvas.h"
#include "ReplacedEntry.h"
#include "StateFolder.h"
#include "VxErrors.h"
#include "VxRaise.h"
#include "statusbar/view/RibbonStatusBarWindow.h"
#include "Utf8.h"
#include "Converters/CASText2CT.h"
#include "Converters/CCT2ASText.h"
#include "VxGuard.h"
#include "VxTableCells.h"
#include "ribbon/view/WxRibbonCanvas.h"
#include "model/ModuleState.h"
#include "model/ModuleStateScope.h"
#include "model/ResourceRegistry.h"
#include "model/StandardIds.h"
#include "ProgramStringIds.h"
#include "tables/ASExtraTable.h"
#include "tables/ASTable.h"
#include "tables/COSTable.h"
#include "tables/PDModelTable.h"
#include "tables/PageContentTable.h"
#include "tables/CoreTable.h"
#include "tables/ZevaDoriEntries.h"
#include "ProgramCommandIds.h"

namespace {

using vx::panes::DockSide;

// "ZevaDori" slots of entries the program itself does not call.
enum Slot {
    // Each value is an index into gZevaDoriHFT.table, as Entry uses it. The table holds untyped
    // entries, so a wrong number calls another function through the wrong signature instead of
    // failing to compile.
    kDockingPaneNew = 742,
    kDockingPaneDestroy = 744,
    kDockingPaneShow = 745,
    kDockingPaneIsActive = 746,
    kDockingPaneCreateToolBar = 767,
    kDockingPaneAddToolBarButton = 770,
    kPanelButtonNew = 771,
    kPanelButtonNewWithASText = 814,
    kDockingPaneOpen = 843,
    kOutputBarAddRow = 761,
    kOutputBarShow = 763,
};

// The docking-pane creation entry (slot 742).
using NewPane = void* (*)(Atom, Atom, const char*, ASInt32, AVRibbonIcon, const char*, ASInt32, ASInt32,
                          void (*)(void*), void*);

// The helpers reach the bars through the program's one main frame. What a test changes beyond its
// own objects, such as the default visual manager, a table slot, the registered tools or the
// frame's size, it puts back at its end so that the next test starts from the usual state.
class FrameBarsTest : public DocumentTest {
protected:
    static CVxAVFrameBars& Bars() { return *Frame().GetBars(); }
    static CVxAVStatusBar& StatusBar() { return Bars().GetStatusBar(); }
    static CVxAVInfoBar& InfoBar() { return *Bars().GetInfoBar(); }
    // The program's look as the default manager, until the test puts the plain one back.
    static CVxVisualManagerVelox2013& InstallProgramLook()
    {
        // The reference is taken before the pointer is moved into SetDefault, since the pointer is
        // null afterwards. It serves until the test sets another default, so a test finishes with
        // the look before it calls SetDefault(nullptr).
        auto made = std::make_unique<CVxVisualManagerVelox2013>();
        CVxVisualManagerVelox2013& look = *made;
        vx::ribbon::RibbonVisualManager::SetDefault(std::move(made));
        return look;
    }

    template <typename Proc>
    static Proc Entry(int slot)
    {
        // The cast checks nothing: the caller has to give the exact parameter and return types of
        // the entry in that slot.
        return reinterpret_cast<Proc>(gZevaDoriHFT.table[slot]);
    }

    // Ten pages labelled i, ii, iii, iv, then 1 to 6; `firstRange` replaces the first range.
    std::string LabelledPdf(const std::string& name, const std::string& firstRange = "<< /S /r >>")
    {
        // The keys of a /Nums array are page indexes from 0, so the second range starts at the
        // fifth page and numbers from 1 again. Page index 6 thus carries the label 3, and index 8
        // the label 5.
        return PagesPdf(name, 10, "0 " + firstRange + " 4 << /S /D >>");
    }

    // `count` pages with the page-label ranges `nums`.
    std::string PagesPdf(const std::string& name, int count, const std::string& nums)
    {
        // The body at position n becomes object n + 1: the catalog is object 1, the page tree
        // object 2 and page i object i + 3. With two pages the kids are "3 0 R 4 0 R ". The page
        // tree's place is held by an empty string until the loop has gathered them.
        std::string kids;
        std::vector<std::string> bodies = {"<< /Type /Catalog /Pages 2 0 R /PageLabels << /Nums [" + nums + "] >> >>", ""};
        for (int i = 0; i < count; ++i) {
            kids += std::to_string(i + 3) + " 0 R ";
            bodies.push_back("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 200] >>");
        }
        bodies[1] = "<< /Type /Pages /Kids [" + kids + "] /Count " + std::to_string(count) + " >>";
        const std::string path = PathOf(name);
        EXPECT_TRUE(ObjectPdf::Write(path, bodies));
        return path;
    }

    static vx::ribbon::RibbonStatusBarWindow& StatusWindow() { return *Bars().GetStatusBarWindow(); }

    static void PointAtElement(const vx::ribbon::RibbonRect& rect)
    {
        // Element rectangles are in the status window's client coordinates, while the simulated
        // pointer moves in screen coordinates.
        const vx::ribbon::RibbonPoint centre = rect.Centre();
        wxUIActionSimulator().MouseMove(StatusWindow().ClientToScreen(wxPoint(centre.x, centre.y)));
    }

    static std::wstring PageEditText() { return StatusBar().GetPageEdit()->GetEditText(); }
    // What the page edit's field shows.
    static std::wstring PageFieldText()
    {
        // The element keeps its own edit text, and the text control laid over the bar keeps
        // another. The tests compare both, because a refused entry has to be undone in the two
        // places. A field that does not exist gives an empty text.
        const wxTextCtrl* field = StatusWindow().GetField(*StatusBar().GetPageEdit());
        return field ? field->GetValue().ToStdWstring() : std::wstring();
    }

    // Puts the text into the page edit's field and commits it as Enter does.
    static void TypePage(const std::wstring& text)
    {
        // The Enter event is built and handed to the field directly, so this way needs neither the
        // keyboard focus nor a window on the screen, unlike TypeInto. The event carries the text
        // too, for a handler that reads it from there.
        wxTextCtrl* field = Bars().GetStatusBarWindow()->GetField(*StatusBar().GetPageEdit());
        ASSERT_NE(field, nullptr);
        field->SetValue(text);
        wxCommandEvent enter(wxEVT_TEXT_ENTER, field->GetId());
        enter.SetEventObject(field);
        enter.SetString(text);
        field->ProcessWindowEvent(enter);
        Pump();
    }

    // Clicks into the edit's field, types the text over what it shows and presses Enter.
    // Types the text into the box and presses Enter, or with `leave` gives the page view the focus.
    static void TypeInto(const vx::ribbon::RibbonEdit& edit, const std::string& text, CVxAVDoc* leave = nullptr)
    {
        // The pointer and the keys are simulated through the display, so callers first wait until
        // the status window is shown on the screen. A failed assertion here leaves this helper,
        // not the test that called it.
        wxTextCtrl* field = StatusWindow().GetField(edit);
        ASSERT_NE(field, nullptr);
        wxUIActionSimulator user;
        user.MouseMove(field->GetScreenPosition() + field->GetSize() / 2);
        user.MouseClick();
        Pump();
        // Home, then Shift+End, selects whatever the click left in the field, and Backspace
        // removes it. Deleting first, rather than typing over the selection, lets an empty text
        // really leave an empty field.
        user.Char(WXK_HOME);
        user.Char(WXK_END, wxMOD_SHIFT);
        user.Char(WXK_BACK);
        if (!text.empty()) user.Text(text.c_str());
        if (leave) {
            // The simulated keys arrive through the display: the focus moves once they are in.
            PumpUntil([&] { return field->GetValue() == text; });
            ViewOf(*leave).SetFocus();
        } else {
            user.Char(WXK_RETURN);
        }
        Pump();
    }
};

TEST_F(FrameBarsTest, ThePageEditShowsLabelsAndGoesToTheTypedPage)
{
    // The page edit shows the label first and the place in the document after it, so the first
    // page reads "i (1 OF 10)".
    CVxAVDoc* doc = Open(LabelledPdf("labels.pdf"));
    ASSERT_NE(doc, nullptr);
    Pump();
    EXPECT_TRUE(Bars().GetStatusBarWindow()->IsShown());
    EXPECT_EQ(PageEditText(), L"i (1 OF 10)");

    // No page is labelled 7, as the labels end at 6, so the text counts as a page number: the
    // seventh page, index 6, whose label is 3.
    TypePage(L"7");
    EXPECT_TRUE(PumpUntil([&] { return ViewOf(*doc).GetPageNum() == 6; }));
    EXPECT_EQ(PageEditText(), L"3 (7 OF 10)");
    // Replacing the label number goes to the page with that label in the same range.
    TypePage(L"5 (7 OF 10)");
    // Label 5 lies in the range that starts at index 4, so the page wanted is 4 + 5 - 1 = 8,
    // although the bracket still names the seventh page.
    EXPECT_TRUE(PumpUntil([&] { return ViewOf(*doc).GetPageNum() == 8; }));
    TypePage(L"iv (4 OF 10)");
    EXPECT_TRUE(PumpUntil([&] { return ViewOf(*doc).GetPageNum() == 3; }));
    EXPECT_EQ(PageEditText(), L"iv (4 OF 10)");
    // One number below the first page, one past the last of ten, and a text that is neither a
    // label nor a number. The view has to stay at index 3, and the typed text has to give way to
    // that page's own.
    for (const wchar_t* refused : {L"0", L"11", L"abc"}) {
        TypePage(refused);
        EXPECT_EQ(ViewOf(*doc).GetPageNum(), 3) << refused;
        EXPECT_EQ(PageEditText(), L"iv (4 OF 10)") << refused;
        EXPECT_EQ(PageFieldText(), L"iv (4 OF 10)") << refused;
    }
    Close(*doc);
    Pump();
    EXPECT_FALSE(Bars().GetStatusBarWindow()->IsShown()) << "no document, no status bar";
}

TEST_F(FrameBarsTest, PageDownShowsEachNewPageInThePageEdit)
{
    CVxAVDoc* doc = Open(LabelledPdf("pages.pdf"));
    ASSERT_NE(doc, nullptr);
    CVxAVPageView& view = ViewOf(*doc);
    view.SetFocus();
    Pump();
    for (int page = 1; page <= 3; ++page) {
        // A press may scroll without reaching the next page, so several are allowed, ten at most.
        // Waiting for the scroll position to grow after each one keeps the keys from running ahead
        // of the view, which could carry it past the page the next assertion expects.
        for (int press = 0; press < 10 && view.GetPageNum() < page; ++press) {
            const int before = view.GetScrollPos().y;
            wxUIActionSimulator().Char(WXK_PAGEDOWN);
            ASSERT_TRUE(PumpUntil([&] { return view.GetScrollPos().y > before; }));
        }
        ASSERT_EQ(view.GetPageNum(), page);
        // Only the part in brackets is looked for, since the label before it changes from page to
        // page: for index 1 this is "(2 OF 10)".
        const std::wstring shown = L"(" + std::to_wstring(page + 1) + L" OF 10)";
        EXPECT_NE(PageEditText().find(shown), std::wstring::npos) << PageEditText();
        EXPECT_EQ(PageFieldText(), PageEditText());
    }
    Close(*doc);
    Pump();
}

TEST_F(FrameBarsTest, ADocumentOpenedAfterAnEmptyStartTakesAPageTypedIntoThePageEdit)
{
    // The test is about the first document after none, so it stops at once if a document is still
    // open, and the disabled edit shows that the bar has noticed the empty state.
    ASSERT_EQ(TheHostApplication().frontDocument, nullptr);
    Pump();
    ASSERT_FALSE(StatusBar().GetPageEdit()->IsEnabled()) << "no document, nothing to type into";
    CVxAVDoc* doc = Open(PagesPdf("typed.pdf", 5, "0 << /S /D >>"));
    ASSERT_NE(doc, nullptr);
    ASSERT_TRUE(PumpUntil([] { return StatusWindow().IsShownOnScreen(); }));
    TypeInto(*StatusBar().GetPageEdit(), "4");
    EXPECT_TRUE(PumpUntil([&] { return ViewOf(*doc).GetPageNum() == 3; }));
    // Here the label and the page number are both 4, so the number is not repeated in brackets as
    // it is for the labelled documents.
    EXPECT_EQ(PageEditText(), L"4 OF 5");
    Close(*doc);
}

TEST_F(FrameBarsTest, ATypedZoomIsHeldToTheRangeAndATextWithoutANumberChangesNothing)
{
    CVxAVDoc* doc = Open(PagesPdf("zoomed.pdf", 2, "0 << /S /D >>"));
    ASSERT_NE(doc, nullptr);
    ASSERT_TRUE(PumpUntil([] { return StatusWindow().IsShownOnScreen(); }));
    struct Case {
        const char* typed;
        double zoom;
        const wchar_t* shown;
    };
    // The zoom is held between 0.01 and 64, shown as 1% and 6400%. The order of the rows matters:
    // "%" and the empty text carry no number and have to keep the 75% that the row before them
    // set. The last number has twenty digits, more than a 64-bit integer holds, and still has to
    // end at the upper bound.
    const Case cases[] = {
        {"250%", 2.5, L"250%"}, {"0", 0.01, L"1%"},   {"9000", 64, L"6400%"},
        {"75", 0.75, L"75%"},   {"%", 0.75, L"75%"},  {"", 0.75, L"75%"},
        {"6400", 64, L"6400%"}, {"1", 0.01, L"1%"},   {"99999999999999999999", 64, L"6400%"},
    };
    for (const Case& c : cases) {
        TypeInto(*StatusBar().GetZoomBox(), c.typed);
        EXPECT_TRUE(PumpUntil([&] { return ViewOf(*doc).GetZoom() == c.zoom; })) << c.typed;
        EXPECT_EQ(StatusBar().GetZoomBox()->GetEditText(), c.shown) << c.typed;
    }
    Close(*doc);
}

TEST_F(FrameBarsTest, LeavingThePageOrZoomBoxAppliesWhatWasTyped)
{
    CVxAVDoc* doc = Open(PagesPdf("left.pdf", 5, "0 << /S /D >>"));
    ASSERT_NE(doc, nullptr);
    ASSERT_TRUE(PumpUntil([] { return StatusWindow().IsShownOnScreen(); }));
    // Passing the document makes TypeInto give the page view the focus instead of pressing Enter,
    // so losing the focus is what has to apply the value. The call for the page edit then clicks
    // back into the bar.
    TypeInto(*StatusBar().GetZoomBox(), "200", doc);
    EXPECT_TRUE(PumpUntil([&] { return ViewOf(*doc).GetZoom() == 2.0; })) << ViewOf(*doc).GetZoom();
    TypeInto(*StatusBar().GetPageEdit(), "3", doc);
    EXPECT_TRUE(PumpUntil([&] { return ViewOf(*doc).GetPageNum() == 2; })) << ViewOf(*doc).GetPageNum();
    Close(*doc);
}

TEST_F(FrameBarsTest, BackAndForwardStepThroughPagesTypedIntoThePageEditOneAtATime)
{
    CVxAVDoc* doc = Open(PagesPdf("far.pdf", 150, "0 << /S /D >>"));
    ASSERT_NE(doc, nullptr);
    const CVxAVPageViewHistory& history = doc->ViewHistory();
    ASSERT_TRUE(PumpUntil([] { return StatusWindow().IsShownOnScreen(); }));
    // The view of the first page has to be in the history before other pages are typed; without it
    // the second step back would have nowhere to go.
    ASSERT_TRUE(PumpUntil([&] { return history.Size() == 1; })) << "the first view";
    // Typed page numbers count from 1 and GetPageNum from 0, so the history becomes 0, 49, 119.
    for (const char* page : {"50", "120"}) TypeInto(*StatusBar().GetPageEdit(), page);
    ASSERT_TRUE(PumpUntil([&] { return ViewOf(*doc).GetPageNum() == 119; }));
    Pump();
    // Runs the command as its keyboard shortcut would and reports whether the view reached the
    // page index in time. Naming the exact page catches a command that skips a stop.
    const auto step = [&](int command, int page) {
        Frame().ExecuteCommand({command, vx::fw::CommandOrigin::Accelerator});
        return PumpUntil([&] { return ViewOf(*doc).GetPageNum() == page; });
    };
    // From 119 two steps back give 49 and 0, and two forward give 49 and 119 again. Being back at
    // the newest view, the history has nothing further ahead.
    EXPECT_TRUE(step(ProgramCommandIds::kPreviousView, 49));
    EXPECT_TRUE(step(ProgramCommandIds::kPreviousView, 0));
    EXPECT_TRUE(step(ProgramCommandIds::kNextView, 49));
    EXPECT_TRUE(step(ProgramCommandIds::kNextView, 119));
    EXPECT_FALSE(history.CanMoveNext());
    Close(*doc);
}

TEST_F(FrameBarsTest, ThePageEditShowsAPrefixedLabelWholeOnEveryPage)
{
    // With the prefix the label T-1 differs from the page number 1, so both are shown, which makes
    // a much longer text than a bare number.
    CVxAVDoc* doc = Open(PagesPdf("prefixed.pdf", 200, "0 << /S /D /P (T-) >>"));
    ASSERT_NE(doc, nullptr);
    ASSERT_TRUE(PumpUntil([] { return StatusWindow().IsShownOnScreen(); }));
    EXPECT_EQ(PageEditText(), L"T-1 (1 OF 200)");
    // The first page has the short text "T-1 (1 OF 200)", the others the longer "T-195 (195 OF
    // 200)" and "T-200 (200 OF 200)", so a field sized for the first page would cut the later ones
    // off.
    for (int page : {0, 194, 199}) {
        // The page is changed through the view's entry and not by typing, so the text in the field
        // has to come from the view's change of page.
        VX_ENTRY(gZevaDoriHFT, AVPageViewGoTo_Internal)(ViewOf(*doc).Handle(), page);
        const std::wstring text = L"T-" + std::to_wstring(page + 1) + L" (" + std::to_wstring(page + 1) + L" OF 200)";
        wxTextCtrl* field = StatusWindow().GetField(*StatusBar().GetPageEdit());
        ASSERT_NE(field, nullptr);
        ASSERT_TRUE(PumpUntil([&] { return field->GetValue().ToStdWstring() == text; })) << page;
        // As wide as the toolkit says the field must be to show the text.
        EXPECT_GE(field->GetSize().x, field->GetSizeFromTextSize(field->GetTextExtent(text).x).x) << page;
    }
    Close(*doc);
}

TEST_F(FrameBarsTest, StatusBarButtonsAndTheSlidersZoomButtonsShowTheirTips)
{
    CVxAVDoc* doc = Open(LabelledPdf("tips.pdf"));
    ASSERT_NE(doc, nullptr);
    ASSERT_TRUE(PumpUntil([] { return StatusWindow().IsShownOnScreen(); }));
    const CVxAVRibbonSlider& slider = *StatusBar().GetSlider();
    struct Case {
        vx::ribbon::RibbonRect rect;
        int string;
    };
    // For the three bar buttons the command number is also the number of the tip's string. The
    // slider's two zoom buttons are parts of one element, so their rectangles come from the slider
    // and their strings are given apart. The rectangles are read here once, after the window is on
    // the screen and laid out.
    const Case cases[] = {
        {StatusBar().FindByID(32852)->GetRect(), 32852}, {StatusBar().FindByID(33076)->GetRect(), 33076},
        {StatusBar().FindByID(32889)->GetRect(), 32889}, {slider.GetZoomOutRect(), 144},
        {slider.GetZoomInRect(), 143},
    };
    for (const Case& c : cases) {
        const std::wstring tip = vx::fw::ModuleState::String(c.string);
        // An empty string would equal the tip of a window that shows none, and the wait below
        // would then pass without a tip.
        EXPECT_FALSE(tip.empty()) << c.string;
        ASSERT_FALSE(c.rect.IsEmpty()) << c.string;
        PointAtElement(c.rect);
        EXPECT_TRUE(PumpUntil([&] { return StatusWindow().GetToolTipText().ToStdWstring() == tip; })) << c.string;
    }
    Close(*doc);
}

TEST_F(FrameBarsTest, TheZoomSliderStandsOutFromTheBarBeforeItIsTouched)
{
    // The look has to be in place before the document opens the bar, since the test is about the
    // colours this look draws at first sight.
    vx::ribbon::RibbonVisualManager::SetDefault(std::make_unique<CVxVisualManagerVelox2013>());
    CVxAVDoc* doc = Open(LabelledPdf("slider.pdf"));
    ASSERT_NE(doc, nullptr);
    ASSERT_TRUE(PumpUntil([] { return StatusWindow().IsShownOnScreen(); }));
    const wxSize size = StatusWindow().GetClientSize();
    wxBitmap bitmap(size, 24);
    {
        // The memory DC lives in its own block because a bitmap must no longer be selected into a
        // DC when it is converted to an image.
        wxMemoryDC dc(bitmap);
        vx::ribbon::WxRibbonCanvas canvas(dc);
        // The bar is drawn into a bitmap of the window's own width, starting at 0,0, so the
        // rectangles of its elements can be used as pixel positions in the image without a shift.
        StatusBar().Draw(canvas, {0, 0, size.x, size.y});
    }
    const wxImage image = bitmap.ConvertToImage();
    const auto colourAt = [&image](vx::ribbon::RibbonPoint p) {
        return wxColour(image.GetRed(p.x, p.y), image.GetGreen(p.x, p.y), image.GetBlue(p.x, p.y));
    };
    const CVxAVRibbonSlider& slider = *StatusBar().GetSlider();
    const vx::ribbon::RibbonRect channel = slider.GetChannelRect();
    // The point for the bar's own colour lies in the same column as the one for the channel, but
    // one pixel below the slider's top, where neither the channel nor the thumb is drawn.
    const vx::ribbon::RibbonPoint bar{channel.left + 2, slider.GetRect().top + 1};
    EXPECT_NE(colourAt(slider.GetThumbRect().Centre()), colourAt(bar)) << "the thumb";
    EXPECT_NE(colourAt({channel.left + 2, channel.Centre().y}), colourAt(bar)) << "the channel";
    Close(*doc);
    vx::ribbon::RibbonVisualManager::SetDefault(nullptr);
}

TEST_F(FrameBarsTest, ThePageAndZoomBoxesSitOnTheAccentColourUnlessThePlainLookIsDrawn)
{
    CVxVisualManagerVelox2013& look = InstallProgramLook();
    CVxAVDoc* doc = Open(LabelledPdf("look.pdf"));
    ASSERT_NE(doc, nullptr);
    ASSERT_TRUE(PumpUntil([] { return StatusWindow().IsShownOnScreen(); }));
    const wxSize size = StatusWindow().GetClientSize();
    // Draws the whole bar anew for each question, because the highlight changes between two calls,
    // and reads the pixel two to the right of and two below the corner of the box's edit
    // rectangle.
    const auto colourAt = [&size](const vx::ribbon::RibbonEdit& box) {
        wxBitmap bitmap(size, 24);
        {
            wxMemoryDC dc(bitmap);
            vx::ribbon::WxRibbonCanvas canvas(dc);
            StatusBar().Draw(canvas, {0, 0, size.x, size.y});
        }
        const wxImage image = bitmap.ConvertToImage();
        const vx::ribbon::RibbonPoint p{box.GetEditRect().left + 2, box.GetEditRect().top + 2};
        return vx::ribbon::RibbonColour::Rgb(image.GetRed(p.x, p.y), image.GetGreen(p.x, p.y), image.GetBlue(p.x, p.y));
    };
    vx::ribbon::RibbonEdit& page = *StatusBar().GetPageEdit();
    vx::ribbon::RibbonEdit& zoom = *StatusBar().GetZoomBox();
    // The pointer entering a box's field makes the box hot, leaving it cools it.
    const wxTextCtrl* pageField = StatusWindow().GetField(page);
    ASSERT_NE(pageField, nullptr);
    wxUIActionSimulator mouse;
    // This part asks whether the real pointer turns the highlight on and off. The second move ends
    // 30 pixels above the field's top edge, outside the box.
    mouse.MouseMove(pageField->GetScreenPosition() + pageField->GetSize() / 2);
    EXPECT_TRUE(PumpUntil([&] { return page.IsHighlighted(); }));
    mouse.MouseMove(pageField->GetScreenPosition() + wxPoint(pageField->GetSize().x / 2, -30));
    EXPECT_TRUE(PumpUntil([&] { return !page.IsHighlighted(); }));
    for (bool plain : {false, true}) {
        // Changing the look alone is not enough for the text fields, which are controls with a
        // background colour of their own: the layout is done again before that colour is read.
        look.UsePlainLook(plain);
        StatusWindow().RecalcLayout();
        for (vx::ribbon::RibbonEdit* box : {&page, &zoom}) {
            const wxTextCtrl* field = StatusWindow().GetField(*box);
            ASSERT_NE(field, nullptr);
            // The comparison itself is compared with !plain, so one line covers both looks: the
            // colour has to be the accent in the program's look and has to differ from it in the
            // plain one.
            EXPECT_EQ(field->GetBackgroundColour() == vx::ribbon::WxRibbonCanvas::ToWx(CVxVisualManagerVelox2013::kAccent),
                      !plain);
            // From here the highlight is set by hand, so the colours do not depend on where the
            // pointer stands. The last call cools the box again for the next round.
            box->SetHighlighted(false);
            EXPECT_EQ(colourAt(*box) == CVxVisualManagerVelox2013::kAccent, !plain) << plain;
            box->SetHighlighted(true);
            EXPECT_EQ(colourAt(*box) == look.Roles().statusBarHighlight, !plain) << plain;
            box->SetHighlighted(false);
        }
    }
    Close(*doc);
    vx::ribbon::RibbonVisualManager::SetDefault(nullptr);
    // After the default look is back the layout is done once more, so that the text fields do not
    // go on with the colours of the look just removed.
    StatusWindow().RecalcLayout();
}

// The find field's search button sits on the accent tint, and on the field's own fill in the
// plain look.
TEST_F(FrameBarsTest, TheFindFieldsSearchButtonSitsOnTheAccentTintUnlessThePlainLookIsDrawn)
{
    CVxVisualManagerVelox2013& look = InstallProgramLook();
    CVxAVDoc* doc = Open(LabelledPdf("find.pdf"));
    ASSERT_NE(doc, nullptr);
    ASSERT_TRUE(PumpUntil([] { return StatusWindow().IsShownOnScreen(); }));
    vx::ribbon::RibbonEdit& find = *StatusBar().GetFindEdit();
    // The search button belongs to the edit's search mode; without the mode or with an empty
    // rectangle the counts below would say nothing about the button.
    ASSERT_TRUE(find.IsSearchMode());
    ASSERT_FALSE(find.GetSearchButtonRect().IsEmpty());
    // The tint is copied before the plain look is switched on, so both rounds look for the same
    // colour.
    const vx::ribbon::RibbonColour tint = look.Roles().accentTint;
    for (bool plain : {false, true}) {
        look.UsePlainLook(plain);
        // A recording canvas notes each fill and counts the images instead of painting. The tint
        // can thus be counted: one fill in the program's look, none in the plain one, while the
        // image is drawn once in both.
        vx::ribbon::test::RecordingCanvas canvas;
        find.OnDraw(canvas);
        EXPECT_EQ(canvas.images, 1) << "the search image, over its fill";
        EXPECT_EQ(std::count(canvas.fills.begin(), canvas.fills.end(), tint), plain ? 0 : 1) << plain;
    }
    Close(*doc);
    vx::ribbon::RibbonVisualManager::SetDefault(nullptr);
}

TEST_F(FrameBarsTest, TheZoomBoxTakesOnlyDigitsAndThePercentSign)
{
    CVxAVDoc* doc = Open(LabelledPdf("zoom.pdf"));
    ASSERT_NE(doc, nullptr);
    ASSERT_TRUE(PumpUntil([] { return StatusWindow().IsShownOnScreen(); }));
    wxTextCtrl* field = StatusWindow().GetField(*StatusBar().GetZoomBox());
    ASSERT_NE(field, nullptr);
    // A typed character the box refuses is consumed before the field sees it; others go on.
    for (wchar_t c : std::wstring(L"0123456789%xa.- ")) {
        // The event is built by hand and carries the character both as Unicode value and as key
        // code, whichever of the two a handler reads.
        wxKeyEvent typed(wxEVT_CHAR);
        typed.m_uniChar = c;
        typed.m_keyCode = c;
        typed.SetEventObject(field);
        // ProcessWindowEvent returns true when a handler took the event and did not skip it, which
        // here means that the character was refused. The letters, the point, the minus sign and
        // the space have to give true, the digits and % false.
        const bool refused = field->ProcessWindowEvent(typed);
        EXPECT_EQ(refused, std::wstring(L"0123456789%").find(c) == std::wstring::npos) << char(c);
    }
    Close(*doc);
}

TEST_F(FrameBarsTest, TheFindButtonsSearchForTheTypedTextAndTheScrollBarFollows)
{
    // "cat" at the foot of pages 1 and 3, "dog" on page 2, so each match scrolls the view.
    const ContentPdf::Page cat{{{72, 40, 12, "cat", ""}}, {}};
    const ContentPdf::Page dog{{{72, 40, 12, "dog", ""}}, {}};
    CVxAVDoc* doc = Open(ContentPdf::Write(PathOf("find.pdf"), {cat, dog, cat}));
    ASSERT_NE(doc, nullptr);
    ASSERT_TRUE(PumpUntil([] { return StatusWindow().IsShownOnScreen(); }));
    CVxAVPageView& view = ViewOf(*doc);
    // The bar is compared with the view after each search, because a match moves the view without
    // the user touching the bar.
    const CVxAVPageViewScrollBar& bar = *view.ScrollBar(wxVERTICAL);
    wxTextCtrl* field = StatusWindow().GetField(*StatusBar().GetFindEdit());
    ASSERT_NE(field, nullptr);
    // Selecting all lets the typed text replace the former one. The wait at the end makes sure
    // that the last key has arrived before a button is clicked; no Enter is sent.
    const auto type = [&](const char* text) {
        ClickAt(field, wxPoint(4, field->GetSize().y / 2));
        field->SetFocus();
        field->SelectAll();
        Pump();
        wxUIActionSimulator().Text(text);
        return PumpUntil([&] { return field->GetValue() == text; });
    };
    // Gives the page index of the selected text, or -1 when the document's selection is of another
    // kind. The type is checked first because the cast to PDText holds for a text selection alone.
    const auto matchPage = [&] {
        return doc->GetSelectionType() == CVxAVDocSelectionServerText::Type()
                   ? VX_ENTRY(gPDModelHFT, PDModel_PDTextGetPageNumber)(static_cast<PDText>(doc->GetSelection()))
                   : -1;
    };
    struct Step {
        const char* typed;
        int button;
        int page;
    };
    // Typed without Enter: the buttons act on what the box shows.
    const Step steps[] = {{"cat", 33076, 0}, {nullptr, 33076, 2}, {nullptr, 33075, 0}, {"dog", 33076, 1}};
    for (const Step& step : steps) {
        if (step.typed) {
            ASSERT_TRUE(type(step.typed)) << step.typed;
        }
        const vx::ribbon::RibbonElement* button = StatusBar().FindByID(step.button);
        ASSERT_NE(button, nullptr);
        // The buttons may be enabled a moment after the text has changed, and a click on a
        // disabled one would be lost.
        ASSERT_TRUE(PumpUntil([&] { return button->IsEnabled(); })) << step.button;
        const vx::ribbon::RibbonPoint centre = button->GetRect().Centre();
        // Two quick clicks on a button are a double click, which runs it once.
        Pump(wxSystemSettings::GetMetric(wxSYS_DCLICK_MSEC));
        ClickAt(&StatusWindow(), wxPoint(centre.x, centre.y));
        EXPECT_TRUE(PumpUntil([&] { return matchPage() == step.page; })) << step.button << " to " << step.page;
        EXPECT_TRUE(PumpUntil([&] { return bar.GetThumbPosition() == view.GetScrollPos().y; }))
            << "bar " << bar.GetThumbPosition() << ", view " << view.GetScrollPos().y;
    }
    EXPECT_TRUE(s_alerts.empty());
    Close(*doc);

    // The search goes with its document: Next in the document opened after it finds there.
    doc = Open(ContentPdf::Write(PathOf("find-next.pdf"), {dog, cat}));
    ASSERT_NE(doc, nullptr);
    const vx::ribbon::RibbonElement* next = StatusBar().FindByID(33076);
    ASSERT_TRUE(PumpUntil([&] { return next->IsEnabled(); }));
    Pump(wxSystemSettings::GetMetric(wxSYS_DCLICK_MSEC));
    ClickAt(&StatusWindow(), wxPoint(next->GetRect().Centre().x, next->GetRect().Centre().y));
    // Nothing is typed for this document. Its first page holds "dog", the text typed last, so
    // index 0 shows that the search ran here with the box's text; "cat" would have given index 1.
    EXPECT_TRUE(PumpUntil([&] { return matchPage() == 0; }));
    Close(*doc);
}

TEST_F(FrameBarsTest, ADoubleClickOnNextPageTurnsTwoPages)
{
    CVxAVDoc* doc = Open(LabelledPdf("double é.pdf"));
    ASSERT_NE(doc, nullptr);
    ASSERT_TRUE(PumpUntil([] { return StatusWindow().IsShownOnScreen(); }));
    const CVxAVPageView& view = ViewOf(*doc);
    // The button is an element drawn by the status bar and not a window, so its place comes from
    // its rectangle and its state from the element.
    const vx::ribbon::RibbonElement* button = StatusBar().FindByID(ProgramCommandIds::kNextPage);
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return button->IsEnabled(); }));
    const int start = view.GetPageNum();
    const vx::ribbon::RibbonPoint centre = button->GetRect().Centre();
    wxUIActionSimulator user;
    // The pointer is moved and the move handled before the double click, so both clicks meet a bar
    // that already knows which element lies under the pointer.
    user.MouseMove(StatusWindow().ClientToScreen(wxPoint(centre.x, centre.y)));
    Pump();
    user.MouseDblClick();
    EXPECT_TRUE(PumpUntil([&] { return view.GetPageNum() == start + 2; })) << "each click of a double click turns a page";
    Close(*doc);
}

TEST_F(FrameBarsTest, CraftedLabelStartNumbersAreClamped)
{
    // In the letter style the letter is repeated once more after each 26 pages, so a start of
    // 2147483647 taken literally would need a label of over 82 million letters. The other start,
    // -5, lies below 1, and Roman numerals have no negative numbers.
    for (const char* range : {"<< /S /A /St 2147483647 >>", "<< /S /R /St -5 >>"}) {
        CVxAVDoc* doc = Open(LabelledPdf("crafted.pdf", range));
        ASSERT_NE(doc, nullptr);
        Pump();
        const std::wstring text = PageEditText();
        // The test leaves open which label a clamped number gives. It asks for a text of bounded
        // length that still names the place in the document.
        EXPECT_LT(text.size(), 5000u) << range;
        EXPECT_NE(text.find(L"(1 OF 10)"), std::wstring::npos) << range;
        Close(*doc);
        Pump();
    }
}

TEST_F(FrameBarsTest, TheOutputPaneAppearsWithItsFirstRowAndHidesOnClear)
{
    void* output = Entry<void* (*)()>(AVAppGetOutputBar_Internal_Slot)();
    ASSERT_NE(output, nullptr);
    CVxAVOutputBar& bar = *Bars().GetOutputBar();
    const int paneId = bar.GetPane().GetID();
    EXPECT_EQ(paneId, 23551) << "the first bottom pane";
    // The tab exists from the start and is merely hidden while the pane has nothing to show, so
    // Find succeeds before the first row.
    vx::panes::VerticalTabBar* tabs = Bars().GetDockingHost()->GetTabBar(DockSide::Bottom);
    ASSERT_NE(tabs->Strip().Find(paneId), nullptr);
    EXPECT_TRUE(tabs->Strip().Find(paneId)->hidden);

    const CCT2ASText line(L"Script error: x is not defined");
    // The first row goes through the text form of the entry, the second through the 8-bit form.
    // Both have to end in the same text, each row closed by a line break.
    Entry<void (*)(void*, ASText, ASInt32)>(AVOutputBarAddRowWithASText_Internal_Slot)(output, line.Get(), 0);
    Entry<void (*)(void*, const char*, ASInt32)>(kOutputBarAddRow)(output, "second", 0);
    EXPECT_FALSE(tabs->Strip().Find(paneId)->hidden);
    EXPECT_EQ(bar.GetText(), L"Script error: x is not defined\nsecond\n");
    // A null bar is accepted here and means the program's own output pane, whereas the two entries
    // that add rows refuse it.
    Entry<void (*)(void*, ASInt32)>(kOutputBarShow)(nullptr, 1);
    Pump();
    EXPECT_TRUE(Bars().GetDockingHost()->IsPaneShown(paneId));

    // The Clear button of the pane's tool bar.
    const int clear = 23701;
    // The button's command is enabled while there is text. Running it empties the text and hides
    // both the pane and its tab, after which the command is disabled.
    ASSERT_NE(Bars().FindPanelToolBarButton(clear), nullptr);
    EXPECT_TRUE(Bars().FindPanelToolBarButton(clear)->GetIcon().IsOk()) << "image 0 of strip 726";
    EXPECT_TRUE(Frame().QueryCommand(clear).IsEnabled());
    Frame().ExecuteCommand({clear, vx::fw::CommandOrigin::Mouse});
    Pump();
    EXPECT_TRUE(bar.GetText().empty());
    EXPECT_TRUE(tabs->Strip().Find(paneId)->hidden);
    EXPECT_FALSE(Bars().GetDockingHost()->IsPaneShown(paneId));
    EXPECT_FALSE(Frame().QueryCommand(clear).IsEnabled()) << "nothing to clear";
}

// Keeps the guard blocks the program logs while it lives.
class KeptGuardBlocks {
public:
    // The former sink is kept before the new one is set. The new one is a lambda without captures,
    // so it can reach the text only through the static function; that is also why the text is
    // cleared here, as blocks of an earlier object would still be in it.
    KeptGuardBlocks() : m_before(vx::ExceptionLogSink())
    {
        Text().clear();
        vx::ExceptionLogSink() = [](const char* block) { Text() += block; };
    }
    // Putting the former sink back here covers a test that a failed assertion ends early.
    ~KeptGuardBlocks() { vx::ExceptionLogSink() = m_before; }
    static std::string& Text()
    {
        static std::string blocks;
        return blocks;
    }

private:
    vx::ExceptionLogWriter m_before;
};

// Both output-bar writers refuse a null bar with the same core error, which names the entry in the
// core's log; the 8-bit one logs it first.
TEST_F(FrameBarsTest, AnOutputRowForNoBarRaisesABadParameterAndThe8BitFormLogsIt)
{
    // The folder has to be set up before the errors are raised, since the test later reads the
    // core's log from below its path.
    const StateFolder state("output-bar-log");
    const KeptGuardBlocks log;
    const std::wstring before = Bars().GetOutputBar()->GetText();
    const CCT2ASText line(L"lost");
    EXPECT_EQ(RaisedCode([&] { Entry<void (*)(void*, ASText, ASInt32)>(AVOutputBarAddRowWithASText_Internal_Slot)(nullptr, line.Get(), 0); }),
              0x40000003);
    // Checked between the two calls because the blocks add up: after the second call it could no
    // longer be told that the text form logged none.
    EXPECT_TRUE(log.Text().empty());
    EXPECT_EQ(RaisedCode([&] { Entry<void (*)(void*, const char*, ASInt32)>(kOutputBarAddRow)(nullptr, "lost", 0); }), 0x40000003);
    EXPECT_NE(log.Text().find("Exception handled: 0x40000003"), std::string::npos) << log.Text();
    EXPECT_NE(log.Text().find("Function: AVOutputBarAddRow_Internal"), std::string::npos) << log.Text();
    const std::string raised = vxtest::FileBytes(state.Path() + "/velox/core-exceptions.log");
    // The text searched for names the text form of the entry, so this record has to be there
    // whatever the 8-bit form adds to the log.
    EXPECT_NE(raised.find("Message: Bad parameter in function AVOutputBarAddRowWithASText_Internal.\nFile: CVxAVOutputBar"),
              std::string::npos)
        << raised;
    EXPECT_EQ(Bars().GetOutputBar()->GetText(), before);
}

// The recovered message names the original file that the recovery information keeps pointing to:
// a copy and the user's own save leave it and its button, while the save takes the repaired
// message that it made untrue.
TEST_F(FrameBarsTest, TheRecoveredMessageAndItsButtonStayThroughTheUsersSave)
{
    CVxAVDoc* doc = Open(PagesPdf("recovered.pdf", 1, "0 << /S /D >>"));
    ASSERT_NE(doc, nullptr);
    InfoBar().AddMessage(doc->Handle(), L"Repaired", CVxAVInfoBar::kRepaired);
    InfoBar().AddMessage(doc->Handle(), L"Recovered", CVxAVInfoBar::kRecovered, vx::NativePath::FromBytes(PathOf("original.pdf")));
    // A changed title gives the document something to save. The last argument is the length of
    // "Kept", 4 bytes.
    VX_ENTRY(gPDModelHFT, PDModel_DocSetInfoText)(doc->GetPDDoc(), "Title", "Kept", 4);

    const std::wstring copy = vx::NativePath::FromBytes(PathOf("copy.pdf"));
    const ASFileSys fileSys = VX_ENTRY(gASHFT, AS_GetDefaultFileSys)();
    // The atom "Wstring" tells the file system what kind of pointer follows, so it has to match
    // the wide characters of `copy`. The path name belongs to the file system that made it and is
    // released through the same one, after the save.
    const ASPathName pathName = VX_ENTRY(gASHFT, AS_FileSysCreatePathName)(
        fileSys, VX_ENTRY(gCoreHFT, Core_AtomFromString)("Wstring"), copy.c_str(), nullptr);
    VX_ENTRY(gPDModelHFT, PDModel_DocSave)(doc->GetPDDoc(), kPDSaveFull | kPDSaveCopy, pathName, fileSys, nullptr, nullptr);
    VX_ENTRY(gASHFT, AS_FileSysReleasePathName)(fileSys, pathName);

    Frame().ExecuteCommand({vx::fw::StandardIds::FileSave, vx::fw::CommandOrigin::Accelerator});
    // Saving runs as a command, so the test waits for its effect. An id of -1 means that the
    // document has no message of that type; the repaired message has to reach it while the
    // recovered one keeps an id.
    EXPECT_TRUE(PumpUntil([&] { return doc->GetInfoBarMessageID(CVxAVInfoBar::kRepaired) == -1; }));
    EXPECT_NE(doc->GetInfoBarMessageID(CVxAVInfoBar::kRecovered), -1);
    EXPECT_EQ(InfoBar().GetText(), L"Recovered");
    EXPECT_FALSE(InfoBar().GetButtonRect().IsEmpty()) << "View Original File";
    Close(*doc);
}

// A long message, as the recovered message is on a window 1024 wide, wraps: the bar shows it
// whole, in lines within its text's room.
TEST_F(FrameBarsTest, ALongMessageIsShownWhole)
{
    // The size is kept and set again at the end, since the other tests use the same frame.
    const wxSize before = Frame().GetSize();
    Frame().SetSize(1024, before.y);
    CVxAVDoc* doc = Open(TextPdf("long.pdf", {"Long"}));
    ASSERT_NE(doc, nullptr);
    Pump();
    // The message is doubled, with a space between, so that it cannot fit into one line at this
    // width whatever font the system uses.
    const std::wstring text = vx::fw::ModuleState::String(ProgramStringIds::kRecoveredMessage) + L" " +
                              vx::fw::ModuleState::String(ProgramStringIds::kRecoveredMessage);
    InfoBar().AddMessage(doc->Handle(), text, CVxAVInfoBar::kRecovered, vx::NativePath::FromBytes(PathOf("original.pdf")));
    ASSERT_TRUE(PumpUntil([] { return InfoBar().IsShown(); }));
    wxString shown = InfoBar().GetShownText();
    // Replace changes `shown` and returns the number of breaks it turned into spaces. More than
    // none proves that the text was wrapped, and the comparison after it proves that each break
    // stands where the message had one space and that no word was lost.
    EXPECT_GT(shown.Replace("\n", " "), 0) << "in one line";
    EXPECT_EQ(shown.ToStdWstring(), text);
    const wxRect room = InfoBar().GetTextRect();
    wxClientDC dc(&InfoBar());
    // The DC is given the bar's own font, as the extent would otherwise be measured in another one
    // and could not be compared with the room for the text.
    dc.SetFont(InfoBar().GetFont());
    const wxSize lines = dc.GetMultiLineTextExtent(InfoBar().GetShownText());
    EXPECT_LE(lines.x, room.width);
    EXPECT_LE(lines.y, room.height);
    EXPECT_LE(room.GetBottom(), InfoBar().GetClientSize().y);
    Close(*doc);
    Frame().SetSize(before);
}

// The recovered message in one line on a wide window takes two once the window is made narrower:
// the bar grows to show both, and what stands below it moves down, clear of its second line.
TEST_F(FrameBarsTest, AMessageThatWrapsAsTheWindowNarrowsPushesWhatIsBelowDown)
{
    const wxSize before = Frame().GetSize();
    // At this width the message has to fit in one line, which the test makes sure of below;
    // otherwise the narrowing would not add the second line it is about.
    Frame().SetSize(1500, before.y);
    CVxAVDoc* doc = Open(TextPdf("narrowed.pdf", {"Narrowed"}));
    ASSERT_NE(doc, nullptr);
    Pump();
    InfoBar().AddMessage(doc->Handle(), vx::fw::ModuleState::String(ProgramStringIds::kRecoveredMessage),
                         CVxAVInfoBar::kRecovered, vx::NativePath::FromBytes(PathOf("original.pdf")));
    ASSERT_TRUE(PumpUntil([] { return InfoBar().IsShown(); }));
    ASSERT_EQ(InfoBar().GetShownText().Freq('\n'), 0u) << "two lines on a window 1500 wide";
    // The window below is found through the frame's sizer: the row after the info bar's, whatever
    // window that is. The assertions stop the test if the bar is missing or is the last row.
    const wxSizerItemList& rows = Frame().GetSizer()->GetChildren();
    const auto bar = std::find_if(rows.begin(), rows.end(), [](wxSizerItem* row) { return row->GetWindow() == &InfoBar(); });
    ASSERT_NE(bar, rows.end());
    ASSERT_NE(std::next(bar), rows.end());
    const wxWindow* below = (*std::next(bar))->GetWindow();
    ASSERT_NE(below, nullptr);

    Frame().SetSize(900, before.y);
    // One line break means two lines. The wrap follows the resize with a delay, so it is waited
    // for before the places are compared.
    EXPECT_TRUE(PumpUntil([] { return InfoBar().GetShownText().Freq('\n') == 1; })) << InfoBar().GetShownText();
    Pump();
    // The bar's real height has to equal the height it asks for. Were the text wrapped without a
    // new layout of the frame, the two would differ and the next row would cover the second line.
    EXPECT_EQ(InfoBar().GetSize().y, InfoBar().GetBarHeight());
    EXPECT_GT(below->GetPosition().y, InfoBar().GetRect().GetBottom()) << "over the second line";
    Close(*doc);
    Frame().SetSize(before);
}

// A plug-in calls the bar's entries with its own resources current: the buttons still carry the
// program's texts.
TEST_F(FrameBarsTest, APlugInsMessageGetsTheProgramsButton)
{
    CVxAVDoc* doc = Open(TextPdf("certified.pdf", {"Certified"}));
    ASSERT_NE(doc, nullptr);
    Pump();
    void* handle = Entry<void* (*)()>(AVAppGetInfoBar_Internal_Slot)();
    const CCT2ASText text(L"Certified by a plug-in");
    {
        // Within this block the plug-in's resources are current, as they are when a plug-in calls
        // an entry.
        const vx::fw::ModuleStateScope plugIn(&vx::fw::ResourceRegistry::Module(L"TestPlugIn"));
        Entry<ASInt32 (*)(void*, AVDoc, ASText, ASInt32)>(AVInfoBarAddTextWithASText_Internal_Slot)(handle, doc->Handle(), text.Get(), 8);
        // The entry may switch to the program's resources for the button's text, but has to leave
        // the caller's current again when it returns.
        EXPECT_EQ(vx::fw::ModuleState::Current(), &vx::fw::ResourceRegistry::Module(L"TestPlugIn"));
    }
    EXPECT_EQ(InfoBar().GetText(), L"Certified by a plug-in");
    EXPECT_FALSE(InfoBar().GetButtonRect().IsEmpty()) << "Click here for options";
    Close(*doc);
}

// The next arrow acts when the button is let go over it, as a button does: pressed and dragged
// away it does nothing.
TEST_F(FrameBarsTest, TheNextArrowActsWhenLetGoOverIt)
{
    CVxAVDoc* doc = Open(TextPdf("arrow.pdf", {"Arrow"}));
    ASSERT_NE(doc, nullptr);
    Pump();
    // The message added last is the one shown, so the bar reads "Second" and the arrow leads to
    // "First".
    InfoBar().AddMessage(doc->Handle(), L"First", 2);
    InfoBar().AddMessage(doc->Handle(), L"Second", 3);
    ASSERT_TRUE(PumpUntil([] { return InfoBar().IsShown() && InfoBar().IsNextArrowShown(); }));
    const wxRect arrow = InfoBar().GetNextArrowRect();
    ASSERT_FALSE(arrow.IsEmpty());
    const wxPoint centre = InfoBar().ClientToScreen(arrow.GetPosition() + arrow.GetSize() / 2);
    wxUIActionSimulator mouse;
    // The round that drags away comes first because it changes nothing: the second round then
    // starts from "Second" as well.
    for (const bool away : {true, false}) {
        mouse.MouseMove(centre);
        Pump();
        mouse.MouseDown();
        Pump();
        EXPECT_EQ(InfoBar().GetText(), L"Second") << "on the press";
        // The pointer ends over the message's text, still inside the bar but off the arrow, before
        // the button is let go.
        if (away) mouse.MouseMove(InfoBar().ClientToScreen(InfoBar().GetTextRect().GetPosition() + wxPoint(4, 4)));
        Pump();
        mouse.MouseUp();
        Pump();
        EXPECT_EQ(InfoBar().GetText(), away ? L"Second" : L"First") << away;
    }
    Close(*doc);
}

TEST_F(FrameBarsTest, InfoBarMessagesOfTheFrontDocumentCycleAndClose)
{
    CVxAVDoc* doc = Open(LabelledPdf("messages.pdf"));
    ASSERT_NE(doc, nullptr);
    Pump();
    void* handle = Entry<void* (*)()>(AVAppGetInfoBar_Internal_Slot)();
    ASSERT_EQ(CVxAVInfoBar::FromHandle(handle), &InfoBar());
    const auto add = Entry<ASInt32 (*)(void*, AVDoc, ASText, ASInt32)>(AVInfoBarAddTextWithASText_Internal_Slot);
    const CCT2ASText first(L"Checked out from the server");
    const CCT2ASText second(L"Signed by someone");
    // The entry returns the message's id, which is the means to remove this one message later on.
    const int webdav = add(handle, doc->Handle(), first.Get(), 4);
    EXPECT_TRUE(InfoBar().IsShown());
    EXPECT_EQ(InfoBar().GetText(), L"Checked out from the server");
    EXPECT_FALSE(InfoBar().IsNextArrowShown());
    add(handle, doc->Handle(), second.Get(), 12);
    EXPECT_EQ(InfoBar().GetText(), L"Signed by someone");
    EXPECT_TRUE(InfoBar().IsNextArrowShown());
    InfoBar().NextMessage();
    EXPECT_EQ(InfoBar().GetText(), L"Checked out from the server");
    // With two messages a second step leads back to the one added last, so the messages go round
    // in a circle.
    InfoBar().NextMessage();
    EXPECT_EQ(InfoBar().GetText(), L"Signed by someone");

    // The close box keeps the bar closed for the document until a message goes.
    const wxRect close = InfoBar().GetCloseBoxRect();
    ClickAt(&InfoBar(), close.GetPosition() + wxPoint(close.width / 2, close.height / 2));
    ASSERT_TRUE(PumpUntil([&] { return !InfoBar().IsShown(); }));
    EXPECT_EQ(doc->GetInfoBarMessageID(0), -1);
    // The bar was closed by the user with both messages still there. Removing one opens it again
    // with the other, and with a single message left there is no arrow.
    Entry<void (*)(void*, ASInt32)>(AVInfoBarRemoveText_Internal_Slot)(handle, webdav);
    EXPECT_TRUE(InfoBar().IsShown());
    EXPECT_EQ(InfoBar().GetText(), L"Signed by someone");
    EXPECT_FALSE(InfoBar().IsNextArrowShown());

    // Bad arguments are refused, each with its message and where it was found in the core's log.
    const StateFolder state("info-bar-log");
    EXPECT_EQ(RaisedCode([&] { add(nullptr, doc->Handle(), first.Get(), 2); }), 0x40000003);
    EXPECT_EQ(RaisedCode([&] { add(handle, nullptr, first.Get(), 2); }), 0x40000003);
    EXPECT_EQ(RaisedCode([&] { Entry<void (*)(void*, ASInt32)>(AVInfoBarRemoveText_Internal_Slot)(handle, -1); }), 0x40000003);
    const std::string log = vxtest::FileBytes(state.Path() + "/velox/core-exceptions.log");
    for (const char* entry : {"AVInfoBarAddTextWithASText_Internal", "AVInfoBarRemoveText_Internal"})
        EXPECT_NE(log.find(std::string("Error raised: 0x40000003\nMessage: Bad parameter in function ") + entry +
                           ".\nFile: CVxAVInfoBar\nLine: "),
                  std::string::npos)
            << log;
    Close(*doc);
    Pump();
    EXPECT_FALSE(InfoBar().IsShown());
}

// Ctrl+W closes the front document: its messages go with the bar, and the bar shows again only
// for a document behind that has a message of its own.
TEST_F(FrameBarsTest, ClosingTheFrontDocumentWithTheKeyboardHidesItsInfoBar)
{
    struct Case {
        bool documentBehind;
        const wchar_t* messageBehind;  // null for none
    };
    for (const Case& test : {Case{false, nullptr}, Case{true, nullptr}, Case{true, L"Behind the front"}}) {
        CVxAVDoc* back = test.documentBehind ? Open(LabelledPdf("behind.pdf")) : nullptr;
        // The message goes to the document behind while that one is still in front, before the
        // second document is opened over it.
        if (back && test.messageBehind) InfoBar().AddMessage(back->Handle(), test.messageBehind, 4);
        CVxAVDoc* front = Open(LabelledPdf("front.pdf"));
        ASSERT_NE(front, nullptr);
        Pump();
        InfoBar().AddMessage(front->Handle(), L"In front", 4);
        ASSERT_TRUE(PumpUntil([] { return InfoBar().IsShown() && InfoBar().GetText() == L"In front"; }));
        // The handle is kept because the document object is gone once it closes; from then on the
        // handle serves merely as a key to look up.
        const AVDoc closing = front->Handle();
        Frame().Raise();
        ASSERT_TRUE(PumpUntil([] { return Frame().IsActive(); }));
        // Keys go to the window under the pointer.
        PointAt(&ViewOf(*front));
        wxUIActionSimulator().Char('w', wxMOD_CONTROL);
        ASSERT_TRUE(PumpUntil([&] { return TheHostApplication().documents.Find(closing) < 0; }));
        Pump();
        // The bar has to follow the document that comes to the front: shown exactly when that one
        // has a message, hidden when it has none or when no document is left.
        EXPECT_EQ(InfoBar().IsShown(), test.messageBehind != nullptr) << test.documentBehind;
        if (test.messageBehind) {
            EXPECT_EQ(InfoBar().GetText(), test.messageBehind);
        }
        if (back) Close(*back);
        Pump();
        EXPECT_FALSE(InfoBar().IsShown());
    }
}

// The recovered message's button says so when there is no original to open: moved away, or never named.
TEST_F(FrameBarsTest, TheRecoveredMessagesButtonReportsAnOriginalThatIsGone)
{
    CVxAVDoc* doc = Open(TextPdf("recovered.pdf", {"A"}));
    ASSERT_NE(doc, nullptr);
    Pump();
    // The first path lies in the test's folder but no file was written there; the second is empty,
    // for a recovery that named no original. Both have to lead to the same alert.
    for (const std::wstring& original : {vx::NativePath::FromBytes(PathOf("deleted.pdf")), std::wstring()}) {
        // The alerts of the round before are dropped, so that the wait below cannot be met by an
        // old one and the first entry is this round's.
        s_alerts.clear();
        const int id = InfoBar().AddMessage(doc->Handle(), L"Recovered", CVxAVInfoBar::kRecovered, original);
        ASSERT_TRUE(InfoBar().IsShown());
        EXPECT_TRUE(InfoBar().GetImageRect().width > 0) << "the bar's picture";
        const wxRect button = InfoBar().GetButtonRect();
        ASSERT_FALSE(button.IsEmpty());
        ClickAt(&InfoBar(), button.GetPosition() + wxPoint(button.width / 2, button.height / 2));
        ASSERT_TRUE(PumpUntil([&] { return !s_alerts.empty(); })) << vx::NativePath::ToPath(original);
        EXPECT_EQ(s_alerts[0], vx::fw::ModuleState::String(123));
        // Without this the next round's message would be added beside the old one.
        InfoBar().RemoveMessage(id);
    }
    Close(*doc);
}

TEST_F(FrameBarsTest, RepairedAndPdfADocumentsSayWhatTheyAre)
{
    // A broken cross-reference position is repaired while the file opens.
    std::string bytes = vxtest::FileBytes(TextPdf("whole.pdf", {"A", "B"}));
    // Everything from the last startxref on is replaced by a tail that points to byte 12, where no
    // cross-reference table starts. The objects stay whole, so the reader can still find them by
    // going through the file.
    bytes = bytes.substr(0, bytes.rfind("startxref\n")) + "startxref\n12\n%%EOF\n";
    std::ofstream(PathOf("broken.pdf"), std::ios::binary) << bytes;
    if (CVxAVDoc* doc = Open(PathOf("broken.pdf"))) {
        Pump();
        EXPECT_NE(doc->GetInfoBarMessageID(CVxAVInfoBar::kRepaired), -1);
        EXPECT_EQ(InfoBar().GetText(), vx::fw::ModuleState::String(567));
        Close(*doc);
        Pump();
    }

    // The pdfaid properties, part 1 and conformance B, are how a file declares itself PDF/A-1b.
    // The packet is the document's metadata: the catalog names object 4, which is the stream
    // written last.
    const std::string packet =
        "<?xpacket begin=\"\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?><x:xmpmeta xmlns:x=\"adobe:ns:meta/\">"
        "<rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\"><rdf:Description rdf:about=\"\" "
        "xmlns:pdfaid=\"http://www.aiim.org/pdfa/ns/id/\" pdfaid:part=\"1\" pdfaid:conformance=\"B\"/>"
        "</rdf:RDF></x:xmpmeta><?xpacket end=\"w\"?>";
    ASSERT_TRUE(ObjectPdf::Write(PathOf("pdfa.pdf"),
                                 {"<< /Type /Catalog /Pages 2 0 R /Metadata 4 0 R >>",
                                  "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
                                  "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 200] >>",
                                  ObjectPdf::Stream("/Type /Metadata /Subtype /XML", packet)}));
    CVxAVDoc* doc = Open(PathOf("pdfa.pdf"));
    ASSERT_NE(doc, nullptr);
    Pump();
    EXPECT_NE(doc->GetInfoBarMessageID(CVxAVInfoBar::kPdfA), -1);
    EXPECT_TRUE(InfoBar().IsShown());
    EXPECT_EQ(InfoBar().GetText(), vx::fw::ModuleState::String(297));
    Close(*doc);
    Pump();
}

TEST_F(FrameBarsTest, PluginPanesAreCreatedSwitchedAndDestroyed)
{
    const auto make = Entry<NewPane>(kDockingPaneNew);
    int activations = 0;
    // The lambda captures nothing, so it can be passed as a plain function pointer; the counter
    // reaches it as the data pointer given along with it.
    const auto count = [](void* data) { ++*static_cast<int*>(data); };
    // The two panes differ in the eighth argument: 0 makes the pane need an open document and 1
    // lets it work without one, as the states of their commands show below. The fourth argument is
    // the side, 0 for the left.
    void* outline = make(0, 0, "Outline", 0, nullptr, "Document outline", 10, 0, count, &activations);
    void* pages = make(0, 0, "Pages", 0, nullptr, "Page thumbnails", 20, 1, nullptr, nullptr);
    ASSERT_NE(outline, nullptr);
    const int outlineId = CVxAVDockingControlBar::FromHandle(outline)->GetID();
    const int pagesId = CVxAVDockingControlBar::FromHandle(pages)->GetID();
    // Pane ids are given in order within a range for each side: the left side's start at 23501 and
    // have to stay below 23551, where the bottom's begin.
    EXPECT_EQ(pagesId, outlineId + 1);
    EXPECT_GE(outlineId, 23501);
    EXPECT_LT(pagesId, 23551);
    EXPECT_FALSE(Frame().QueryCommand(outlineId).IsEnabled()) << "needs a document";
    EXPECT_TRUE(Frame().QueryCommand(pagesId).IsEnabled()) << "works without one";
    {
        // Both forms of the entry log the refusal on its way out.
        const KeptGuardBlocks log;
        // Side 3 is one past the last known side, since 0, 1 and 2 are left, bottom and right.
        EXPECT_EQ(RaisedCode([&] { make(0, 0, "Nowhere", 3, nullptr, "", 0, 0, nullptr, nullptr); }), 0x40000003);
        EXPECT_NE(log.Text().find("Function: AVDockingPaneNewWithASText_Internal"), std::string::npos) << log.Text();
        EXPECT_NE(log.Text().find("Function: AVDockingPaneNew_Internal"), std::string::npos) << log.Text();
    }

    CVxAVDoc* doc = Open(LabelledPdf("panes.pdf"));
    ASSERT_NE(doc, nullptr);
    Pump();
    const auto show = Entry<void (*)(void*, ASInt32)>(kDockingPaneShow);
    const auto active = Entry<ASInt32 (*)(void*)>(kDockingPaneIsActive);
    show(outline, 1);
    Pump();
    EXPECT_TRUE(active(outline));
    EXPECT_GT(activations, 0);
    EXPECT_NEAR(CVxAVDockingControlBar::FromHandle(outline)->GetWindow()->GetSize().x, 228, 2) << "the left side's first width";
    // The pane's id is also its command, so running it shows the pane. The outline lies on the
    // same side and has to give way.
    Frame().ExecuteCommand({pagesId, vx::fw::CommandOrigin::Mouse});
    Pump();
    EXPECT_TRUE(active(pages));
    EXPECT_FALSE(active(outline)) << "one pane per side";

    Entry<void (*)(void*)>(kDockingPaneDestroy)(pages);
    Entry<void (*)(void*)>(kDockingPaneDestroy)(outline);
    Pump();
    EXPECT_EQ(Bars().FindPane(pagesId), nullptr);
    EXPECT_EQ(Bars().GetDockingHost()->GetTabBar(DockSide::Left)->Strip().Find(outlineId), nullptr);
    // The command of a pane that is already destroyed may still be sent. Nothing is asserted about
    // it: it has to pass without touching the pane that is gone.
    Frame().ExecuteCommand({outlineId, vx::fw::CommandOrigin::Mouse});
    Close(*doc);
    Pump();
}

// In full screen the left side still follows each document's choice; leaving it brings back the
// choices made before it over those made during it, and keeps a document's choice made only then.
TEST_F(FrameBarsTest, PaneChoicesFollowTheDocumentInFullScreenAndThoseMadeThenStay)
{
    const auto make = Entry<NewPane>(kDockingPaneNew);
    const auto show = Entry<void (*)(void*, ASInt32)>(kDockingPaneShow);
    void* outline = make(0, 0, "Outline", 0, nullptr, "Document outline", 10, 0, nullptr, nullptr);
    void* pages = make(0, 0, "Pages", 0, nullptr, "Page thumbnails", 20, 0, nullptr, nullptr);
    ASSERT_TRUE(outline && pages);
    const int outlineId = CVxAVDockingControlBar::FromHandle(outline)->GetID();
    const int pagesId = CVxAVDockingControlBar::FromHandle(pages)->GetID();
    // Gives the id of the pane shown on the left, or -1 when the side is empty.
    const auto current = [] { return Bars().GetDockingHost()->GetCurrentPane(DockSide::Left); };
    CVxAVDoc* first = Open(LabelledPdf("first.pdf"));
    CVxAVDoc* second = Open(LabelledPdf("second.pdf"));
    ASSERT_TRUE(first && second);
    Activate(*first);
    Pump();
    show(outline, 1);
    ASSERT_EQ(current(), outlineId);

    ASSERT_TRUE(VX_ENTRY(gZevaDoriHFT, AVAppBeginFullScreen_Internal)(nullptr));
    EXPECT_EQ(current(), -1) << "full screen starts without the choices";
    // The outline is shown again so that the switch to the second document has something to take
    // away.
    show(outline, 1);
    Activate(*second);
    EXPECT_TRUE(PumpUntil([&] { return current() == -1; })) << "the second document chose nothing";
    show(pages, 1);
    VX_ENTRY(gZevaDoriHFT, AVAppEndFullScreen_Internal)();
    // The second document had no choice from before full screen, so the one made during it is
    // kept. The first had one, the outline, which has to be back after the switch.
    EXPECT_EQ(current(), pagesId) << "the choice made in full screen stays";
    Activate(*first);
    EXPECT_TRUE(PumpUntil([&] { return current() == outlineId; }));

    Close(*second);
    Close(*first);
    Entry<void (*)(void*)>(kDockingPaneDestroy)(pages);
    Entry<void (*)(void*)>(kDockingPaneDestroy)(outline);
    Pump();
    EXPECT_TRUE(Bars().GetDockingHost()->GetTabBar(DockSide::Left)->IsShown()) << "the left tab bar stays";
}

// These are globals because the functions put into the entry table are plain pointers and can
// carry no state of their own.
std::vector<std::string> gLogged;
int gToSkip = 0;

// Stands in for the usage log. Actions still to be skipped use up the counter and are not
// recorded, so a test sees just what the log would have written.
void RecordUsage(const char* action, ASInt32)
{
    if (gToSkip > 0) --gToSkip;
    else gLogged.push_back(action);
}

void SkipUsage(ASInt16 count)
{
    gToSkip = count;
}

// The original entry, which the replacement calls for the pages it does not refuse. It has to be
// set before a document is opened with the replacement in place.
PageContent_GetPageText_Proc gReadPageText = nullptr;

// The core cannot read the text of a document's second page.
PDPageText SecondPageUnreadable(PDPage page)
{
    // Page numbers count from 0, so 1 is the second page. The first is read as usual, which shows
    // that a failure further on counts as well.
    if (VX_ENTRY(gPDModelHFT, PDModel_PageGetNumber)(page) == 1)
        vx::RaiseThroughCore(kVxErrGeneral, __FILE__, __LINE__, __func__);
    return gReadPageText(page);
}

// Pages that are each a single picture from edge to edge.
bool WriteScan(const std::string& path, int pages)
{
    // Each page takes three objects in a row: the page, its contents and its image. With two
    // objects already there the first page is object 3, its contents 4 and its image 5; the next
    // page starts at 6. The sizes are read before each push, hence the + 1, + 2 and + 3.
    std::vector<std::string> objects{"<< /Type /Catalog /Pages 2 0 R >>", ""};
    std::string kids;
    for (int page = 0; page < pages; ++page) {
        kids += std::to_string(objects.size() + 1) + " 0 R ";
        objects.push_back("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 200] /Contents " +
                          std::to_string(objects.size() + 2) + " 0 R /Resources << /XObject << /Im0 " +
                          std::to_string(objects.size() + 3) + " 0 R >> >> >>");
        // The matrix stretches the image's one grey pixel to 196 by 196 and sets it 2 in from the
        // lower left, so it covers 2 to 198 of a page 200 wide.
        objects.push_back(ObjectPdf::Stream("", "q 196 0 0 196 2 2 cm /Im0 Do Q"));
        objects.push_back(ObjectPdf::Stream("/Type /XObject /Subtype /Image /Width 1 /Height 1 "
                                            "/ColorSpace /DeviceGray /BitsPerComponent 8",
                                            std::string(1, '\x80')));
    }
    objects[1] = "<< /Type /Pages /Kids [" + kids + "] /Count " + std::to_string(pages) + " >>";
    return ObjectPdf::Write(path, objects);
}

TEST_F(FrameBarsTest, ScannedDocumentsSaySoAndDocumentsWithTextDoNot)
{
    // A page whose text cannot be read leaves the document unnamed a scan.
    {
        ASSERT_TRUE(WriteScan(PathOf("unread.pdf"), 2));
        // The replacement lasts until the end of this block, so the scan opened after it is read
        // by the real entry.
        VXTEST_REPLACE_ENTRY(unreadable, gPageContentHFT, PageContent, PageContent_GetPageText, &SecondPageUnreadable);
        gReadPageText = reinterpret_cast<PageContent_GetPageText_Proc>(unreadable.Original());
        CVxAVDoc* unread = Open(PathOf("unread.pdf"));
        ASSERT_NE(unread, nullptr);
        Pump();
        // A page that cannot be read counts as one that may hold text: calling the document a scan
        // would say more than is known.
        EXPECT_TRUE(unread->HasSearchableText());
        EXPECT_EQ(unread->GetInfoBarMessageID(11), -1);
        Close(*unread);
        Pump();
    }
    ASSERT_TRUE(WriteScan(PathOf("scan.pdf"), 1));
    CVxAVDoc* scan = Open(PathOf("scan.pdf"));
    ASSERT_NE(scan, nullptr);
    Pump();
    EXPECT_FALSE(scan->HasSearchableText());
    EXPECT_NE(scan->GetInfoBarMessageID(11), -1);
    EXPECT_EQ(InfoBar().GetText(), vx::fw::ModuleState::String(107));
    // Without the plug-in that makes text, its button is there but greyed, clear of the close box.
    const wxRect button = InfoBar().GetButtonRect();
    EXPECT_FALSE(button.IsEmpty());
    EXPECT_FALSE(InfoBar().IsButtonEnabled());
    EXPECT_FALSE(button.Intersects(InfoBar().GetCloseBoxRect()));
    EXPECT_LE(button.GetRight(), InfoBar().GetClientSize().x);
    Close(*scan);

    // The first page is empty and the second has words, so one page with text is enough and the
    // check may not stop at the first.
    CVxAVDoc* text = Open(TextPdf("text.pdf", {"", "Words on the second page"}));
    ASSERT_NE(text, nullptr);
    Pump();
    EXPECT_TRUE(text->HasSearchableText());
    EXPECT_EQ(text->GetInfoBarMessageID(11), -1);
    Close(*text);
    Pump();
}

// Bottom panes share one place, but each comes back at the height it was last given there.
TEST_F(FrameBarsTest, EachBottomPaneComesBackAtItsOwnHeight)
{
    CVxAVDoc* doc = Open(LabelledPdf("heights.pdf"));
    ASSERT_NE(doc, nullptr);
    Pump();
    const auto make = Entry<NewPane>(kDockingPaneNew);
    const auto show = Entry<void (*)(void*, ASInt32)>(kDockingPaneShow);
    void* first = make(0, 0, "Log", 1, nullptr, "Log", 40, 1, nullptr, nullptr);
    void* second = make(0, 0, "Notes", 1, nullptr, "Notes", 50, 1, nullptr, nullptr);
    // Reads the height of the pane's window. The comparisons below allow two pixels of difference.
    const auto height = [](void* pane) { return CVxAVDockingControlBar::FromHandle(pane)->GetWindow()->GetSize().y; };

    show(first, 1);
    Pump();
    // The user drags the first pane's edge.
    Bars().GetDockingHost()->SetPaneSize(CVxAVDockingControlBar::FromHandle(first)->GetID(), wxSize(200, 150));
    Pump();
    // The width of 200 given with the size plays no part here, as a bottom pane is judged by its
    // height alone.
    ASSERT_NEAR(height(first), 150, 2);
    show(second, 1);
    Pump();
    EXPECT_GT(height(second), 200) << "a new pane starts at its own height";
    show(first, 1);
    Pump();
    EXPECT_NEAR(height(first), 150, 2);

    Entry<void (*)(void*)>(kDockingPaneDestroy)(first);
    Entry<void (*)(void*)>(kDockingPaneDestroy)(second);
    Close(*doc);
    Pump();
}

// A stored layout reaches only the panes that exist, by name and on their own side; its
// damaged lines and the panes it names that are gone change nothing. What it gave comes back
// in the layout stored next.
TEST_F(FrameBarsTest, AStoredLayoutReachesOnlyThePanesItNamesOnTheirOwnSide)
{
    const auto make = Entry<NewPane>(kDockingPaneNew);
    // The first atom given to a pane is the name under which a stored layout finds it, so the
    // names here are the ones used in the lines below.
    const auto atom = [](const char* name) { return VX_ENTRY(gCoreHFT, Core_AtomFromString)(name); };
    void* tools = make(atom("Test:Tools"), 0, "Tools", 2, nullptr, "Tools", 10, 1, nullptr, nullptr);
    void* outline = make(atom("Test:Outline"), 0, "Outline", 0, nullptr, "Outline", 10, 1, nullptr, nullptr);
    const auto pane = [](void* handle) { return CVxAVDockingControlBar::FromHandle(handle); };
    Pump();

    // Only the first line fits. The others name the outline on side 2 though it was made on the
    // left, a pane that does not exist, a width that is no number, and a side 9 that is unknown.
    Bars().ApplyDockState(CVxAVDockState::FromText(L"2,1,310,420,Test:Tools\n"
                                                   L"2,1,500,420,Test:Outline\n"
                                                   L"0,1,260,400,Gone:Pane\n"
                                                   L"0,1,x,400,Test:Outline\n"
                                                   L"9,1,260,400,Test:Outline\n"));
    Pump();
    EXPECT_TRUE(Bars().IsPaneActive(*pane(tools)));
    EXPECT_NEAR(pane(tools)->GetWindow()->GetSize().x, 310, 2);
    EXPECT_FALSE(Bars().IsPaneActive(*pane(outline))) << "a pane stored on another side stays as it was";
    // The layout is now read back from the bars. It holds the existing panes, the outline among
    // them as not shown, but nothing for the pane that is gone.
    const CVxAVDockState stored = Bars().GetDockState();
    ASSERT_NE(stored.Find("Test:Tools"), nullptr);
    EXPECT_TRUE(stored.Find("Test:Tools")->shown);
    EXPECT_NEAR(stored.Find("Test:Tools")->width, 310, 2);
    ASSERT_NE(stored.Find("Test:Outline"), nullptr);
    EXPECT_FALSE(stored.Find("Test:Outline")->shown);
    EXPECT_EQ(stored.Find("Gone:Pane"), nullptr);

    Entry<void (*)(void*)>(kDockingPaneDestroy)(tools);
    Entry<void (*)(void*)>(kDockingPaneDestroy)(outline);
    Pump();
}

// A user's clicks on a pane's tab and on its caption's close button are the pane's command:
// the usage log records them and each document keeps its own choice. Whatever shows a bottom
// pane (a tab, a switch of document) shows it at its own height.
TEST_F(FrameBarsTest, PaneTabAndCloseButtonClicksAreThePanesCommand)
{
    CVxAVDoc* first = Open(LabelledPdf("first.pdf"));
    CVxAVDoc* second = Open(LabelledPdf("second.pdf"));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    Pump();
    const auto make = Entry<NewPane>(kDockingPaneNew);
    void* log = make(0, 0, "Log", 1, nullptr, "Log", 40, 1, nullptr, nullptr);
    void* notes = make(0, 0, "Notes", 1, nullptr, "Notes", 50, 1, nullptr, nullptr);
    const auto window = [](void* pane) { return CVxAVDockingControlBar::FromHandle(pane)->GetWindow(); };
    const auto id = [](void* pane) { return CVxAVDockingControlBar::FromHandle(pane)->GetID(); };
    const auto shown = [&](void* pane) { return Bars().GetDockingHost()->IsPaneShown(id(pane)); };
    // Clicks the middle of the pane's tab. An empty rectangle would mean that the tab is not there
    // to be clicked, so that is checked first.
    const auto clickTab = [&](void* pane) {
        vx::panes::VerticalTabBar* tabs = Bars().GetDockingHost()->GetTabBar(DockSide::Bottom);
        const wxRect tab = tabs->GetTabRect(id(pane));
        ASSERT_FALSE(tab.IsEmpty());
        ClickAt(tabs, tab.GetPosition() + wxPoint(tab.width / 2, tab.height / 2));
        Pump();
    };
    const auto activate = [](CVxAVDoc& doc) {
        Activate(doc);
        Pump();
    };

    activate(*first);
    Entry<void (*)(void*, ASInt32)>(kDockingPaneShow)(log, 1);
    Pump();
    // The user drags the log's edge.
    Bars().GetDockingHost()->SetPaneSize(id(log), wxSize(200, 150));
    Pump();
    ASSERT_NEAR(window(log)->GetSize().y, 150, 2);
    // Cleared after the log was shown through its entry, so the counts at the end begin with the
    // clicks.
    gLogged.clear();
    {
        const ReplacedEntry usage(gZevaDoriHFT, kZevaDoriSlotCount, AVAppLogUsageAction_Internal_Slot,
                                  reinterpret_cast<HFTEntry>(&RecordUsage));
        clickTab(notes);
        ASSERT_TRUE(PumpUntil([&] { return shown(notes) && window(notes)->IsShownOnScreen(); }));
        const int notesHeight = window(notes)->GetSize().y;
        EXPECT_GT(notesHeight, 200) << "not the log's height";
        activate(*second);
        EXPECT_FALSE(shown(notes)) << "the second document never chose it";
        clickTab(log);
        ASSERT_TRUE(PumpUntil([&] { return shown(log) && window(log)->IsShownOnScreen(); }));
        // The notes stood in the same place with a greater height a moment before, so this fails
        // if the place, and not the pane, remembers the height.
        EXPECT_NEAR(window(log)->GetSize().y, 150, 2) << "its own height, not the one the notes had";
        activate(*first);
        EXPECT_TRUE(shown(notes)) << "the first document's choice";
        EXPECT_NEAR(window(notes)->GetSize().y, notesHeight, 2);

        // The close button sits at the right of the caption just above the pane's window.
        const wxRect pane = window(notes)->GetScreenRect();
        wxUIActionSimulator input;
        // The caption is not part of the pane's window: the point lies 9 pixels above the window's
        // top and 8 in from its right edge.
        input.MouseMove(wxPoint(pane.GetRight() - 8, pane.y - 9));
        Pump();
        input.MouseClick();
        ASSERT_TRUE(PumpUntil([&] { return !shown(notes); }));
        // Going to the other document and back makes the bars apply the stored choice again. A
        // pane that was just hidden would reappear here.
        activate(*second);
        activate(*first);
        EXPECT_FALSE(shown(notes)) << "closed for the document, not only hidden";
    }
    // The switches of document showed and hid the notes several times and must not be recorded, so
    // two entries remain from the user's two clicks. The log has one, from its tab.
    EXPECT_EQ(std::count(gLogged.begin(), gLogged.end(), "Notes"), 2) << "the tab click and the close button";
    EXPECT_EQ(std::count(gLogged.begin(), gLogged.end(), "Log"), 1);

    Entry<void (*)(void*)>(kDockingPaneDestroy)(log);
    Entry<void (*)(void*)>(kDockingPaneDestroy)(notes);
    Close(*second);
    Close(*first);
    Pump();
}

// A plug-in that puts its own text form of the button entry in the table gets the 8-bit form's
// buttons too.
TEST_F(FrameBarsTest, The8BitPanelButtonEntryGoesThroughTheTextForm)
{
    using NewButton = void* (*)(const char*, AVRibbonIcon, AVMenu);
    void* made = Entry<NewButton>(kPanelButtonNew)("Clear all", nullptr, nullptr);
    ASSERT_NE(made, nullptr);
    // The button is added to no tool bar, so nothing else takes it over and the test has to delete
    // it.
    std::unique_ptr<vx::panes::PanelToolBarButton> button(static_cast<vx::panes::PanelToolBarButton*>(made));
    EXPECT_EQ(button->GetText(), L"Clear all");

    // Both are static because the lambda below becomes a plain function pointer and can capture
    // nothing; the + in front of it makes that conversion.
    static std::wstring seen;
    static int marker;
    const HFTEntry own = gZevaDoriHFT.table[kPanelButtonNewWithASText];
    gZevaDoriHFT.table[kPanelButtonNewWithASText] = reinterpret_cast<HFTEntry>(+[](ASText text, AVRibbonIcon, AVMenu) -> void* {
        seen = WideTextOf(text);
        return &marker;
    });
    // What comes back is the address of the marker and no button, so it is compared and not used.
    // The slot gets its own entry back right after the call, before anything is asserted.
    void* replaced = Entry<NewButton>(kPanelButtonNew)("Mine", nullptr, nullptr);
    gZevaDoriHFT.table[kPanelButtonNewWithASText] = own;
    EXPECT_EQ(replaced, &marker);
    EXPECT_EQ(seen, L"Mine");
}

TEST_F(FrameBarsTest, PanelToolBarMenusAndABottomPaneOpenedOverTheDocument)
{
    CVxAVDoc* doc = Open(LabelledPdf("expand.pdf"));
    ASSERT_NE(doc, nullptr);
    Pump();
    void* pane = Entry<NewPane>(kDockingPaneNew)(0, 0, "Results", 1, nullptr, "Search results", 30, 1, nullptr, nullptr);
    ASSERT_NE(pane, nullptr);
    CVxAVDockingControlBar& results = *CVxAVDockingControlBar::FromHandle(pane);

    // A button with a menu holds the menu while it lives.
    CVxAVMenu& held = *new CVxAVMenu();
    held.Init("More", "Results:More", 0);
    // The test holds a reference of its own, so the menu outlives the button and its count can
    // still be read after the pane is destroyed.
    held.Acquire();
    const AVMenu menu = held.Handle();
    const int references = held.References();
    // Before the pane has a tool bar, a button added stays the plug-in's to use.
    void* early = Entry<void* (*)(const char*, AVRibbonIcon, AVMenu)>(kPanelButtonNew)("Early", nullptr, nullptr);
    // The pane has no tool bar yet, so it does not take the button. Reading its text afterwards
    // shows that the object was not deleted, and further down it is added once more, this time
    // with a tool bar there.
    Entry<void (*)(void*, void*)>(kDockingPaneAddToolBarButton)(pane, early);
    EXPECT_EQ(static_cast<vx::panes::PanelToolBarButton*>(early)->GetText(), L"Early");
    Entry<void (*)(void*, HWND)>(kDockingPaneCreateToolBar)(pane, reinterpret_cast<HWND>(static_cast<wxWindow*>(results.GetWindow())));
    const CCT2ASText title(L"More");
    void* button = Entry<void* (*)(ASText, AVRibbonIcon, AVMenu)>(kPanelButtonNewWithASText)(title.Get(), nullptr, menu);
    // The handle of a button is passed where a menu belongs. The entry has to recognise that and
    // make a button without a menu.
    void* plain = Entry<void* (*)(ASText, AVRibbonIcon, AVMenu)>(kPanelButtonNewWithASText)(title.Get(), nullptr, reinterpret_cast<AVMenu>(button));
    Entry<void (*)(void*, void*)>(kDockingPaneAddToolBarButton)(pane, button);
    Entry<void (*)(void*, void*)>(kDockingPaneAddToolBarButton)(pane, plain);
    Entry<void (*)(void*, void*)>(kDockingPaneAddToolBarButton)(pane, early);
    const int id = static_cast<vx::panes::PanelToolBarButton*>(button)->GetID();
    ASSERT_NE(Bars().FindPanelToolBarButton(id), nullptr);
    EXPECT_TRUE(Bars().FindPanelToolBarButton(id)->HasMenu());
    // The plain button was made and added right after the one with the menu, so it has the next
    // id.
    EXPECT_FALSE(Bars().FindPanelToolBarButton(id + 1)->HasMenu()) << "a button is no menu";
    // One button holds the menu, which adds one reference. The plain one must not have counted.
    EXPECT_EQ(held.References(), references + 1);
    EXPECT_TRUE(Frame().QueryCommand(id).IsEnabled()) << "no procedure decides its state";
    const vx::panes::PanelToolBar* bar = results.GetWindow()->GetToolBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->GetParent(), results.GetWindow());
    const int outputBarId = Bars().GetOutputBar()->GetPane().GetWindow()->GetToolBar()->GetId();
    EXPECT_GE(outputBarId, 23651);
    EXPECT_GT(bar->GetId(), outputBarId) << "tool bars are numbered in the order they are made";

    // Opened over the document, then shown normally at the height of the pane it replaced.
    CVxAVDockingControlBar& output = Bars().GetOutputBar()->GetPane();
    Bars().ShowPane(output, true);
    Pump();
    // The height of a bottom pane shown normally; the later steps are measured against it.
    const int normal = output.GetWindow()->GetSize().y;
    Entry<void (*)(void*)>(kDockingPaneOpen)(pane);
    Pump();
    EXPECT_TRUE(results.IsExpanded());
    // Opened over the document the pane has to be clearly taller than the normal height, by more
    // than 50 pixels, so small differences in layout do not count.
    EXPECT_GT(results.GetWindow()->GetSize().y, normal + 50);
    // The user clicks the output's tab (shown as a first line would show it).
    Bars().SetPaneTabHidden(output, false);
    Pump();
    vx::panes::VerticalTabBar* tabs = Bars().GetDockingHost()->GetTabBar(DockSide::Bottom);
    const wxRect tab = tabs->GetTabRect(output.GetID());
    ASSERT_FALSE(tab.IsEmpty());
    ClickAt(tabs, tab.GetPosition() + wxPoint(tab.width / 2, tab.height / 2));
    EXPECT_TRUE(PumpUntil([&] { return Bars().IsPaneActive(output) && output.GetWindow()->IsShownOnScreen(); }));
    Pump();
    EXPECT_NEAR(output.GetWindow()->GetSize().y, normal, 2) << "its tab brings the output back as it was";
    Bars().SetPaneTabHidden(output, true);
    Entry<void (*)(void*, ASInt32)>(kDockingPaneShow)(pane, 1);
    Pump();
    EXPECT_FALSE(results.IsExpanded());
    EXPECT_NEAR(results.GetWindow()->GetSize().y, normal, 2);

    Entry<void (*)(void*)>(kDockingPaneDestroy)(pane);
    Pump();
    // Destroying the pane takes its tool bar and buttons along, and the button with the menu gives
    // its reference back. The Release after this undoes the test's own Acquire.
    EXPECT_EQ(held.References(), references);
    held.Release();
    Close(*doc);
    Pump();
}

// These are arrays at namespace scope because a template can take their address as an argument,
// which it cannot do with a string literal.
constexpr char kHandType[] = "Hand";
constexpr char kSelectType[] = "Select";
constexpr char kSnapshotType[] = "Snapshot";

// A plug-in's tool of that type, registered with the host.
template <const char* Type>
AVTool RegisteredTool(AVToolRecord& record)
{
    record.GetType = [](AVTool) { return VX_ENTRY(gCoreHFT, Core_AtomFromString)(Type); };
    VX_ENTRY(gZevaDoriHFT, AVAppRegisterTool_Internal)(&record);
    return &record;
}

TEST_F(FrameBarsTest, BarCommandsAreLoggedByNameAndTheSelectButtonFollowsTheTool)
{
    CVxAVDoc* doc = Open(LabelledPdf("named.pdf"));
    ASSERT_NE(doc, nullptr);
    Pump();
    gLogged.clear();
    {
        const ReplacedEntry log(gZevaDoriHFT, kZevaDoriSlotCount, AVAppLogUsageAction_Internal_Slot,
                                reinterpret_cast<HFTEntry>(&RecordUsage));
        // The first two numbers are the commands of the page edit and the zoom box, as the names
        // in the log show.
        Frame().ExecuteCommand({32854, vx::fw::CommandOrigin::Mouse});
        Frame().ExecuteCommand({32872, vx::fw::CommandOrigin::Mouse});
        Frame().ExecuteCommand({Bars().GetOutputBar()->GetPane().GetID(), vx::fw::CommandOrigin::Mouse});
        Frame().ExecuteCommand({Bars().GetOutputBar()->GetPane().GetID(), vx::fw::CommandOrigin::Mouse});
        // A plug-in showing and hiding the output pane sends the pane's command as well.
        Entry<void (*)(void*, ASInt32)>(kOutputBarShow)(nullptr, 1);
        Entry<void (*)(void*, ASInt32)>(kOutputBarShow)(nullptr, 0);
    }
    // The pane is logged under its title, string 716, as UTF-8. It comes four times: twice from
    // its command and twice from the plug-in's calls.
    const std::string output = vx::Utf8::FromWide(vx::fw::ModuleState::String(716), vx::Utf8Policy::Replace);
    EXPECT_EQ(gLogged, (std::vector<std::string>{"Goto Edit", "Zoom Edit", output, output, output, output}));

    // A tool made active by anyone (here a plug-in's call) shows on the Select split button.
    static AVToolRecord hand;
    static AVToolRecord snapshot;
    VX_ENTRY(gZevaDoriHFT, AVDocSetActiveTool_Internal)(doc->Handle(), RegisteredTool<kHandType>(hand), 1);
    // The second tool replaces the first, so the split button has to show the command 33095 that
    // goes with the snapshot.
    VX_ENTRY(gZevaDoriHFT, AVDocSetActiveTool_Internal)(doc->Handle(), RegisteredTool<kSnapshotType>(snapshot), 1);
    EXPECT_EQ(Frame().GetLayout().GetSelectCommand(), 33095);
    Close(*doc);
    Pump();
    // The static records stay in memory, but they must not remain registered for the tests that
    // follow, nor be the tool given to new documents.
    TheHostApplication().tools.RemoveAll();
    TheHostApplication().tools.SetToolForNewDocuments(nullptr);
}

// A menu item for a command of the ribbon writes its own record; the command it passes on is
// not recorded a second time as a ribbon command.
TEST_F(FrameBarsTest, AMenuItemForARibbonCommandIsLoggedOnceUnderItsOwnTitle)
{
    CVxAVDoc* doc = Open(LabelledPdf("menu.pdf"));
    ASSERT_NE(doc, nullptr);
    Pump();
    // Sets the split button to another command first, so that 33095 at the end can only come from
    // the menu item.
    Frame().ExecuteCommand({33094, vx::fw::CommandOrigin::Mouse});
    const AVMenuItem item = VX_ENTRY(gZevaDoriHFT, AVMenuItemNewFromID_Internal)("Picture of the page", "Test:Snapshot",
                                                                                nullptr, 0, 0, nullptr, nullptr, 33095);
    gLogged.clear();
    {
        const ReplacedEntry log(gZevaDoriHFT, kZevaDoriSlotCount, AVAppLogUsageAction_Internal_Slot,
                                reinterpret_cast<HFTEntry>(&RecordUsage));
        // One record is expected, under the item's title, although the item passes command 33095
        // on to the frame.
        VX_ENTRY(gZevaDoriHFT, AVMenuItemExecute_Internal)(item);
    }
    EXPECT_EQ(gLogged, (std::vector<std::string>{"Picture of the page"}));
    EXPECT_EQ(Frame().GetLayout().GetSelectCommand(), 33095) << "the command still ran";
    VX_ENTRY(gZevaDoriHFT, AVMenuItemRemove_Internal)(item);
    Close(*doc);
    Pump();
}

// An item for an existing command with no title of its own takes the command's title from the
// program's strings.
TEST_F(FrameBarsTest, AnItemForAFixedCommandWithNoTitleTakesTheCommandsTitle)
{
    // The first pair fixes the type of the list, so the others can be written as bare braces.
    for (const auto& [command, title] : {std::pair{57603, "Save"}, {57604, "Save As"}, {57607, "Print"}, {57665, "Exit"}}) {
        AVMenuItem item = VX_ENTRY(gZevaDoriHFT, AVMenuItemNewFromID_Internal)("", "Test:Fixed", nullptr, 0, 0, nullptr,
                                                                                nullptr, command);
        char shown[32] = {};
        VX_ENTRY(gZevaDoriHFT, AVMenuItemGetTitle_Internal)(item, shown, sizeof shown);
        EXPECT_STREQ(shown, title) << command;
        // The item is removed in each round, as the next one is made under the same name.
        VX_ENTRY(gZevaDoriHFT, AVMenuItemRemove_Internal)(item);
    }
}

int gCategoryActivations = 0;

// Each document keeps its own tool: the Select split button shows the front one's after a switch,
// and the procedure a plug-in gave the shown category hears of each switch.
TEST_F(FrameBarsTest, ASwitchOfDocumentShowsItsToolOnTheSelectButtonAndTellsTheCategory)
{
    static AVToolRecord select;
    static AVToolRecord snapshot;
    RegisteredTool<kSelectType>(select);
    RegisteredTool<kSnapshotType>(snapshot);
    CVxAVDoc* first = Open(LabelledPdf("first.pdf"));
    CVxAVDoc* second = Open(LabelledPdf("second.pdf"));
    ASSERT_TRUE(first && second);
    Pump();
    VX_ENTRY(gZevaDoriHFT, AVDocSetActiveTool_Internal)(first->Handle(), &snapshot, 1);
    VX_ENTRY(gZevaDoriHFT, AVDocSetActiveTool_Internal)(second->Handle(), &select, 1);
    // The procedure is given to the category shown at the moment. That stays the same through the
    // switches, so each of them concerns it.
    const AVRibbonBar bar = VX_ENTRY(gZevaDoriHFT, AVAppGetRibbonBar_Internal)();
    const Atom shown = Frame().GetRibbon().GetActiveCategoryAtom();
    ASSERT_EQ(VX_ENTRY(gZevaDoriHFT, AVRibbonBarSetCategoryActivateProc_Internal)(
                  bar, shown, [](AVRibbonBar, Atom, void*) { ++gCategoryActivations; }, nullptr),
              1);
    // Set to zero after the procedure is in place, so whatever happened before the switches is not
    // counted.
    gCategoryActivations = 0;

    Activate(*first);
    Pump();
    // The first document has the snapshot tool and the second the select tool, so the command
    // alternates between 33095 and 33094 while the count goes up by one each time.
    EXPECT_EQ(Frame().GetLayout().GetSelectCommand(), 33095);
    EXPECT_EQ(gCategoryActivations, 1);
    Activate(*second);
    Pump();
    EXPECT_EQ(Frame().GetLayout().GetSelectCommand(), 33094);
    EXPECT_EQ(gCategoryActivations, 2);

    // Taken away again with a null procedure, nothing is left to call at the next switch.
    VX_ENTRY(gZevaDoriHFT, AVRibbonBarSetCategoryActivateProc_Internal)(bar, shown, nullptr, nullptr);
    Activate(*first);
    Pump();
    EXPECT_EQ(gCategoryActivations, 2);
    Close(*second);
    Close(*first);
    Pump();
    TheHostApplication().tools.RemoveAll();
    TheHostApplication().tools.SetToolForNewDocuments(nullptr);
}

// The "DigSig" plug-in as far as the certification page asks it.
CosObj gShownSignature;

ASInt32 DescribeCertification(PDDoc, Cab* cab, ASInt32)
{
    // Fills in a signer, a reason and an identity but no date, so the page has to fall back on its
    // own text for that. Returning 1 reports success.
    for (const auto& [key, value] : {std::pair{"kSignerName", L"Ada Lovelace"}, {"kReasonInfo", L"Approved"}, {"kIdentSig", L"Cert"}})
        VX_ENTRY(gASExtraHFT, ASExtra_CabPutText)(*cab, key, VX_ENTRY(gASExtraHFT, ASExtra_TextFromUnicode)(value, 1));
    return 1;
}

void ShowSignature(CosObj signature)
{
    gShownSignature = signature;
}

TEST_F(FrameBarsTest, TheCertificationPageShowsWhatTheSignaturePlugInReports)
{
    // The certifying field sits under a parent without a name, after another field.
    ASSERT_TRUE(ObjectPdf::Write(PathOf("certified.pdf"),
                                 {"<< /Type /Catalog /Pages 2 0 R /AcroForm << /Fields [4 0 R 5 0 R] >> >>",
                                  "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
                                  "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 200] >>",
                                  "<< /T (Other) /FT /Tx >>", "<< /Kids [6 0 R 5 0 R] >>",
                                  "<< /T (Cert) /FT /Sig /Parent 5 0 R >>"}));
    CVxAVDoc* doc = Open(PathOf("certified.pdf"));
    ASSERT_NE(doc, nullptr);
    const PDDoc pdDoc = doc->GetPDDoc();
    // A wxWidgets window is taken down with Destroy and not with delete, hence the deleter. This
    // page is made before the signature table is set, to see it without the plug-in.
    const std::unique_ptr<CVxDocInfoTabCertifiedDlg, void (*)(wxWindow*)> empty(new CVxDocInfoTabCertifiedDlg(&Frame(), pdDoc),
                                                                            [](wxWindow* w) { w->Destroy(); });
    EXPECT_TRUE(empty->FindWindow(1042)->GetLabel().empty()) << "no plug-in, an empty page";
    const CosObj field = CVxDocInfoTabCertifiedDlg::GetDigSigAnnot(pdDoc, "Cert");
    ASSERT_NE(field, VX_ENTRY(gCOSHFT, COS_NewNull)());
    // The name that does not exist makes the search visit all the fields, so it is this call that
    // would run on for ever in the loop.
    ASSERT_EQ(CVxDocInfoTabCertifiedDlg::GetDigSigAnnot(pdDoc, "Missing"), VX_ENTRY(gCOSHFT, COS_NewNull)());

    // Just the two slots that the page asks are filled, 3 to show a signature and 4 to describe
    // it. The table belongs to this test, so the pointer to it is taken back before the test ends.
    std::vector<HFTEntry> table(8, nullptr);
    table[4] = reinterpret_cast<HFTEntry>(&DescribeCertification);
    table[3] = reinterpret_cast<HFTEntry>(&ShowSignature);
    gDigSigHFT.table = table.data();
    auto* page = new CVxDocInfoTabCertifiedDlg(&Frame(), pdDoc);
    const std::wstring details = page->FindWindow(1042)->GetLabel().ToStdWstring();
    EXPECT_NE(details.find(L"Ada Lovelace"), std::wstring::npos);
    EXPECT_NE(details.find(vx::fw::ModuleState::String(570) + L" " + vx::fw::ModuleState::String(568)), std::wstring::npos)
        << "no date given";
    EXPECT_EQ(page->FindWindow(1244)->GetLabel().ToStdWstring(), vx::fw::ModuleState::String(572)) << "not secured";
    ASSERT_NE(dynamic_cast<wxStaticBitmap*>(page->FindWindow(1226)), nullptr);
    EXPECT_TRUE(static_cast<wxStaticBitmap*>(page->FindWindow(1226))->GetBitmap().IsOk()) << "the certification picture";
    auto* help = dynamic_cast<CQzHelpIconTooltipCtrl*>(page->FindWindow(1373));
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->HasTool()) << "says where these messages are switched off";
    // The event is sent to the link directly, without a click on the screen. The signature that
    // arrives has to be the certifying field found above.
    wxHyperlinkEvent click(page->FindWindow(1225), 1225, wxEmptyString);
    page->FindWindow(1225)->ProcessWindowEvent(click);
    EXPECT_EQ(gShownSignature, field);
    gDigSigHFT.table = nullptr;
    page->Destroy();

    // The text depends on the permission bits: 0x100 gives one string, and no bits at all the
    // other.
    EXPECT_EQ(CVxDocInfoTabCertifiedDlg::PermissionText(0x100), vx::fw::ModuleState::String(573));
    EXPECT_EQ(CVxDocInfoTabCertifiedDlg::PermissionText(0), vx::fw::ModuleState::String(574));
    Close(*doc);
    Pump();
}

// The dialog shows a page for each message of the document; the usage log hears of the dialog and
// of the pages the user chooses, not of the first page shown, and the next action is logged whole.
TEST_F(FrameBarsTest, TheDocumentInformationDialogLogsTheUsersChoicesAndClosesWithItsButton)
{
    CVxAVDoc* doc = Open(TextPdf("information.pdf", {"A"}));
    ASSERT_NE(doc, nullptr);
    Pump();
    InfoBar().AddMessage(doc->Handle(), L"Certified", CVxAVInfoBar::kCertified);
    // Two messages of different types give the dialog two pages, with the revision on the second
    // tab.
    InfoBar().AddMessage(doc->Handle(), L"An earlier version", CVxAVInfoBar::kRevision);
    gLogged.clear();
    {
        const ReplacedEntry log(gZevaDoriHFT, kZevaDoriSlotCount, AVAppLogUsageAction_Internal_Slot,
                                reinterpret_cast<HFTEntry>(&RecordUsage));
        const ReplacedEntry skip(gZevaDoriHFT, kZevaDoriSlotCount, AVAppSkipUsageActions_Internal_Slot,
                                 reinterpret_cast<HFTEntry>(&SkipUsage));
        CVxDocInfoDlg dialog(&Frame());
        // DoModal does not return until the dialog closes, so the user's part is queued beforehand
        // and runs inside the dialog's own event loop. The dialog lives on the stack past that
        // loop, so the reference stays good.
        wxTheApp->CallAfter([&dialog] {
            auto* tabs = dynamic_cast<CQzTabCtrl*>(dialog.FindWindow(1227));
            auto* close = dynamic_cast<wxButton*>(dialog.FindWindow(wxID_OK));
            if (!tabs || !close) {
                ADD_FAILURE() << "no tabs or no Close button";
                // Without this the dialog would stay open and the test would hang instead of
                // failing.
                return dialog.EndDialog(CVxDocInfoDlg::IdCancel);
            }
            EXPECT_EQ(tabs->Count(), 2) << "without the signature plug-in the certification page stays, empty";
            EXPECT_NE(dynamic_cast<wxStaticBitmap*>(dialog.FindWindow(1242)), nullptr) << "the revision page's picture";
            EXPECT_EQ(dialog.GetDefaultItem(), close);
            tabs->SetSelection(1);
            wxCommandEvent click(wxEVT_BUTTON, wxID_OK);
            click.SetEventObject(close);
            close->ProcessWindowEvent(click);
        });
        EXPECT_EQ(dialog.DoModal(), CVxDocInfoDlg::IdOk);
        // Logged after the dialog has closed, this shows that no skip is left over to swallow a
        // later action.
        VX_ENTRY(gZevaDoriHFT, AVAppLogUsageAction_Internal)("Next", 0);
    }
    const std::string revision = vx::Utf8::FromWide(vx::fw::ModuleState::String(ProgramStringIds::kRevisionTitle), vx::Utf8Policy::Replace);
    // The second record is the page chosen by the user and the last is the action after the
    // dialog. A record of the first page shown would make five.
    ASSERT_EQ(gLogged.size(), 4u) << ::testing::PrintToString(gLogged);
    EXPECT_EQ(gLogged[1], revision);
    EXPECT_EQ(gLogged[3], "Next") << "the first page's record was the one skipped";
    Close(*doc);
    Pump();
}

// The info bar of the test: every change of a message fails.
ASInt32 FailToAdd(void*, AVDoc, ASText, ASInt32)
{
    // Raising an error leaves the function, so the -1 below merely completes the signature.
    VX_ENTRY(gCoreHFT, Core_RaiseError)(kVxErrNoMemory, "test", __LINE__, "FailToAdd");
    return -1;
}
void FailToRemove(void*, ASInt32)
{
    VX_ENTRY(gCoreHFT, Core_RaiseError)(kVxErrNoMemory, "test", __LINE__, "FailToRemove");
}

// A plug-in that asks for the security or revision message learns that the info bar failed.
TEST_F(FrameBarsTest, TheDocumentsInfoBarEntriesRaiseTheInfoBarsFailureAgain)
{
    CVxAVDoc* doc = Open(TextPdf("failing.pdf", {"A"}));
    ASSERT_NE(doc, nullptr);
    Pump();
    const CCT2ASText secured(L"Secured");
    // Added while the real entries are still in the table, so that the document has a security
    // message before the update is asked for.
    VX_ENTRY(gZevaDoriHFT, AVInfoBarAddTextWithASText_Internal)(InfoBar().Handle(), doc->Handle(), secured.Get(),
                                                                CVxAVInfoBar::kSecured);
    {
        // Both ways of changing a message are replaced, because an update may add, remove or do
        // both; whichever it calls first fails with the same code.
        const ReplacedEntry add(gZevaDoriHFT, kZevaDoriSlotCount, AVInfoBarAddTextWithASText_Internal_Slot,
                                reinterpret_cast<HFTEntry>(&FailToAdd));
        const ReplacedEntry remove(gZevaDoriHFT, kZevaDoriSlotCount, AVInfoBarRemoveText_Internal_Slot,
                                   reinterpret_cast<HFTEntry>(&FailToRemove));
        const CosObj signature = VX_ENTRY(gCOSHFT, COS_NewNull)();
        const CCT2ASText signer(L"Ada");
        // The code has to come out of the document's entry unchanged. The revision entry is tried
        // in its 8-bit form and in its text form.
        EXPECT_EQ(RaisedCode([&] { VX_ENTRY(gZevaDoriHFT, AVDocUpdateSecurityInfoBar_Internal)(doc->Handle(), doc->GetPDDoc()); }),
                  kVxErrNoMemory);
        EXPECT_EQ(RaisedCode([&] { VX_ENTRY(gZevaDoriHFT, AVDocUpdateRevisionIBString_Internal)(doc->Handle(), "Ada", signature); }),
                  kVxErrNoMemory);
        EXPECT_EQ(RaisedCode([&] {
                      VX_ENTRY(gZevaDoriHFT, AVDocUpdateRevisionIBStringWithASText_Internal)(doc->Handle(), signer.Get(), signature);
                  }),
                  kVxErrNoMemory);
    }
    Close(*doc);
    Pump();
}

TEST_F(FrameBarsTest, AnEarlierRevisionNamesItsSignerAndItsButtonShowsThatSignature)
{
    CVxAVDoc* doc = Open(TextPdf("revision.pdf", {"A"}));
    ASSERT_NE(doc, nullptr);
    Pump();
    std::vector<HFTEntry> table(8, nullptr);
    // The button needs only the entry that shows a signature, so the other slots stay null.
    table[3] = reinterpret_cast<HFTEntry>(&ShowSignature);
    gDigSigHFT.table = table.data();
    // The document's root object plays the signature. The entry passes it on without reading it as
    // one here, and it is easy to recognise when it comes back.
    const CosObj signature = VX_ENTRY(gCOSHFT, COS_DocGetRoot)(VX_ENTRY(gPDModelHFT, PDModel_DocGetCosDoc)(doc->GetPDDoc()));
    // Cleared first, since an earlier test may have left a value here that would meet the wait
    // below.
    gShownSignature = VX_ENTRY(gCOSHFT, COS_NewNull)();
    const CCT2ASText signer(L"Grace Hopper");
    Entry<void (*)(AVDoc, ASText, CosObj)>(AVDocUpdateRevisionIBStringWithASText_Internal_Slot)(doc->Handle(), signer.Get(),
                                                                                               signature);
    ASSERT_TRUE(InfoBar().IsShown());
    EXPECT_NE(InfoBar().GetText().find(L"Grace Hopper"), std::wstring::npos);
    const wxRect button = InfoBar().GetButtonRect();
    ASSERT_FALSE(button.IsEmpty());
    ClickAt(&InfoBar(), button.GetPosition() + wxPoint(button.width / 2, button.height / 2));
    EXPECT_TRUE(PumpUntil([&] { return gShownSignature == signature; }));
    // The table is a local vector, so the pointer is cleared before the vector goes.
    gDigSigHFT.table = nullptr;
    Close(*doc);
    Pump();
}

}  // namespace
