#include <dlfcn.h>

#include <optional>
#include <string>
#include <vector>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include "GuiTest.h"
#include "ShownText.h"
#include "WindowFit.h"
#include "ui/AccessKeys.h"
#include "ui/ClipboardAccess.h"
#include "ui/Dialog.h"
#include "ui/LinkButton.h"
#include "ui/MessageBox.h"
#include "ui/PopupMenu.h"
#include "ui/WrappedLabel.h"

// Last: its macros would clash with the names above.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

using namespace vx::fw;

namespace {

// Presses its keys once the dialog shows; records how it ended. With a field, the field comes
// first and takes the focus, and OK is the default button, disabled.
class KeyedDialog : public Dialog {
public:
    KeyedDialog(wxWindow* parent, std::vector<int> keys, bool field = false)
        : Dialog(parent, "Keyed"), m_keys(std::move(keys))
    {
        auto* row = new wxBoxSizer(wxHORIZONTAL);
        if (field) row->Add(new wxTextCtrl(ClientArea(), wxID_ANY), 0, wxALL, 5);
        auto* ok = new wxButton(ClientArea(), wxID_OK, "OK");
        row->Add(ok, 0, wxALL, 5);
        row->Add(new wxButton(ClientArea(), wxID_CANCEL, "Cancel"), 0, wxALL, 5);
        ClientArea()->SetSizer(row);
        if (field) {
            ok->SetDefault();
            ok->Disable();
        }
    }
    std::optional<Ending> ending;
    int shown = 0;

protected:
    void OnDialogShown() override
    {
        ++shown;
        GuiTestAccess::PressInNewestWindow(m_keys);
    }
    void OnDialogEnded(Ending how) override { ending = how; }

private:
    struct GuiTestAccess : GuiTest {
        using GuiTest::PressInNewestWindow;
    };
    std::vector<int> m_keys;
};

// Types a letter into its field and presses Alt+T as it shows, before the toolkit has had any
// idle time: the keys come first, as they do in a busy program or from a user typing ahead.
// "&Take" ends it with kTaken; nothing taken, it gives up with Cancel a while later.
class TypedAheadDialog : public Dialog {
public:
    static constexpr int kTaken = 10;
    static constexpr int kGiveUpMs = 4000;

    TypedAheadDialog() : Dialog(nullptr, "Typed ahead"), m_giveUp(this)
    {
        auto* row = new wxBoxSizer(wxHORIZONTAL);
        auto* take = new wxButton(ClientArea(), wxID_ANY, "&Take");
        take->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { EndDialog(kTaken); });
        row->Add(take, 0, wxALL, 5);
        row->Add(new wxButton(ClientArea(), wxID_CANCEL, "Cancel"), 0, wxALL, 5);
        auto* column = new wxBoxSizer(wxVERTICAL);
        column->Add(new wxTextCtrl(ClientArea(), wxID_ANY), 0, wxEXPAND | wxALL, 5);
        column->Add(row);
        ClientArea()->SetSizer(column);
        Bind(wxEVT_TIMER, [this](wxTimerEvent&) { EndDialog(IdCancel); });
    }

protected:
    void OnDialogShown() override
    {
        m_giveUp.StartOnce(kGiveUpMs);
        // The toolkit's own connection has the dialog mapped before the keys come on another.
        wxGetMousePosition();
        Display* display = XOpenDisplay(nullptr);
        const wxPoint inside = GetScreenRect().GetPosition() + wxPoint(20, 20);
        XTestFakeMotionEvent(display, -1, inside.x, inside.y, 0);
        const auto press = [display](KeySym key, bool down) {
            XTestFakeKeyEvent(display, XKeysymToKeycode(display, key), down ? True : False, 0);
        };
        for (const KeySym key : {XK_x, XK_Alt_L, XK_t}) press(key, true);
        for (const KeySym key : {XK_t, XK_Alt_L, XK_x}) press(key, false);
        XSync(display, False);
        XCloseDisplay(display);
    }

private:
    wxTimer m_giveUp;
};

