/*
 * Drives a BackstageView inside a shown frame with simulated mouse and key input and checks its
 * pages, focus, key tips and commands. SetUp gives the tests the same column: Info at index 0,
 * Open at 1, a separator at 2 and Close at 3, so the index passed to ClickItem counts the
 * separator. Forms come from a class factory by name, and a menu event that reaches the frame
 * leaves its id in command. Focus changes and commands arrive through the event loop, so the tests
 * pump events before they check them.
 */
#include <wx/button.h>
#include <wx/frame.h>
#include <wx/sizer.h>
#include <wx/uiaction.h>

#include "backstage/view/BackstageView.h"
#include "GuiTest.h"

namespace vx::backstage {
namespace {

constexpr int kInfo = 354;
constexpr int kOpen = 327;
constexpr int kClose = 57602;

// Counts the two form callbacks so that a test can tell a reused form from a new one: one init
// with two shows means the same form was shown again.
class CountingForm : public BackstageForm {
public:
    void OnInitForm() override { ++inits; }
    void OnFormShown() override { ++shows; }
    int inits = 0;
    int shows = 0;
};

// A page with two buttons, the second of which counts its presses.
class ButtonsForm : public CountingForm {
public:
    // The base version is not called, so inits stays 0 for this form. First is created before
    // Second, which is the order Tab is expected to follow.
    void OnInitForm() override
    {
        first = new wxButton(this, wxID_ANY, "First", wxPoint(10, 10));
        second = new wxButton(this, wxID_ANY, "Second", wxPoint(10, 60));
        second->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ++presses; });
    }
    wxButton* first = nullptr;
    wxButton* second = nullptr;
    int presses = 0;
};

class BackstageTest : public GuiTest {
protected:
    void SetUp() override
    {
        // The names must match those given to AddPage below, by which the view finds the class to
        // create.
        forms.Register<ButtonsForm>("InfoForm");
        forms.Register<CountingForm>("OpenForm");
        frame = new wxFrame(nullptr, wxID_ANY, "backstage", wxPoint(30, 30), wxSize(800, 500));
        documents = new wxWindow(frame, wxID_ANY);
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        // The documents window fills the frame as its normal content; the tests check that the
        // view hides it and gives it back.
        sizer->Add(documents, 1, wxEXPAND);
        frame->SetSizer(sizer);
        view = new BackstageView(frame, forms);
        view->AddPage(kInfo, L"Info", "InfoForm", wxBitmap(), L"I");
        view->AddPage(kOpen, L"Open", "OpenForm", wxBitmap(), L"O");
        view->AddSeparator();
        view->AddCommand(kClose, L"Close", wxBitmap(), L"C");
        frame->Bind(wxEVT_MENU, [this](wxCommandEvent& event) { command = event.GetId(); });
        frame->Show();
        Pump();
    }
    void TearDown() override
    {
        // A top-level window is not deleted at once but when events are next handled, so the pump
        // clears it away before the next test.
        frame->Destroy();
        Pump();
    }
    void ClickItem(size_t index)
    {
        // The rectangle is in the column's own coordinates; the click lands 20 pixels in from the
        // left, halfway down the row.
        const wxRect item = view->GetColumn()->GetItemRect(index);
        ClickAt(view->GetColumn(), item.GetPosition() + wxPoint(20, item.height / 2));
    }
    // The cast holds for both pages because ButtonsForm derives from CountingForm. The result is
    // null until the page has been shown once.
    CountingForm* Form(int id) const { return static_cast<CountingForm*>(view->GetForm(id)); }

    fw::ClassFactory<BackstageForm> forms;
    wxFrame* frame = nullptr;
    wxWindow* documents = nullptr;
    BackstageView* view = nullptr;
    int command = 0;
};

