// The dialog base, its header band and tab pages in real windows.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include <wx/display.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/sizer.h>

#include "GUI/CQzDialog.h"
#include "GUI/CQzDialogHeader.h"
#include "GUI/CQzTabCtrl.h"
#include "GUI/QzScreenDpi.h"
#include "GUI/QzWebPage.h"
#include "ScratchFolder.h"
#include "GuiTest.h"
#include "RecordingGuiHost.h"

using vx::fw::ScrollRange;

namespace {

class DialogWindowsTest : public GuiTest {
protected:
    // A dialog whose content asks for the height given.
    static CQzDialog* DialogOfHeight(const wxString& title, bool fit, int height, wxWindow* owner = nullptr)
    {
        // The dialog is created on the heap because wxWidgets deletes it after Destroy. The
        // content's minimum height, passed on by the sizer, is what makes the dialog ask for more
        // or less than the screen offers.
        auto* dialog = new CQzDialog(owner, title, fit);
        auto* content = new wxPanel(dialog->ClientArea());
        content->SetMinSize(wxSize(300, height));
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(content, 1, wxEXPAND);
        dialog->ClientArea()->SetSizer(sizer);
        return dialog;
    }
    static void Close(wxWindow* window)
    {
        // Destroying a top-level window is deferred until the event loop is idle, so the events
        // are pumped before the next step looks at what is left.
        window->Destroy();
        Pump();
    }

    RecordingGuiHost m_host;
};

// Writes its number to a list when it is asked to validate, which shows the order and where the
// asking stops. The list is held by reference and must outlive the panel.
class RecordingPanel : public CQzTabPanel {
public:
    RecordingPanel(wxWindow* parent, bool accepts, std::vector<int>& asked, int number)
        : CQzTabPanel(parent), m_accepts(accepts), m_asked(asked), m_number(number)
    {
    }
    bool Validate() override
    {
        m_asked.push_back(m_number);
        return m_accepts;
    }

private:
    bool m_accepts;
    std::vector<int>& m_asked;
    int m_number;
};

}  // namespace

TEST_F(DialogWindowsTest, ATallDialogShrinksToItsWorkAreaAndScrolls)
{
    const wxRect work = wxDisplay(0u).GetClientArea();
    CQzDialog* dialog = DialogOfHeight("Tall", true, work.height + 300);
    dialog->ShowModeless();
    Pump();

    EXPECT_TRUE(dialog->IsScrolled());
    EXPECT_EQ(dialog->GetRect().y, work.y);
    EXPECT_EQ(dialog->GetSize().y, work.height);
    const ScrollRange& range = dialog->ScrollInfo();
    const int height = range.Maximum();
    EXPECT_GE(height, work.height + 300);
    // Scroll positions count from 1, not 0, and a page is the visible height.
    EXPECT_EQ(range.Minimum(), 1);
    EXPECT_EQ(range.Page(), work.height);
    EXPECT_EQ(range.Position(), 1);
    EXPECT_LT(dialog->ClientArea()->GetClientSize().y, dialog->ClientArea()->GetVirtualSize().y);

    // A line is 10 pixels, so position 1 leads to 11. A result of -1 names no target.
    EXPECT_EQ(dialog->GetScrollTarget(ScrollRange::Code::LineDown), 11);
    EXPECT_EQ(dialog->GetScrollTarget(ScrollRange::Code::ThumbPosition, 50), -1);
    const int last = dialog->GetScrollTarget(ScrollRange::Code::Bottom);
    // The last position puts the content's final row at the bottom edge: with a height of 1300 and
    // a page of 1000 it is 301, which shows rows 301 to 1300.
    EXPECT_EQ(last, height - work.height + 1);
    // ScrollTo returns the old position minus the new one, so scrolling down gives a negative
    // distance.
    EXPECT_EQ(dialog->ScrollTo(last), 1 - last);
    // The window's own view start counts from 0, one less than the dialog's position.
    EXPECT_EQ(dialog->ClientArea()->GetViewStart().y, last - 1);
    dialog->OnVScroll(ScrollRange::Code::PageUp);
    // Going up a page from the last position stops at 1 when less than a page lies above.
    EXPECT_EQ(dialog->ScrollInfo().Position(), std::max(1, last - work.height));
    Close(dialog);
}