class DialogTest : public GuiTest {};

// The dialog's last row of buttons, moved below its client area as it shows, shows with it: left to
// the toolkit's idle time, it was hidden from the keys that came before, and an access key pressed
// right after typing was lost.
TEST_F(DialogTest, AnAccessKeyPressedAsTheDialogShowsPressesItsButton)
{
    TypedAheadDialog dialog;
    dialog.Move(60, 60);
    EXPECT_EQ(dialog.DoModal(), TypedAheadDialog::kTaken);
}

TEST_F(DialogTest, EnterEndsWithOkAndEscapeWithCancel)
{
    const std::tuple<int, int, Dialog::Ending> cases[] = {
        {WXK_RETURN, Dialog::IdOk, Dialog::Ending::Ok},
        {WXK_ESCAPE, Dialog::IdCancel, Dialog::Ending::Cancel},
    };
    for (const auto& [key, result, ending] : cases) {
        KeyedDialog dialog(nullptr, {key});
        EXPECT_EQ(dialog.DoModal(), result);
        EXPECT_EQ(dialog.ending, ending);
        EXPECT_EQ(dialog.shown, 1);
    }
}

// Enter presses the default button, so a disabled one leaves the dialog open: the Escape after
// it ends it.
TEST_F(DialogTest, EnterInAFieldLeavesTheDialogOpenWhileItsDefaultButtonIsDisabled)
{
    KeyedDialog dialog(nullptr, {WXK_RETURN, WXK_ESCAPE}, true);
    EXPECT_EQ(dialog.DoModal(), Dialog::IdCancel);
}

// A focused link asked to follow on Enter takes it as it takes Space: its handler runs and the
// dialog stays open.
TEST_F(DialogTest, AFocusedLinkThatFollowsOnEnterTakesItAndSpaceRatherThanTheDialog)
{
    for (const int key : {WXK_RETURN, WXK_SPACE}) {
        Dialog dialog(nullptr, "Linked");
        auto* row = new wxBoxSizer(wxHORIZONTAL);
        auto* link = new LinkButton(dialog.ClientArea(), wxID_ANY, "Sign up", wxString());
        row->Add(link, 0, wxALL, 5);
        row->Add(new wxButton(dialog.ClientArea(), wxID_OK, "OK"), 0, wxALL, 5);
        dialog.ClientArea()->SetSizer(row);
        link->FollowOnEnter();
        int clicks = 0;
        link->SetClickHandler([&] { ++clicks; });
        bool openAfterKey = false;
        wxTheApp->CallAfter([&] {
            link->SetFocus();
            PumpUntil([&] { return wxWindow::FindFocus() == link; });
            PointAt(link);
            wxUIActionSimulator().Char(key);
            openAfterKey = PumpUntil([&] { return clicks == 1; }) && dialog.IsModal();
            if (dialog.IsModal()) dialog.EndDialog(Dialog::IdCancel);
        });
        EXPECT_EQ(dialog.DoModal(), Dialog::IdCancel) << key;
        EXPECT_TRUE(openAfterKey) << key;
        EXPECT_EQ(clicks, 1) << key;
    }
}

// Counts its initialisations; records how it ended.
class TwoFieldDialog : public Dialog {
public:
    TwoFieldDialog() : Dialog(nullptr, "Twice")
    {
        auto* column = new wxBoxSizer(wxVERTICAL);
        first = new wxTextCtrl(ClientArea(), wxID_ANY);
        second = new wxTextCtrl(ClientArea(), wxID_ANY);
        column->Add(first, 0, wxALL, 5);
        column->Add(second, 0, wxALL, 5);
        column->Add(new wxButton(ClientArea(), wxID_CANCEL, "Cancel"), 0, wxALL, 5);
        ClientArea()->SetSizer(column);
    }
    wxTextCtrl* first;
    wxTextCtrl* second;
    int initialisations = 0;
    std::optional<Ending> ending;

protected:
    void OnInitDialog() override { ++initialisations; }
    void OnDialogEnded(Ending how) override { ending = how; }
};