TEST_F(BackstageTest, OpensOnTheAskedPageOverTheWholeWindowAndEscapeClosesIt)
{
    bool closed = false;
    view->SetCloseHandler([&] { closed = true; });
    // Focus must be in the documents window before opening, or the check that closing restores it
    // would prove nothing.
    documents->SetFocus();
    ASSERT_TRUE(PumpUntil([&] { return wxWindow::FindFocus() == documents; }));
    ASSERT_TRUE(view->Open(kOpen));
    Pump();
    EXPECT_EQ(view->GetActivePage(), kOpen);
    EXPECT_EQ(view->GetSize(), frame->GetClientSize());
    EXPECT_FALSE(documents->IsShown());
    ASSERT_TRUE(Form(kOpen));
    EXPECT_TRUE(Form(kOpen)->IsShownOnScreen());
    EXPECT_EQ(Form(kOpen)->GetRect(), view->GetPageArea());
    EXPECT_EQ(Form(kInfo), nullptr);  // made when first shown

    PointAt(view->GetColumn());
    wxUIActionSimulator().Char(WXK_ESCAPE);
    EXPECT_TRUE(PumpUntil([&] { return !view->IsOpen(); }));
    EXPECT_TRUE(closed);
    EXPECT_FALSE(view->IsShown());
    EXPECT_TRUE(documents->IsShown());
    EXPECT_TRUE(PumpUntil([&] { return wxWindow::FindFocus() == documents; })) << "the keys go where they went before";
    // Closing a view that is already closed reports false.
    EXPECT_FALSE(view->CloseView());
}

TEST_F(BackstageTest, TheColumnSwitchesPagesReusesFormsAndRunsCommandsAfterClosing)
{
    ASSERT_TRUE(view->Open());
    EXPECT_EQ(view->GetActivePage(), kInfo);
    ClickItem(1);
    EXPECT_EQ(view->GetActivePage(), kOpen);
    EXPECT_FALSE(Form(kInfo)->IsShown());
    // Kept to compare after reopening, which must show this same object and not a new form.
    CountingForm* open = Form(kOpen);

    ClickItem(3);
    EXPECT_FALSE(view->IsOpen());
    // The view is closed as soon as the click returns, while the command may still be waiting in
    // the event loop.
    EXPECT_TRUE(PumpUntil([&] { return command == kClose; }));

    ASSERT_TRUE(view->Open(kOpen));
    EXPECT_EQ(Form(kOpen), open);
    EXPECT_EQ(open->inits, 1);
    // One show came from the click on the column and one from opening again.
    EXPECT_EQ(open->shows, 2);
    // A command is no page: the view shows its first page instead.
    EXPECT_TRUE(view->Open(kClose));
    EXPECT_EQ(view->GetActivePage(), kInfo);
}

TEST_F(BackstageTest, ACommandTheQueryRefusesIsNotRunAndPagesStayEnabled)
{
    bool closeEnabled = false;
    // This query refuses the pages as well, yet the click on Open must work, since the column asks
    // a separate query for pages.
    view->GetColumn()->SetEnabledQuery([&](int id) { return id == kClose ? closeEnabled : false; });
    ASSERT_TRUE(view->Open(kInfo));
    ClickItem(1);
    EXPECT_EQ(view->GetActivePage(), kOpen) << "pages are not asked";
    ClickItem(3);
    // Gives a command sent by mistake time to arrive, so that the check for 0 means something.
    Pump();
    EXPECT_TRUE(view->IsOpen());
    EXPECT_EQ(command, 0);
    // The query holds this flag by reference and is asked again on the next click, so it need not
    // be set anew.
    closeEnabled = true;
    ClickItem(3);
    EXPECT_TRUE(PumpUntil([&] { return command == kClose; }));
}

// Without a document the pages that show one are greyed: the view opens on the first page left,
// and a click on a greyed page changes nothing.
TEST_F(BackstageTest, APageTheQueryRefusesIsGreyedAndTheViewOpensOnTheNextOne)
{
    bool infoEnabled = false;
    view->GetColumn()->SetPageQuery([&](int id) { return id != kInfo || infoEnabled; });
    ASSERT_TRUE(view->Open(kInfo));
    EXPECT_EQ(view->GetActivePage(), kOpen);
    ClickItem(0);
    Pump();
    EXPECT_EQ(view->GetActivePage(), kOpen);
    EXPECT_EQ(Form(kInfo), nullptr) << "never made";
    infoEnabled = true;
    ClickItem(0);
    EXPECT_EQ(view->GetActivePage(), kInfo);
}