TEST_F(DialogWindowsTest, AFittingDialogIsCentredAndAnUnfittedOneStaysWhereItIs)
{
    const wxRect work = wxDisplay(0u).GetClientArea();
    CQzDialog* fitted = DialogOfHeight("Fitted", true, 200);
    fitted->ShowModeless();
    Pump();
    EXPECT_FALSE(fitted->IsScrolled());
    const wxRect placed = fitted->GetRect();
    // The centres are halved integers, so odd sizes may put them one pixel apart.
    EXPECT_NEAR(placed.x + placed.width / 2, work.x + work.width / 2, 1);
    EXPECT_NEAR(placed.y + placed.height / 2, work.y + work.height / 2, 1);
    Close(fitted);

    // Without fitting, the dialog is neither moved nor shrunk, even though its content is taller
    // than the work area.
    CQzDialog* unfitted = DialogOfHeight("Free", false, work.height + 300);
    unfitted->Move(5, 7);
    unfitted->ShowModeless();
    Pump();
    EXPECT_EQ(unfitted->GetPosition(), wxPoint(5, 7));
    EXPECT_FALSE(unfitted->IsScrolled());
    Close(unfitted);
}

TEST_F(DialogWindowsTest, EachEndingIsReportedOnceAfterTheShowing)
{
    struct Case {
        const char* title;
        void (*end)(CQzDialog*);
        int code;
        bool owned = false;
    };
    // The codes tell the endings apart: 14 for OK, 15 for the close box, and 13 when the window is
    // destroyed from outside, be it by Destroy, by delete or along with its owner.
    const Case cases[] = {
        {"Ok", [](CQzDialog* d) { d->OnOK(); }, 14},
        {"CloseBox", [](CQzDialog* d) { d->Close(); }, 15},
        {"Owner", [](CQzDialog* d) { d->Destroy(); }, 13},
        {"Deleted", [](CQzDialog* d) { delete d; }, 13},
        {"WithItsOwner", [](CQzDialog* d) { d->GetParent()->Destroy(); }, 13, true},
    };
    for (const Case& c : cases) {
        m_host.UsageLog().clear();
        CQzDialog* dialog = DialogOfHeight(c.title, false, 100, c.owned ? new wxFrame(nullptr, wxID_ANY, "Owner") : nullptr);
        dialog->ShowModeless();
        Pump();
        c.end(dialog);
        Pump();
        // Comparing the whole log shows that there is one record for the showing and just one for
        // the ending. An ending that also destroys the window must not be reported a second time
        // from the destruction.
        EXPECT_EQ(m_host.UsageLog(), (std::vector<RecordingGuiHost::UsageRecord>{{c.title, 12}, {c.title, c.code}}))
            << c.title;
    }
}

TEST_F(DialogWindowsTest, TabPagesValidateInOrderAndOnlyChoicesAreReported)
{
    CQzDialog* dialog = DialogOfHeight("Properties", false, 100);
    auto* tabs = new CQzTabCtrl(dialog->ClientArea());
    std::vector<int> asked;
    // Only the second page refuses.
    for (int i = 1; i <= 3; ++i)
        tabs->AddPanel(new RecordingPanel(dialog->ClientArea(), i != 2, asked, i), wxString::Format("Page %d", i));
    dialog->ShowModeless();
    Pump();
    EXPECT_TRUE(m_host.UsageLog().size() == 1);  // only the dialog's showing

    // Validation goes from the first page on and stops at the first refusal, so page 3 is not
    // asked.
    EXPECT_FALSE(tabs->ValidatePanels());
    EXPECT_EQ(asked, (std::vector<int>{1, 2}));

    m_host.UsageLog().clear();
    tabs->SetNoLogging(true);
    // SelectPanel swaps the page shown but leaves the tab control's selection at 0, so the two can
    // differ until SetSelection is called.
    tabs->SelectPanel(1);
    EXPECT_TRUE(tabs->Panel(1)->IsShown());
    EXPECT_FALSE(tabs->Panel(0)->IsShown());
    EXPECT_EQ(tabs->Selection(), 0);
    EXPECT_TRUE(m_host.UsageLog().empty());
    tabs->SetNoLogging(false);
    // With logging on again, choosing a tab is reported under the page's title.
    tabs->SetSelection(2);
    EXPECT_EQ(m_host.UsageLog(), (std::vector<RecordingGuiHost::UsageRecord>{{"Page 3", 16}}));
    EXPECT_EQ(tabs->GetSelectedPanel(), tabs->Panel(2));

    // Three pages exist already, so this fills the control exactly to its limit. The next page is
    // refused with -1, which callers have to look for.
    for (int i = 0; i < CQzTabCtrl::kMaxPanels - 3; ++i)
        EXPECT_GE(tabs->AddPanel(new CQzTabPanel(dialog->ClientArea()), "More"), 0);
    EXPECT_EQ(tabs->AddPanel(new CQzTabPanel(dialog->ClientArea()), "One too many"), -1);
    tabs->RemoveAllPanels();
    EXPECT_EQ(tabs->Count(), 0);
    EXPECT_EQ(tabs->GetSelectedPanel(), nullptr);
    Close(dialog);
}