// Each showing of a dialog begins as a window made anew: its initialisation runs again and the
// focus starts on its first control, wherever the last showing left it. A result of its own is
// neither OK nor Cancel.
TEST_F(DialogTest, ADialogShownAgainIsInitialisedAgainWithTheFocusOnItsFirstControl)
{
    constexpr int kOwnResult = 3;
    TwoFieldDialog dialog;
    wxTheApp->CallAfter([&] {
        dialog.second->SetFocus();
        PumpUntil([&] { return wxWindow::FindFocus() == dialog.second; });
        dialog.EndDialog(kOwnResult);
    });
    EXPECT_EQ(dialog.DoModal(), kOwnResult);
    EXPECT_EQ(dialog.ending, Dialog::Ending::Other);

    bool focusedFirst = false;
    wxTheApp->CallAfter([&] {
        focusedFirst = PumpUntil([&] { return wxWindow::FindFocus() == dialog.first; });
        dialog.EndDialog(Dialog::IdCancel);
    });
    EXPECT_EQ(dialog.DoModal(), Dialog::IdCancel);
    EXPECT_EQ(dialog.initialisations, 2);
    EXPECT_TRUE(focusedFirst);
    EXPECT_EQ(dialog.ending, Dialog::Ending::Cancel);
}

// A dialog fitted into a small work area scrolls its client area. Scrolled by GTK, every widget drawn
// in the area's window got a new allocation, hidden ones too (the image of a stock OK button), and
// GTK logged a failed check for each at every step; a logged check fails the test.
TEST_F(DialogTest, AScrolledClientAreaMovesItsControlsWithoutToolkitComplaints)
{
    Dialog dialog(nullptr, "Tall");
    auto* column = new wxBoxSizer(wxVERTICAL);
    // Inside the content, not a last row of buttons that the dialog keeps in view below it.
    column->Add(new wxPanel(dialog.ClientArea(), wxID_ANY, wxDefaultPosition, wxSize(300, 450)));
    auto* ok = new wxButton(dialog.ClientArea(), wxID_OK);
    column->Add(ok);
    column->Add(new wxPanel(dialog.ClientArea(), wxID_ANY, wxDefaultPosition, wxSize(300, 450)));
    dialog.ClientArea()->SetSizer(column);
    dialog.Show();
    ASSERT_TRUE(PumpUntil([&] { return dialog.IsShownOnScreen(); }));
    dialog.ClientArea()->SetScrollRate(0, 10);
    dialog.SetSize(400, 300);
    dialog.ClientArea()->FitInside();
    Pump();
    const wxPoint before = ok->GetPosition();
    for (const int line : {20, 45, 0}) {
        dialog.ClientArea()->Scroll(0, line);
        Pump();
        EXPECT_EQ(ok->GetPosition(), before - wxPoint(0, line * 10));
    }
    dialog.Hide();
}

// A window that disables a dialog while it works (a progress window over it) takes the dialog's
// focused control from it in the toolkit, and enabling the dialog again gives nothing back: keys,
// Escape too, reached no control until a click or Tab. Enabled again, the dialog gives the focus back.
TEST_F(DialogTest, ADialogEnabledAgainGivesItsFocusBackSoEscapeStillEndsIt)
{
    Dialog dialog(nullptr, "Busy");
    auto* name = new wxTextCtrl(dialog.ClientArea(), wxID_ANY);
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(name, 0, wxEXPAND | wxALL, 10);
    column->Add(new wxButton(dialog.ClientArea(), wxID_CANCEL, "Cancel"), 0, wxALL, 10);
    dialog.ClientArea()->SetSizer(column);
    dialog.Show();
    ASSERT_TRUE(PumpUntil([&] { return dialog.IsShownOnScreen(); }));
    PointAt(&dialog);
    name->SetFocus();
    ASSERT_TRUE(PumpUntil([&] { return wxWindow::FindFocus() == name; }));

    dialog.Disable();
    Pump();
    dialog.Enable();
    EXPECT_TRUE(PumpUntil([&] { return wxWindow::FindFocus() == name; })) << "the focus came back to the name box";
    wxUIActionSimulator().Char(WXK_ESCAPE);
    EXPECT_TRUE(PumpUntil([&] { return !dialog.IsShown(); })) << "the first Escape ended the dialog";
    dialog.Hide();
}