TEST_F(BackstageTest, TheKeyboardMovesThroughTheColumnAndThePageAndEnterChooses)
{
    frame->Raise();
    ASSERT_TRUE(view->Open(kOpen));
    wxWindow* column = view->GetColumn();
    ASSERT_TRUE(PumpUntil([&] { return wxWindow::FindFocus() == column; })) << "the keys go into the view";
    PointAt(column);
    wxUIActionSimulator keys;
    // Pumping after each key lets its effect settle before the next key is sent.
    const auto press = [&](int key, int modifiers = wxMOD_NONE) {
        keys.Char(key, modifiers);
        Pump();
    };
    // Up from Open: Info, then the back button, then round to the last item.
    press(WXK_UP);
    EXPECT_EQ(view->GetColumn()->GetCurrent(), 0);
    press(WXK_UP);
    EXPECT_EQ(view->GetColumn()->GetCurrent(), BackstageButtonColumn::kBack);
    press(WXK_UP);
    EXPECT_EQ(view->GetColumn()->GetCurrent(), 3);
    // From the last item the first Down goes round to the back button and the second to Info,
    // which Enter then chooses.
    press(WXK_DOWN);
    press(WXK_DOWN);
    press(WXK_RETURN);
    EXPECT_EQ(view->GetActivePage(), kInfo);

    // Fetched only now because the view opened on Open, and the Info form is made when Info is
    // first shown.
    auto* info = static_cast<ButtonsForm*>(view->GetForm(kInfo));
    view->GetColumn()->ShowKeyTips(true);
    press(WXK_TAB);
    EXPECT_FALSE(view->GetColumn()->AreKeyTipsShown()) << "the tips stay with the column";
    EXPECT_TRUE(PumpUntil([&] { return wxWindow::FindFocus() == info->first; })) << "Tab goes into the page";
    press(WXK_TAB);
    ASSERT_TRUE(PumpUntil([&] { return wxWindow::FindFocus() == info->second; }));
    press(WXK_RETURN);
    EXPECT_TRUE(PumpUntil([&] { return info->presses == 1; })) << "Enter presses the button";
    press(WXK_TAB);
    EXPECT_TRUE(PumpUntil([&] { return wxWindow::FindFocus() == column; })) << "after the page, the column";
    press(WXK_TAB, wxMOD_SHIFT);
    EXPECT_TRUE(PumpUntil([&] { return wxWindow::FindFocus() == info->second; })) << "and back";

    press(WXK_ESCAPE);
    EXPECT_TRUE(PumpUntil([&] { return !view->IsOpen(); }));
}

TEST_F(BackstageTest, KeyTipsShownOnOpeningChooseTheirItem)
{
    frame->Raise();
    ASSERT_TRUE(view->Open(kInfo, true));
    ASSERT_TRUE(PumpUntil([&] { return wxWindow::FindFocus() == view->GetColumn(); }));
    EXPECT_TRUE(view->GetColumn()->AreKeyTipsShown());
    PointAt(view->GetColumn());
    wxUIActionSimulator keys;
    // The item's key is a capital O; the column raises the typed letter to upper case before
    // comparing.
    keys.Char('o');
    EXPECT_TRUE(PumpUntil([&] { return view->GetActivePage() == kOpen; }));
    EXPECT_FALSE(view->GetColumn()->AreKeyTipsShown()) << "a choice puts the tips away";
    view->CloseView();
    ASSERT_TRUE(view->Open(kInfo, true));
    keys.Char('c');
    EXPECT_TRUE(PumpUntil([&] { return command == kClose; }));
    EXPECT_FALSE(view->IsOpen());
    ASSERT_TRUE(view->Open(kInfo));
    EXPECT_FALSE(view->GetColumn()->AreKeyTipsShown()) << "no tips unless asked";
}

TEST_F(BackstageTest, BorrowedWindowsGoBackHiddenWhenTheFormGoes)
{
    // Starts as a hidden child of the frame, the state it must return to at the end.
    auto* recent = new wxWindow(frame, wxID_ANY);
    recent->Hide();
    ASSERT_TRUE(view->Open(kOpen));
    Form(kOpen)->ShowBorrowed(recent, wxRect(10, 10, 200, 100));
    EXPECT_EQ(recent->GetParent(), Form(kOpen));
    EXPECT_TRUE(recent->IsShown());

    // Destroying a window destroys its children, so the form must hand the borrowed window back to
    // the frame first, or the checks below would use a deleted window.
    view->Destroy();
    Pump();
    EXPECT_EQ(recent->GetParent(), frame);
    EXPECT_FALSE(recent->IsShown());
}

}  // namespace
}  // namespace vx::backstage