TEST_F(DialogWindowsTest, TheHeaderBandSitsOnTopAndGrowsTheDialog)
{
    CQzDialog* dialog = DialogOfHeight("Header", false, 100);
    dialog->ShowModeless();
    Pump();
    // Taken before the band is attached, as the base for the growth measured below.
    const int before = dialog->GetSize().y;
    auto* header = new CQzDialogHeader;
    header->SetIcon(wxBitmap(32, 32));
    header->AttachToDialog(dialog);
    header->MoveDialogControls(dialog);
    header->SetTitle("Title");
    header->SetDescription("A description long enough to wrap over more than one line of the band.");
    Pump();
    EXPECT_GE(header->GetHeaderHeight(), 80);
    // The dialog grows by one pixel less than the band's height.
    EXPECT_EQ(dialog->GetSize().y, before + header->GetHeaderHeight() - 1);
    EXPECT_EQ(header->GetPosition().y, 0);
    EXPECT_GE(dialog->ClientArea()->GetPosition().y, header->GetHeaderHeight());
    Close(dialog);
}

// The toolkit gives the dialog's font in its own pixels, already scaled to the screen: the band's
// texts keep their proportion to it (the ordinary text's 17 pixels) whatever the screen's
// resolution, rather than being scaled by it a second time.
TEST_F(DialogWindowsTest, TheHeaderBandsTextsKeepTheirProportionToTheDialogsText)
{
    int dpiX = 0;
    int dpiY = 0;
    // The resolution is shared by the whole program, so the present values are read here and put
    // back at the end; otherwise later tests would lay out their windows for 192 dpi.
    InitScreenDpi();
    GetScreenDpi(dpiX, dpiY);
    for (const int dpi : {96, 192}) {
        SetScreenDpi(dpi, dpi);
        CQzDialog* dialog = DialogOfHeight("Header", false, 100);
        auto* header = new CQzDialogHeader;
        header->AttachToDialog(dialog);
        const double ordinary = dialog->GetFont().GetFractionalPointSize();
        // For ordinary text of 10 points this expects about 8.8 for the title and 7.6 for the
        // description, the same at both resolutions. Scaling a second time would double them at
        // 192.
        EXPECT_NEAR(header->GetTitleFont().GetFractionalPointSize(), ordinary * 15 / 17, 0.1) << dpi;
        EXPECT_NEAR(header->GetDescriptionFont().GetFractionalPointSize(), ordinary * 13 / 17, 0.1) << dpi;
        Close(dialog);
    }
    SetScreenDpi(dpiX, dpiY);
}

// An address no browser could be opened for is a failure: the user is told under the warning's
// icon, not the note's.
TEST_F(DialogWindowsTest, AWebPageNoBrowserOpensIsReportedAsAWarning)
{
    ScratchFolder folder;
    folder.Write("xdg-open", "#!/bin/sh\nexit 3\n");
    std::filesystem::permissions(folder.Path() / "xdg-open", std::filesystem::perms::owner_all);
    const char* path = std::getenv("PATH");
    // The scratch folder goes first so that its script is found before an installed one. The old
    // path stays behind it for other programs.
    folder.SetVariable("PATH", folder.Path().string() + (path ? ":" + std::string(path) : ""));
    // True means only that the opener was started. Its exit status arrives later through the event
    // loop, so the alert has to be waited for.
    ASSERT_TRUE(QzOpenWebPage(L"https://www.example.com/help"));
    ASSERT_TRUE(PumpUntil([] { return !RecordingGuiHost::Alerts().empty(); }));
    EXPECT_NE(RecordingGuiHost::Alerts().front().find(L"https://www.example.com/help"), std::wstring::npos);
    EXPECT_EQ(RecordingGuiHost::AlertIcons(), std::vector<int>{kAVAlertIconWarning});
}