// Reports its end to a variable that outlives it.
class ModelessDialog : public Dialog {
public:
    explicit ModelessDialog(std::optional<Ending>& ending) : Dialog(nullptr, "Modeless"), m_ending(ending) {}

protected:
    void OnDialogEnded(Ending how) override { m_ending = how; }

private:
    std::optional<Ending>& m_ending;
};

// Made smaller than its content, by the window manager or by hand, a dialog keeps its row of
// buttons in view, and its content scrolls both ways.
TEST_F(DialogTest, ADialogMadeSmallerKeepsItsButtonsInViewAndScrollsItsContent)
{
    Dialog dialog(nullptr, "Small");
    auto* content = new wxPanel(dialog.ClientArea());
    content->SetMinSize(wxSize(500, 700));
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->AddStretchSpacer();
    wxWindow* ok = new wxButton(dialog.ClientArea(), wxID_OK, "OK");
    wxWindow* cancel = new wxButton(dialog.ClientArea(), wxID_CANCEL, "Cancel");
    row->Add(ok, 0, wxALL, 5);
    row->Add(cancel, 0, wxALL, 5);
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(content, 1, wxEXPAND);
    column->Add(row, 0, wxEXPAND);
    dialog.ClientArea()->SetSizer(column);
    dialog.Show();
    ASSERT_TRUE(PumpUntil([&] { return dialog.IsShownOnScreen(); }));
    dialog.SetSize(300, 250);
    ASSERT_TRUE(PumpUntil([&] { return dialog.GetSize().y < 300; }));
    Pump();

    EXPECT_EQ(vxtest::ScreenFaults(dialog, {ok, cancel}), std::vector<std::string>{});
    wxScrolledWindow& area = *dialog.ClientArea();
    EXPECT_LT(area.GetClientSize().x, area.GetVirtualSize().x);
    EXPECT_LT(area.GetClientSize().y, area.GetVirtualSize().y);
    int xStep = 0, yStep = 0;
    area.GetScrollPixelsPerUnit(&xStep, &yStep);
    EXPECT_GT(xStep, 0);
    EXPECT_GT(yStep, 0);
    dialog.Hide();
}

// A message's address wraps within the width, after its separators, and shows its "&" and "_" as
// they stand; selected whole and copied, it gives the message as it was written.
TEST_F(DialogTest, AMessageWrapsALongAddressAndIsCopiedAsItStands)
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, "message");
    auto* label = new wxStaticText(frame, wxID_ANY, wxEmptyString);
    const wxString address = "https://support.example.com/kb/search?lr_prod=Zenithal&lr_name=knowledgebase&lr_version=9";
    const wxString message = "No browser could open " + address + ". Please open it yourself.";
    constexpr int kWidth = 200;
    WrappedLabel::ShowSelectable(*label, message, kWidth);
    frame->Show();

    const wxString shown = wxString::FromUTF8(vxtest::ShownText(*label));
    const wxArrayString lines = wxSplit(shown, '\n', 0);
    EXPECT_GT(lines.size(), 3u);
    for (const wxString& line : lines) {
        EXPECT_LE(label->GetTextExtent(line).x, kWidth) << line;
        if (address.Contains(line) && !address.EndsWith(line))
            EXPECT_NE(wxString("/&?=_.").Find(line.Last()), wxNOT_FOUND) << "broken inside a word: " << line;
    }
    wxString joined = shown, spaceless = message;
    joined.Replace("\n", "");
    spaceless.Replace(" ", "");
    joined.Replace(" ", "");
    EXPECT_EQ(joined, spaceless) << "nothing lost but the spaces where lines break";

    using SelectRegion = void (*)(void*, int, int);
    using Emit = void (*)(void*, const char*, ...);
    const auto select = reinterpret_cast<SelectRegion>(dlsym(RTLD_DEFAULT, "gtk_label_select_region"));
    const auto emit = reinterpret_cast<Emit>(dlsym(RTLD_DEFAULT, "g_signal_emit_by_name"));
    ASSERT_TRUE(select && emit);
    select(label->GetHandle(), 0, -1);
    emit(label->GetHandle(), "copy-clipboard");
    EXPECT_EQ(ClipboardAccess::Get().text, message.ToStdWstring());
    frame->Destroy();
}

TEST_F(DialogTest, ModelessDialogEndsOnceWhetherClosedOrDestroyed)
{
    std::optional<Dialog::Ending> closed, destroyed;
    auto* first = new ModelessDialog(closed);
    first->ShowModeless();
    Pump();
    first->Close();  // the close box means Cancel; a modeless dialog then goes away
    Pump();
    EXPECT_EQ(closed, Dialog::Ending::Cancel);

    auto* second = new ModelessDialog(destroyed);
    second->ShowModeless();
    Pump();
    second->Destroy();
    Pump();
    EXPECT_EQ(destroyed, Dialog::Ending::Destroyed);
}

TEST_F(DialogTest, MessageBoxAnswersWithTheClassicIds)
{
    const std::tuple<unsigned, int, int> cases[] = {
        {MessageBox::YesNoCancel, WXK_RETURN, MessageBox::IdYes},
        {MessageBox::YesNoCancel | MessageBox::DefaultButton2, WXK_RETURN, MessageBox::IdNo},
        {MessageBox::YesNoCancel | MessageBox::IconWarning, WXK_ESCAPE, MessageBox::IdCancel},
        {MessageBox::Ok, WXK_ESCAPE, MessageBox::IdOk},
    };
    for (const auto& [style, key, answer] : cases) {
        PressInNewestWindow({key});
        EXPECT_EQ(MessageBox::Show(nullptr, L"Close all documents?", L"Velox", style), answer) << style;
    }
    EXPECT_EQ(MessageBox::EscapeAnswer(MessageBox::YesNo), 0);
    EXPECT_EQ(MessageBox::Buttons(MessageBox::AbortRetryIgnore),
              (std::vector<int>{MessageBox::IdAbort, MessageBox::IdRetry, MessageBox::IdIgnore}));
}

TEST_F(DialogTest, PopupMenuReturnsTheChosenIdAndSkipsDisabledItems)
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, "menu", wxPoint(50, 50), wxSize(400, 300));
    frame->Show();
    Pump();
    MenuModel menu;
    menu.Append(MenuModel::Command(101, L"First", 1));
    menu.Append(MenuModel::Separator());
    menu.Append(MenuModel::Command(102, L"Second"));
    menu.Append(MenuModel::Command(103, L"Disabled by its update handler"));
    menu.Append(MenuModel::Command(57602, L"Fourth, with an id the toolkit's menus refuse"));
    auto query = [](int id) {
        CommandState state(id);
        state.Enable(id != 103);
        return state;
    };
    auto icon = [](int) { return wxBitmap(16, 16); };
    PopupMenu popup(menu, icon, query);
    std::unique_ptr<wxMenu> built = popup.Build();
    ASSERT_EQ(built->GetMenuItemCount(), 5u);
    EXPECT_FALSE(built->FindItemByPosition(3)->IsEnabled());
    EXPECT_EQ(popup.CommandOf(built->FindItemByPosition(3)->GetId()), 103);

    frame->Bind(wxEVT_MENU_OPEN, [](wxMenuEvent&) {
        wxTheApp->CallAfter([] {
            wxUIActionSimulator sim;
            for (int key : {WXK_DOWN, WXK_DOWN, WXK_DOWN, WXK_RETURN}) sim.Char(key);
        });
    });
    PointAt(frame);
    EXPECT_EQ(popup.Track(frame, wxPoint(20, 20)), 57602);
    frame->Destroy();
    Pump();
}

}  // namespace
