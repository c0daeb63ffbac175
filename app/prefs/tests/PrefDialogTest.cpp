// The Preferences dialog and its pages in the program's main window over the real core: the
// page pattern (no write without a change, one notification per changed key), the Apply walk,
// refusals that keep the dialog open, unit changes that change nothing, the grid's redraw,
// the colour scheme's command, a value kept across a restart, and the start-up prompt.
#include <unistd.h>
#include <wx/app.h>
#include <wx/combobox.h>
#include <wx/radiobut.h>
#include <wx/uiaction.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cwctype>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "prefs/CVxDefaultViewerDlg.h"
#include "prefs/DefaultPdfViewer.h"
#include "host/CVxPluginLoader.h"
#include "prefs/CVxPrefDlg.h"
#include "prefs/CVxPrefFormsDlg.h"
#include "prefs/CVxPrefGeneralDlg.h"
#include "prefs/CVxPrefIdentityDlg.h"
#include "prefs/CVxPrefInterface2Dlg.h"
#include "prefs/CVxPrefInterfaceDlg.h"
#include "prefs/CVxPrefInternetAccessDlg.h"
#include "prefs/CVxPrefJavaScriptDlg.h"
#include "prefs/CVxPrefMeasureDlg.h"
#include "prefs/CVxPrefPIManagerDlg.h"
#include "prefs/CVxPrefPageViewDlg.h"
#include "prefs/CVxPrefPlainTextDlg.h"
#include "prefs/CVxPrefPopupNotesDlg.h"
#include "prefs/CVxPrefSpellCheckDlg.h"
#include "prefs/CVxPrefUnitsAndGridDlg.h"
#include "services/CVxURLHandler.h"
#include "DocumentTest.h"
#include "PrefDialogSession.h"
#include "BrowserStandIn.h"
#include "FileBytes.h"
#include "GUI/CQzDialogHeader.h"
#include "host/HostApplication.h"
#include "ribbon/view/RibbonBarWindow.h"
#include "ScratchFolder.h"
#include "host/HostPluginLoaderHost.h"
#include "PluginTestFolder.h"
#include "ReplacedEntry.h"
#include "prefs/PrefApplyWalk.h"
#include "prefs/PrefCabinet.h"
#include "prefs/PrefMainWindow.h"
#include "prefs/PrefPageTable.h"
#include "Converters/CASText2CT.h"
#include "VxTableCells.h"
#include "tables/ASExtraTable.h"
#include "tables/PDModelTable.h"
#include "tables/ZevaDoriEntries.h"
#include "ui/RichToolTip.h"

namespace fs = std::filesystem;

namespace {

// The answer ScriptedConfirm gives. SetUp puts it back to true, so a test that declines does not
// change the next one.
bool gConfirmAnswer = true;
// Questions asked since SetUp; it tells a question asked once from one asked again when the page
// resets its own box.
int gConfirmations = 0;
// Page numbers in the order CountingDraw was called. SetUp does not empty it, so a test that uses
// it clears it first.
std::vector<ASInt32> gDrawnPages;
// The core's own draw entry. It must be read from the table before CountingDraw goes into the
// slot; read afterwards, it would be CountingDraw itself, which would then call itself without
// end.
PDModel_PageDrawWithParams_Proc gCoreDraw = nullptr;

// Stands in for the program's confirm box for the whole suite, so a question returns at once and
// does not wait for a user.
ASBool ScriptedConfirm(ASText)
{
    ++gConfirmations;
    return gConfirmAnswer ? 1 : 0;
}

// Notes the page number and passes the call on, so the page is still painted while it is being
// counted.
void CountingDraw(PDPage page, PDDrawParams* params)
{
    gDrawnPages.push_back(VX_ENTRY(gPDModelHFT, PDModel_PageGetNumber)(page));
    gCoreDraw(page, params);
}

// A page of the Apply walk that records its turn and answers as it is told.
class FakePage : public PrefApplicable {
public:
    // The pages of one test share the vector, which shows their turns in relation to each other.
    // It is held by reference and must outlive them.
    FakePage(std::vector<int>& calls, int id, bool accepts) : m_calls(calls), m_id(id), m_accepts(accepts) {}
    // The turn is noted before the answer is given, so a page that refuses is in the list as well.
    bool ValidateAndProcess() override
    {
        m_calls.push_back(m_id);
        return m_accepts;
    }

private:
    std::vector<int>& m_calls;
    int m_id;
    bool m_accepts;
};

// Adds to the session a scripted confirm box and helpers that work a page's controls by id. Click,
// Choose, ChooseRadio, ClickButton and PressKey hand a made-up event straight to a window, without
// moving the pointer or the focus. Tests about focus or real mouse presses use ClickAt or
// wxUIActionSimulator instead.
class PrefDialogTest : public PrefDialogSession {
protected:
    static void SetUpTestSuite()
    {
        // Comes before the slot is changed: StartSession runs the base's suite set-up, after which
        // the host table is in use.
        StartSession("vx-prefs");
        gZevaDoriHFT.table[AVAlertConfirmW_Internal_Slot] = reinterpret_cast<HFTEntry>(&ScriptedConfirm);
    }

    void SetUp() override
    {
        // The base goes first, since it destroys the old preferences and makes new ones over an
        // empty registry folder.
        PrefDialogSession::SetUp();
        gConfirmations = 0;
        gConfirmAnswer = true;
    }

    void TearDown() override
    {
        // A test's loader is a local object and is gone by now. When a failed assertion leaves the
        // test early, the application would otherwise keep a pointer to a destroyed loader.
        TheHostApplication().pluginLoader = nullptr;
        PrefDialogSession::TearDown();
    }

    using PrefDialogSession::Open;

    // Gives false for a clear box and also for an id that names no check box on the page.
    static bool Check(wxWindow* page, int id)
    {
        auto* box = dynamic_cast<wxCheckBox*>(page->FindWindow(id));
        return box && box->GetValue();
    }

    // Choosing the page makes it when it does not exist yet. Page must be the entry's class or a
    // base of it, such as PrefPage, because the result of the cast is dereferenced without a test.
    template <class Page>
    static Page& PageOf(CVxPrefDlg& dialog, int number)
    {
        EXPECT_TRUE(dialog.SelectPage(number));
        return *dynamic_cast<Page*>(dialog.GetPage(number));
    }

    // Toggles the box and then sends the event by hand, because wxCheckBox::SetValue sends none
    // and the page would not hear of the change. The assertion leaves this helper only; the
    // calling test goes on.
    static void Click(wxWindow* page, int id)
    {
        auto* box = dynamic_cast<wxCheckBox*>(page->FindWindow(id));
        ASSERT_NE(box, nullptr) << id;
        box->SetValue(!box->GetValue());
        wxCommandEvent event(wxEVT_CHECKBOX, id);
        event.SetEventObject(box);
        event.SetInt(box->GetValue() ? 1 : 0);
        box->GetEventHandler()->ProcessEvent(event);
    }

    // SetSelection sends no event either, so the choice is followed by the one a user's pick would
    // cause.
    static void Choose(wxWindow* page, int id, int index)
    {
        auto* list = dynamic_cast<wxChoice*>(page->FindWindow(id));
        ASSERT_NE(list, nullptr) << id;
        list->SetSelection(index);
        wxCommandEvent event(wxEVT_CHOICE, id);
        event.SetEventObject(list);
        event.SetInt(index);
        list->GetEventHandler()->ProcessEvent(event);
    }

    // Sends the key as wxEVT_CHAR_HOOK, which wxWidgets passes from the window up through its
    // parents. So a page and then the dialog can take it, while the control's native key handling
    // sees nothing.
    static void PressKey(wxWindow* window, int key, bool control = false)
    {
        wxKeyEvent event(wxEVT_CHAR_HOOK);
        event.m_keyCode = key;
        event.m_controlDown = control;
        event.SetEventObject(window);
        window->GetEventHandler()->ProcessEvent(event);
    }

    // Reaches the button's handler without the press itself: the focus stays where it was, so no
    // field is checked for losing it. The id must exist, as the window is used without a test.
    static void ClickButton(wxWindow* page, int id)
    {
        wxCommandEvent event(wxEVT_BUTTON, id);
        event.SetEventObject(page->FindWindow(id));
        page->FindWindow(id)->GetEventHandler()->ProcessEvent(event);
    }

    // SetValue on a radio button sends no event, so the page's handler is reached by the one made
    // here.
    static void ChooseRadio(wxWindow* page, int id)
    {
        auto* radio = dynamic_cast<wxRadioButton*>(page->FindWindow(id));
        ASSERT_NE(radio, nullptr) << id;
        radio->SetValue(true);
        wxCommandEvent event(wxEVT_RADIOBUTTON, id);
        event.SetEventObject(radio);
        radio->GetEventHandler()->ProcessEvent(event);
    }
};

TEST_F(PrefDialogTest, TheCabinetWritesOnlyChangedValuesAndAnnouncesEachOnce)
{
    // The last plain argument of each numeric or boolean Put is the default, with which a missing
    // key is compared. A text has no such argument, and a missing one counts as empty.
    PrefCabinet prefs = Prefs();
    // Equal to the default while absent: nothing is written.
    EXPECT_FALSE(prefs.PutBool("b", true, true));
    EXPECT_FALSE(prefs.PutInt("i", 7, 7));
    EXPECT_FALSE(prefs.PutDouble("d", 1.5, 1.5));
    EXPECT_FALSE(prefs.PutText("t", L""));
    // Known tells a key that is absent from one that holds its default; reading the values would
    // not show the difference.
    EXPECT_FALSE(prefs.Known("b") || prefs.Known("i") || prefs.Known("d") || prefs.Known("t"));
    EXPECT_TRUE(s_changed.empty());
    // Changed: written and announced once each, in order.
    EXPECT_TRUE(prefs.PutBool("b", false, true));
    // 8 differs from the default 7 of the absent key, so it is written; below, the same 8 is
    // compared with the stored 8 and is not.
    EXPECT_TRUE(prefs.PutInt("i", 8, 7));
    EXPECT_TRUE(prefs.PutDouble("d", 1.25, 1.5));
    EXPECT_TRUE(prefs.PutText("t", L"150%"));
    // Compared as a whole, so a missing, doubled or misplaced notice fails as well.
    EXPECT_EQ(s_changed, (std::vector<std::string>{"kPreferences/b", "kPreferences/i", "kPreferences/d",
                                                  "kPreferences/t"}));
    // The same values again, or a text in another case: nothing more, but for the case.
    s_changed.clear();
    EXPECT_FALSE(prefs.PutBool("b", false, true));
    EXPECT_FALSE(prefs.PutInt("i", 8, 7));
    EXPECT_FALSE(prefs.PutDouble("d", 1.25, 1.5));
    EXPECT_FALSE(prefs.PutText("t", L"150%"));
    // The added space makes this another text, so it is written and announced.
    EXPECT_TRUE(prefs.PutText("t", L"150 %"));
    EXPECT_EQ(s_changed, std::vector<std::string>{"kPreferences/t"});
    // Written when absent, though equal to the default.
    EXPECT_TRUE(prefs.PutInt("absent", 0, 0, true));
    // The key now exists with this value. The flag forces a write for a missing key, not for a
    // present one.
    EXPECT_FALSE(prefs.PutInt("absent", 0, 0, true));
    // 1.25 and 1.5 have exact binary forms, so plain equality holds.
    EXPECT_EQ(prefs.GetDouble("d", 0), 1.25);
    EXPECT_EQ(prefs.GetText("t"), L"150 %");
}

// Run takes the pages in the order given, with the cabinet and the number of the current page, and
// returns the page that refused, or null when they all accepted.
TEST_F(PrefDialogTest, ApplyWalksThePagesInOrderAndStopsAtTheFirstRefusal)
{
    std::vector<int> calls;
    FakePage first(calls, 1, true), refusing(calls, 2, false), last(calls, 3, true);
    const Cab cab = Prefs().Get();
    EXPECT_EQ(PrefApplyWalk::Run({&first, &refusing, &last}, cab, 33), &refusing);
    // Page 2 was asked and refused; page 3 was not reached.
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
    // The current page is stored only when the walk reaches its end, so a refusal leaves the key
    // absent.
    EXPECT_FALSE(Prefs().Known(PrefApplyWalk::kLastUsedKey));

    calls.clear();
    // The same cabinet without the refusing page: the walk ends with null, and 33 is stored as the
    // last page.
    EXPECT_EQ(PrefApplyWalk::Run({&first, &last}, cab, 33), nullptr);
    EXPECT_EQ(calls, (std::vector<int>{1, 3}));
    EXPECT_EQ(Prefs().GetInt(PrefApplyWalk::kLastUsedKey, 0), 33);
    EXPECT_TRUE(s_changed.empty()) << "the last page is not announced";
}

TEST_F(PrefDialogTest, OpensAtGeneralThenAtTheLastAppliedPageUnlessToldOtherwise)
{
    {
        CVxPrefDlg dialog(&Frame());
        // One past kHighestPage, and nothing is stored yet, so the dialog falls back to the
        // General page, 20.
        dialog.SetStartPage(41);
        Open(dialog);
        EXPECT_EQ(dialog.GetCurrentPage(), 20);
        ASSERT_NE(dialog.GetPage(20), nullptr);
        EXPECT_EQ(dialog.GetPage(40), nullptr) << "pages are made when first chosen";
        // Apply is disabled while nothing has changed, yet calling Apply below still succeeds and
        // stores the current page, 40.
        EXPECT_FALSE(dialog.IsApplyEnabled());
        dialog.SelectPage(40);
        EXPECT_TRUE(dialog.Apply());
    }
    EXPECT_EQ(Prefs().GetInt(PrefApplyWalk::kLastUsedKey, 0), 40);
    EXPECT_TRUE(s_changed.empty()) << "nothing changed, nothing written";
    {
        // No start page is set here, so the stored 40 decides.
        CVxPrefDlg dialog(&Frame());
        Open(dialog);
        EXPECT_EQ(dialog.GetCurrentPage(), 40);
    }
    CVxPrefDlg dialog(&Frame());
    // A start page that has an entry goes before the stored 40.
    dialog.SetStartPage(34);
    Open(dialog);
    EXPECT_EQ(dialog.GetCurrentPage(), 34);
    // Ctrl+Tab and Ctrl+Shift+Tab walk the entries.
    PressKey(&dialog, WXK_TAB, true);
    const int next = dialog.GetCurrentPage();
    EXPECT_NE(next, 34);
    // Built by hand because PressKey has no argument for Shift.
    wxKeyEvent back(wxEVT_CHAR_HOOK);
    back.m_keyCode = WXK_TAB;
    back.m_controlDown = back.m_shiftDown = true;
    dialog.GetEventHandler()->ProcessEvent(back);
    // One step forward and one back must end at the same entry, whatever the neighbour of 34 is.
    EXPECT_EQ(dialog.GetCurrentPage(), 34);
}

// Such a number is not replaced by the General page, unlike 41 in the test before. Page 0 and page
// 31 have no row in the table; 26 has one, but its IsAvailable leaves it out of the tree.
TEST_F(PrefDialogTest, AStartPageWithoutAnEntryOpensWithNothingChosen)
{
    // 26 is the OCR entry, which the tree has only with the OCR plug-in (absent here).
    for (const unsigned page : {0u, 31u, 26u}) {
        CVxPrefDlg dialog(&Frame());
        dialog.SetStartPage(page);
        Open(dialog);
        const auto* tree = dynamic_cast<wxTreeCtrl*>(dialog.FindWindow(CVxPrefDlg::kTreeId));
        ASSERT_NE(tree, nullptr);
        // The tree's hidden root, which the toolkit may choose when nothing else is, shows nothing.
        const wxTreeItemId chosen = tree->GetSelection();
        EXPECT_TRUE(!chosen.IsOk() || chosen == tree->GetRootItem()) << page;
        // Goes through the whole table, so a page made for some other entry by mistake would show
        // up too.
        for (const PrefPageEntry& entry : PrefPageTable::Entries())
            EXPECT_EQ(dialog.GetPage(entry.page), nullptr) << page << " shows " << entry.page;
        EXPECT_TRUE(dialog.SelectPage(PrefPageTable::kGeneralPage)) << "the user can still choose an entry";
    }
}

// Covers one box from the click to the stored value: the click enables Apply, Apply disables it
// again, and a single key is announced.
TEST_F(PrefDialogTest, ACheckBoxEnablesApplyAndOnlyItsKeyIsStoredAndAnnounced)
{
    CVxPrefDlg dialog(&Frame());
    dialog.SetStartPage(40);
    Open(dialog);
    PrefPage* measure = dialog.GetPage(40);
    EXPECT_TRUE(Check(measure, CVxPrefMeasureDlg::kPathsId));
    // The second box of the page starts clear and is not touched, so it has no part in the notice
    // expected below.
    EXPECT_FALSE(Check(measure, CVxPrefMeasureDlg::kNoTwoPointsHintId));
    Click(measure, CVxPrefMeasureDlg::kPathsId);
    EXPECT_TRUE(dialog.IsApplyEnabled());
    EXPECT_TRUE(dialog.Apply());
    EXPECT_FALSE(dialog.IsApplyEnabled());
    EXPECT_EQ(s_changed, std::vector<std::string>{"kPreferences/kPrefMeasurePaths"});
    EXPECT_FALSE(Prefs().GetBool("kPrefMeasurePaths", true));
    // A second Apply writes nothing; a box changed and changed back writes nothing.
    s_changed.clear();
    // Two clicks bring the box back to its first state. Both sent events, so the empty list shows
    // that Apply goes by the values and not by the clicks.
    Click(measure, CVxPrefMeasureDlg::kEndpointsId);
    Click(measure, CVxPrefMeasureDlg::kEndpointsId);
    EXPECT_TRUE(dialog.Apply());
    EXPECT_TRUE(s_changed.empty());
}

// The dialog's own handling of Enter comes before the focused button. The sign is that the button
// stays enabled and the last page is stored.
TEST_F(PrefDialogTest, EnterOnAPagesButtonIsTheDialogsOk)
{
    CVxPrefDlg dialog(&Frame());
    dialog.SetStartPage(20);
    Open(dialog);
    wxWindow* setDefault = dialog.GetPage(20)->FindWindow(CVxPrefGeneralDlg::kSetDefaultId);
    ASSERT_TRUE(setDefault->IsEnabled()) << "the program is not the default viewer here";
    PointAt(&dialog);
    setDefault->SetFocus();
    // The focus arrives through the event loop. Without the wait the key could go to the control
    // that had it before.
    ASSERT_TRUE(PumpUntil([&] { return wxWindow::FindFocus() == setDefault; }));
    // A real key press, because the question is whether the toolkit lets the focused button take
    // it; PressKey would pass that by.
    wxUIActionSimulator().Char(WXK_RETURN);
    EXPECT_TRUE(PumpUntil([&] { return !dialog.IsShown(); }));
    EXPECT_TRUE(setDefault->IsEnabled()) << "the button was not pressed";
    EXPECT_TRUE(Prefs().Known(PrefApplyWalk::kLastUsedKey)) << "the dialog applied";
}

// A page that keeps the usual keys lets Enter press its own focused button.
TEST_F(PrefDialogTest, EnterOnTheInternetAccessPagesButtonPressesThatButton)
{
    CVxPrefDlg dialog(&Frame());
    dialog.SetStartPage(24);
    Open(dialog);
    auto& page = *dynamic_cast<CVxPrefInternetAccessDlg*>(dialog.GetPage(24));
    ChooseRadio(&page, CVxPrefInternetAccessDlg::kTrustedListId);
    // Allowed twice: the second time the entry is chosen, which offers Edit.
    for (int i = 0; i < 2; ++i) {
        // Both rounds add the same site, so the list keeps one entry and the second round lands on
        // it.
        page.Site()->SetValue("https://example.org");
        page.OnAllowSite();
    }
    wxWindow* edit = page.FindWindow(CVxPrefInternetAccessDlg::kEditId);
    ASSERT_TRUE(edit->IsEnabled());
    PointAt(&dialog);
    edit->SetFocus();
    ASSERT_TRUE(PumpUntil([&] { return wxWindow::FindFocus() == edit; }));
    wxUIActionSimulator().Char(WXK_RETURN);
    // The chosen entry's text in the field is the visible result of Edit.
    EXPECT_TRUE(PumpUntil([&] { return page.Site()->GetValue() == "https://example.org"; })) << "Edit was pressed";
    EXPECT_TRUE(dialog.IsShown());
    EXPECT_FALSE(Prefs().Known(PrefApplyWalk::kLastUsedKey)) << "the dialog did not apply";
}

// 500 is outside the interval's range of 1 to 120. General has Apply step 18 and Measure step 24,
// so the refusal comes before the changed box on the Measure page is stored.
TEST_F(PrefDialogTest, AValueOutOfRangeKeepsTheDialogOpenOnItsPageAndStoresNothing)
{
    CVxPrefDlg dialog(&Frame());
    Open(dialog);
    auto& general = PageOf<CVxPrefGeneralDlg>(dialog, 20);
    auto& measure = PageOf<PrefPage>(dialog, 40);
    general.Interval().Field()->SetValue("500");
    // A valid change on a second page: it must stay unsaved while the other page refuses and be
    // stored with it later.
    Click(&measure, CVxPrefMeasureDlg::kPathsId);
    // PageOf chose page 40 last, so the return to 20 below is the refusal's doing.
    ASSERT_EQ(dialog.GetCurrentPage(), 40);

    PressKey(measure.FindWindow(CVxPrefMeasureDlg::kPathsId), WXK_RETURN);
    EXPECT_TRUE(dialog.IsShown()) << "OK was refused";
    EXPECT_EQ(dialog.GetCurrentPage(), 20) << "the refusing page is shown";
    ASSERT_EQ(s_alerts.size(), 1u);
    // The message names the value that was refused.
    EXPECT_NE(s_alerts[0].find(L"500"), std::wstring::npos) << s_alerts[0];
    EXPECT_FALSE(Prefs().Known("kPrefGeneralAutoRecoveryInterval"));
    EXPECT_FALSE(Prefs().Known(PrefApplyWalk::kLastUsedKey));
    // The change is still pending, so Apply stays on offer after the refusal.
    EXPECT_TRUE(dialog.IsApplyEnabled());

    general.Interval().Field()->SetValue("15");
    // With the interval corrected to 15, one OK stores the changes of both pages.
    dialog.OnOK();
    EXPECT_FALSE(dialog.IsShown());
    EXPECT_EQ(Prefs().GetInt("kPrefGeneralAutoRecoveryInterval", 0), 15);
    EXPECT_FALSE(Prefs().GetBool("kPrefMeasurePaths", true));
}

TEST_F(PrefDialogTest, StoredIntervalsOutsideTheRangeShowAtItsEdges)
{
    // 0 shows as 1 and 500 as 120, the edges of the range, while 30 lies inside and shows
    // unchanged.
    for (const auto& [stored, shown] : {std::pair{0, 1.0}, std::pair{500, 120.0}, std::pair{30, 30.0}}) {
        // Written through the table entry and not through PrefCabinet, which puts in a value the
        // page itself would refuse.
        VX_ENTRY(gASExtraHFT, ASExtra_CabPutInt)(Prefs().Get(), "kPrefGeneralAutoRecoveryInterval", stored);
        CVxPrefDlg dialog(&Frame());
        Open(dialog);
        EXPECT_EQ(PageOf<CVxPrefGeneralDlg>(dialog, 20).Interval().GetValue(), shown) << stored;
    }
}

TEST_F(PrefDialogTest, TheSpinsStepFromATypedInterval)
{
    CVxPrefDlg dialog(&Frame());
    Open(dialog);
    PrefNumberField& interval = PageOf<CVxPrefGeneralDlg>(dialog, 20).Interval();
    // Enabled here so that the spins take the click whatever state the page opened in.
    interval.Enable(true);
    wxSpinButton& spin = *interval.Spin();
    // One end of the spins steps up and the other down, whichever the toolkit puts where and
    // whether it stacks them or sets them side by side.
    const wxSize size = spin.GetClientSize();
    // Both points lie on the diagonal. In a control of 20 by 40 they are (5, 10) and (15, 30), so
    // they hit different ends whether the buttons are stacked or side by side.
    for (const auto& [typed, end] : {std::pair{30, wxPoint(size.x / 4, size.y / 4)},
                                     std::pair{50, wxPoint(size.x * 3 / 4, size.y * 3 / 4)}}) {
        interval.Field()->SetValue(std::to_string(typed));
        ClickAt(&spin, end);
        const int before = typed;
        EXPECT_TRUE(PumpUntil([&interval, before] { return interval.GetValue() != before; })) << typed;
        // The step must start from the typed number: 30 may become 29 or 31, but not the neighbour
        // of an earlier value.
        EXPECT_EQ(std::abs(interval.GetValue() - typed), 1) << typed;
    }
}

// The two radio buttons are worked with real clicks, so the toolkit's own grouping decides which
// one is cleared.
TEST_F(PrefDialogTest, ThePlainTextLineChoicesShowOneAtATime)
{
    CVxPrefDlg dialog(&Frame());
    dialog.SetStartPage(6);
    Open(dialog);
    wxWindow& plain = *dialog.GetPage(6);
    auto* paragraphs = dynamic_cast<wxRadioButton*>(plain.FindWindow(CVxPrefPlainTextDlg::kParagraphsId));
    auto* fixedWidth = dynamic_cast<wxRadioButton*>(plain.FindWindow(CVxPrefPlainTextDlg::kFixedWidthId));
    ASSERT_TRUE(paragraphs && fixedWidth);
    // Clicks near the left edge, half way down, where the button's mark is, and gives the state
    // straight after it.
    const auto choose = [](wxRadioButton* choice) {
        ClickAt(choice, wxPoint(8, choice->GetClientSize().y / 2));
        return choice->GetValue();
    };
    // Fixed width comes twice, so it is seen both chosen at first and chosen again after the
    // other.
    for (wxRadioButton* chosen : {fixedWidth, paragraphs, fixedWidth}) {
        EXPECT_TRUE(choose(chosen)) << chosen->GetLabel();
        // Unequal values mean that exactly one of the two is on; both on or both off would fail.
        EXPECT_NE(paragraphs->GetValue(), fixedWidth->GetValue()) << chosen->GetLabel();
        // The width field belongs to the fixed-width choice and is enabled with it only.
        EXPECT_EQ(plain.FindWindow(CVxPrefPlainTextDlg::kWidthId)->IsEnabled(), fixedWidth->GetValue());
    }
}

TEST_F(PrefDialogTest, UnitChangesMakeNoWritesOfTheirOwn)
{
    PrefCabinet prefs = Prefs();
    // 10 points are 0.1388... inches, and a third of a point is no short number either. A value
    // written back from the rounded display would differ from the stored one and be announced.
    prefs.PutDouble("kPrefGridHeight", 10, 72);
    prefs.PutDouble("kPrefGridLeftOffset", 1.0 / 3.0, 0);
    // Colour and subdivisions are stored beforehand, because the first Apply on a fresh profile
    // writes both and they would mix with the expected notices.
    prefs.PutInt("kPrefGridLineColor", 255, 0);
    prefs.PutInt("kPrefGridSubdivision", 4, 0);
    s_changed.clear();
    CVxPrefDlg dialog(&Frame());
    dialog.SetStartPage(30);
    Open(dialog);
    auto& units = *dynamic_cast<CVxPrefUnitsAndGridDlg*>(dialog.GetPage(30));
    // The unit constants serve as the list's indexes as well; Choose relies on that below.
    EXPECT_EQ(units.Units()->GetSelection(), kQzUnitInch);
    EXPECT_EQ(units.Distance(1).GetValue(), 1) << "72 points shown in inches";
    // Only the unit itself is written, whatever the distances look like in it.
    for (int unit : {kQzUnitMillimetre, kQzUnitCentimetre, kQzUnitPoint, kQzUnitInch}) {
        // Each unit differs from the one before, beginning with inches, so each Apply has exactly
        // one change to write.
        Choose(&units, CVxPrefUnitsAndGridDlg::kUnitsId, unit);
        EXPECT_TRUE(dialog.Apply());
        EXPECT_EQ(s_changed, std::vector<std::string>{"kPreferences/kPrefGeneralDefaultUnits"}) << unit;
        s_changed.clear();
    }
    Choose(&units, CVxPrefUnitsAndGridDlg::kUnitsId, kQzUnitMillimetre);
    // The width is still the default 72 points, which is 25.4 mm; the spin holds whole numbers and
    // stands at 25.
    EXPECT_EQ(units.Distance(1).GetValue(), 25.4);
    EXPECT_EQ(units.Distance(1).Spin()->GetValue(), 25);
    units.Distance(1).Field()->SetValue("50.8");
    EXPECT_TRUE(dialog.Apply());
    EXPECT_EQ(s_changed, (std::vector<std::string>{"kPreferences/kPrefGeneralDefaultUnits", "kPreferences/kPrefGridWidth"}));
    // 50.8 mm / 25.4 * 72 = 144 points. The stored value is in points whatever unit is shown.
    EXPECT_DOUBLE_EQ(Prefs().GetDouble("kPrefGridWidth", 0), 144);
    EXPECT_EQ(Prefs().GetDouble("kPrefGridHeight", 0), 10);
    // Compared exactly: the offset went through five changes of unit and must still have the bits
    // it was stored with.
    EXPECT_EQ(Prefs().GetDouble("kPrefGridLeftOffset", 0), 1.0 / 3.0);
}

// On an empty profile the colour and the subdivisions are written though the user changed nothing;
// the other settings of the page stay absent.
TEST_F(PrefDialogTest, AFreshProfileStoresTheGridColourAndSubdivisionsOnlyAndOffsetsAreChecked)
{
    CVxPrefDlg dialog(&Frame());
    dialog.SetStartPage(30);
    Open(dialog);
    auto& units = *dynamic_cast<CVxPrefUnitsAndGridDlg*>(dialog.GetPage(30));
    EXPECT_TRUE(dialog.Apply());
    EXPECT_EQ(s_changed, (std::vector<std::string>{"kPreferences/kPrefGridLineColor", "kPreferences/kPrefGridSubdivision"}));
    EXPECT_EQ(Prefs().GetInt("kPrefGridLineColor", 0), CVxPrefUnitsAndGridDlg::kDefaultLineColor);
    // Emptied so that the refused Apply below can be seen to announce nothing.
    s_changed.clear();
    Choose(&units, CVxPrefUnitsAndGridDlg::kUnitsId, kQzUnitPoint);
    units.Distance(2).Field()->SetValue("5000");
    EXPECT_FALSE(dialog.Apply());
    // The new unit was valid by itself, but it is not announced either: the page checks its fields
    // before it writes.
    EXPECT_TRUE(s_changed.empty());
    EXPECT_EQ(s_alerts.size(), 1u);
}

// Distances are stored as typed, to the last place; subdivisions are whole numbers.
TEST_F(PrefDialogTest, TypedDistancesAreStoredAsTypedAndSubdivisionsMustBeWhole)
{
    CVxPrefDlg dialog(&Frame());
    dialog.SetStartPage(30);
    Open(dialog);
    auto& units = *dynamic_cast<CVxPrefUnitsAndGridDlg*>(dialog.GetPage(30));
    auto* subdivision = dynamic_cast<wxTextCtrl*>(units.FindWindow(CVxPrefUnitsAndGridDlg::kSubdivisionId));
    ASSERT_NE(subdivision, nullptr);
    // A valid distance next to a wrong subdivision; it must not be stored until the whole page
    // passes.
    units.Distance(0).Field()->SetValue("0.125");
    subdivision->SetValue("2.5");
    EXPECT_FALSE(dialog.Apply());
    ASSERT_EQ(s_alerts.size(), 1u);
    // The message quotes the text as typed.
    EXPECT_NE(s_alerts[0].find(L"2.5"), std::wstring::npos) << s_alerts[0];
    EXPECT_TRUE(s_changed.empty());
    subdivision->SetValue("2");
    EXPECT_TRUE(dialog.Apply());
    // 0.125 in * 72 = 9 points.
    EXPECT_EQ(Prefs().GetDouble("kPrefGridHeight", 0), 9) << "0.125 in";
    EXPECT_EQ(Prefs().GetInt("kPrefGridSubdivision", 0), 2);
}

// A change of unit takes the fields as Apply does: in order, up to the first that is not a
// number in its range, which says so; what was not taken shows the page's value in the new unit.
TEST_F(PrefDialogTest, AUnitChangeTakesTheFieldsUpToTheFirstWrongOneAndSaysWhy)
{
    CVxPrefDlg dialog(&Frame());
    dialog.SetStartPage(30);
    Open(dialog);
    auto& units = *dynamic_cast<CVxPrefUnitsAndGridDlg*>(dialog.GetPage(30));
    // One good field, one that is no number, and a good one after it, to show where the taking
    // stops.
    units.Distance(0).Field()->SetValue("2");
    units.Distance(1).Field()->SetValue("two");
    units.Distance(2).Field()->SetValue("1");
    Choose(&units, CVxPrefUnitsAndGridDlg::kUnitsId, kQzUnitMillimetre);
    ASSERT_EQ(s_alerts.size(), 1u);
    EXPECT_NE(s_alerts[0].find(L"two"), std::wstring::npos) << s_alerts[0];
    // 2 in was taken: 2 * 25.4 = 50.8 mm.
    EXPECT_DOUBLE_EQ(units.Distance(0).GetValue(), 50.8);
    // "two" gave no number, so the page's own width stands, 1 in = 25.4 mm.
    EXPECT_DOUBLE_EQ(units.Distance(1).GetValue(), 25.4);
    EXPECT_EQ(units.Distance(2).GetValue(), 0) << "not taken";
    // Out of range is taken all the same, and said.
    units.Distance(3).Field()->SetValue("5000");
    Choose(&units, CVxPrefUnitsAndGridDlg::kUnitsId, kQzUnitPoint);
    EXPECT_EQ(s_alerts.size(), 2u);
    // 5000 mm is about 14173.2 points. The field shows a rounded number, so a small difference is
    // allowed.
    EXPECT_NEAR(units.Distance(3).GetValue(), 5000 * 72 / 25.4, 0.1);
}

// The page tells the usage log when it is shown and, once, when it is first left.
TEST_F(PrefDialogTest, TheUnitsPageIsLoggedShownEachTimeAndClosedOnce)
{
    // Static because the replacement below is a plain function pointer and its lambda cannot
    // capture. It keeps its contents between runs and is cleared first.
    static std::vector<std::pair<std::string, ASInt32>> logged;
    logged.clear();
    const ReplacedEntry usage(gZevaDoriHFT, kZevaDoriSlotCount, AVAppLogUsageAction_Internal_Slot,
                              reinterpret_cast<HFTEntry>(+[](const char* name, ASInt32 action) {
                                  logged.emplace_back(name, action);
                              }));
    std::string label;
    {
        CVxPrefDlg dialog(&Frame());
        dialog.SetStartPage(30);
        Open(dialog);
        // The page's label is the name it logs under; it is read here because the dialog is gone
        // when the list is searched.
        label = dialog.GetPage(30)->GetLabel().ToStdString(wxConvUTF8);
        // Page 30 is shown on opening, left, shown again and left again, which would give four
        // records if each leaving were logged.
        for (int page : {20, 30, 20}) {
            EXPECT_TRUE(dialog.SelectPage(page));
            Pump();
        }
    }
    std::vector<ASInt32> actions;
    // Records under other names are set aside, so other pages may log without upsetting the count.
    for (const auto& [name, action] : logged)
        if (name == label) actions.push_back(action);
    // 12 comes with each showing, 13 with the first leaving only.
    EXPECT_EQ(actions, (std::vector<ASInt32>{12, 13, 12}));
}

// Switching snapping on asks whether to give up the text alignment tool. No clears the box again;
// yes turns the tool off in the dialog's shared values, and both settings are stored at Apply.
TEST_F(PrefDialogTest, SnappingAsksOnceAndADeclineUnchecksTheBox)
{
    CVxPrefDlg dialog(&Frame());
    dialog.SetStartPage(30);
    Open(dialog);
    PrefPage* units = dialog.GetPage(30);
    gConfirmAnswer = false;
    Click(units, CVxPrefUnitsAndGridDlg::kSnapId);
    // Still one: clearing the box after the refusal must not ask a second time.
    EXPECT_EQ(gConfirmations, 1);
    EXPECT_FALSE(Check(units, CVxPrefUnitsAndGridDlg::kSnapId));
    // The refusal leaves the shared value alone.
    EXPECT_TRUE(dialog.Shared().typeTextAlignmentTool);
    gConfirmAnswer = true;
    Click(units, CVxPrefUnitsAndGridDlg::kSnapId);
    EXPECT_TRUE(Check(units, CVxPrefUnitsAndGridDlg::kSnapId));
    EXPECT_FALSE(dialog.Shared().typeTextAlignmentTool);
    EXPECT_TRUE(dialog.Apply());
    EXPECT_TRUE(Prefs().GetBool("kPrefGridSnapTo", false));
    // This key was changed by the answer, not by a click on its own box.
    EXPECT_FALSE(Prefs().GetBool("kPrefGeneralUseTypeTextAlignmentTool", true));
}

// Counts the core's draw calls to see that Apply has the open document painted again once the grid
// is switched on.
TEST_F(PrefDialogTest, ShowingTheGridDrawsTheFrontDocumentAgain)
{
    CVxAVDoc* doc = Open(TextPdf("grid.pdf", {"Grid"}));
    ASSERT_NE(doc, nullptr);
    // The first painting must be over before counting starts; otherwise its draws would pass for
    // the grid's.
    EXPECT_TRUE(PumpUntil([&] { return ViewOf(*doc).PixelAt(0, 0) != 0; })) << "never painted";
    ASSERT_TRUE(PumpUntil([&] { return ViewOf(*doc).IsUpToDate(); }));
    CVxPrefDlg dialog(&Frame());
    dialog.SetStartPage(30);
    Open(dialog);
    gCoreDraw = VX_ENTRY(gPDModelHFT, PDModel_PageDrawWithParams);
    gPDModelHFT.table[PDModel_PageDrawWithParams_Slot] = reinterpret_cast<HFTEntry>(&CountingDraw);
    // Cleared after the slot is changed, so just the draws from here on count.
    gDrawnPages.clear();
    Click(dialog.GetPage(30), CVxPrefUnitsAndGridDlg::kShowGridId);
    EXPECT_TRUE(dialog.Apply());
    EXPECT_TRUE(PumpUntil([] { return !gDrawnPages.empty(); }));
    // The core's entry goes back before the results are judged, so later tests draw without the
    // counter.
    gPDModelHFT.table[PDModel_PageDrawWithParams_Slot] = reinterpret_cast<HFTEntry>(gCoreDraw);
    // One draw of page number 0, the document's only page.
    EXPECT_EQ(gDrawnPages, std::vector<ASInt32>{0});
    EXPECT_TRUE(Prefs().GetBool("kPrefGridShow", false));
}

// The field follows PrefZoomText: digits gain a "%", a list item is taken in any letter case and
// shown in its own spelling, and 24 is refused as below 25.
TEST_F(PrefDialogTest, TheZoomTakesPercentagesAndRefusesTheRestAsItsFieldIsLeft)
{
    CVxPrefDlg dialog(&Frame());
    dialog.SetStartPage(33);
    Open(dialog);
    auto& view = *dynamic_cast<CVxPrefPageViewDlg*>(dialog.GetPage(33));
    view.Zoom()->SetValue("150");
    EXPECT_TRUE(view.ValidateZoomField());
    EXPECT_EQ(view.Zoom()->GetValue(), "150%");
    view.Zoom()->SetValue("FIT width");
    EXPECT_TRUE(view.ValidateZoomField());
    EXPECT_EQ(view.Zoom()->GetValue(), "Fit width");
    view.Zoom()->SetValue("24");
    // The field must have the focus, because Enter checks the zoom only there.
    view.Zoom()->SetFocus();
    ASSERT_TRUE(PumpUntil([&] { return wxWindow::FindFocus() == view.Zoom(); }));
    PressKey(view.Zoom(), WXK_RETURN);
    EXPECT_TRUE(dialog.IsShown()) << "Enter with a wrong zoom does not close";
    ASSERT_EQ(s_alerts.size(), 1u);
    // The message states the upper limit of the range.
    EXPECT_NE(s_alerts[0].find(L"6400%"), std::wstring::npos);
    // A refused text gives way to the zoom that stood before.
    EXPECT_EQ(view.Zoom()->GetValue(), "Automatic");
    // Facing pages are offered only for the facing layouts, and kept while hidden.
    Choose(&view, CVxPrefPageViewDlg::kPageLayoutId, 4);
    EXPECT_TRUE(view.FacingPages()->IsShown());
    Choose(&view, CVxPrefPageViewDlg::kPageLayoutId, 1);
    EXPECT_FALSE(view.FacingPages()->IsShown());
    Click(&view, CVxPrefPageViewDlg::kIgnoreLineWeightsId);
    // The facing-pages box is hidden at this point; its layout, 1, is what gets stored.
    EXPECT_TRUE(dialog.Apply());
    EXPECT_EQ(Prefs().GetText("kPrefGeneralDefaultZoom"), L"Automatic");
    EXPECT_EQ(Prefs().GetInt("kPrefGeneralDefaultPageView", 0), 1);
    // This setting lives in the core's rendering preferences, not in the cabinet, so it is read
    // from there.
    PDRenderingPrefs rendering;
    VX_ENTRY(gPDModelHFT, PDModel_GetRenderingPrefs)(&rendering);
    EXPECT_EQ(rendering.ignoreLineWeights, 1);
    // SetUp renews the cabinet but not the core's rendering preferences, so the test puts this one
    // back itself.
    rendering.ignoreLineWeights = 0;
    VX_ENTRY(gPDModelHFT, PDModel_SetRenderingPrefs)(&rendering);
}

// The scheme command runs at Apply even when nothing on the page changed, which is why the frame's
// scheme is read after each of the two.
TEST_F(PrefDialogTest, ApplyingTheAppearancePageRunsTheColourSchemeEveryTime)
{
    std::vector<int> schemes;
    CVxPrefDlg dialog(&Frame());
    dialog.SetStartPage(22);
    Open(dialog);
    auto& look = *dynamic_cast<CVxPrefInterfaceDlg*>(dialog.GetPage(22));
    EXPECT_TRUE(dialog.Apply());
    schemes.push_back(Frame().GetColorScheme());
    Choose(&look, CVxPrefInterfaceDlg::kColorSchemeId, 2);
    // 0 is a valid length for the history list, while the same 0 is refused for the recent files
    // below.
    look.HistoryLength().Field()->SetValue("0");
    EXPECT_TRUE(dialog.Apply());
    schemes.push_back(Frame().GetColorScheme());
    EXPECT_EQ(schemes, (std::vector<int>{32882, 32884}));
    // The history length alone is announced; the colour scheme shows in the frame but gives no
    // notice.
    EXPECT_EQ(s_changed, std::vector<std::string>{"kPreferences/kPrefInterfaceHistoryListLength"});
    look.RecentLength().Field()->SetValue("0");
    EXPECT_FALSE(dialog.Apply()) << "a recent-file list of no entries";
}

// The switch chooses the ribbon's tooltips at once; a help icon explains itself either way.
TEST_F(PrefDialogTest, SwitchingExtendedTooltipsChangesTheRibbonsTooltipsAtOnceAndLeavesHelpIconsWhole)
{
    // Opens a General page of its own for each measurement, so the tooltip is built under the
    // setting in force at that moment. It gives 0 when the icon or its tooltip is missing.
    const auto helpTipHeight = [this] {
        CVxPrefDlg general(&Frame());
        general.SetStartPage(PrefPageTable::kGeneralPage);
        Open(general);
        wxWindow* help = general.GetPage(PrefPageTable::kGeneralPage)->FindWindow(CVxPrefGeneralDlg::kWithFormattingHelpId);
        vx::fw::RichToolTip* tip = nullptr;
        for (wxWindow* child : help ? help->GetChildren() : wxWindowList())
            if (auto* found = dynamic_cast<vx::fw::RichToolTip*>(child)) tip = found;
        if (!tip) return 0;
        tip->ShowUnderPointer();
        const int height = tip->GetSize().y;
        tip->Hide();
        general.OnCancel();
        return height;
    };
    // Measured before the switch, as the size to compare with afterwards.
    const int described = helpTipHeight();
    ASSERT_GT(described, 0);
    CVxPrefDlg dialog(&Frame());
    dialog.SetStartPage(23);
    Open(dialog);
    PrefPage* notifications = dialog.GetPage(23);
    Click(notifications, CVxPrefInterface2Dlg::kExtendedTooltipsId);
    EXPECT_TRUE(dialog.Apply());
    EXPECT_EQ(s_changed, std::vector<std::string>{"kPreferences/kPrefInterfaceExtendedTooltips"});
    // Read at once after Apply, without a restart or a new window.
    EXPECT_FALSE(vx::ribbon::RibbonBarWindow::ExtendedToolTips());
    EXPECT_EQ(helpTipHeight(), described) << "title and description";
    // Switched on again. The ribbon's setting is static and would otherwise stay off for the tests
    // that follow.
    Click(notifications, CVxPrefInterface2Dlg::kExtendedTooltipsId);
    EXPECT_TRUE(dialog.Apply());
    EXPECT_TRUE(vx::ribbon::RibbonBarWindow::ExtendedToolTips());
}

// The pointer resting on a copy choice's help icon shows its tooltip; leaving the icon takes it away.
TEST_F(PrefDialogTest, TheCopyChoicesHelpIconShowsItsTooltipUnderThePointer)
{
    CVxPrefDlg dialog(&Frame());
    dialog.SetStartPage(PrefPageTable::kGeneralPage);
    Open(dialog);
    // Gives the dialog time to reach its final place, because the screen positions below are
    // worked out from it.
    Pump(200);
    wxWindow* help = dialog.GetPage(PrefPageTable::kGeneralPage)->FindWindow(CVxPrefGeneralDlg::kWithFormattingHelpId);
    ASSERT_NE(help, nullptr);
    vx::fw::RichToolTip* tip = nullptr;
    // The tooltip is a child window of the icon, so it is looked for there and not on the page.
    for (wxWindow* child : help->GetChildren())
        if (auto* found = dynamic_cast<vx::fw::RichToolTip*>(child)) tip = found;
    ASSERT_NE(tip, nullptr);
    wxUIActionSimulator input;
    const wxPoint middle(help->GetClientSize().x / 2, help->GetClientSize().y / 2);
    // Begins one icon height below the middle, outside the icon, so that the next move really
    // enters it. For an icon 16 high that is 24, past its edge.
    input.MouseMove(help->ClientToScreen(middle) + wxPoint(0, help->GetClientSize().y));
    Pump();
    input.MouseMove(help->ClientToScreen(middle));
    EXPECT_TRUE(PumpUntil([&] { return tip->IsShown(); }));
    // Three heights down is clear of the icon, and leaving it must hide the tooltip.
    input.MouseMove(help->ClientToScreen(middle) + wxPoint(0, 3 * help->GetClientSize().y));
    EXPECT_TRUE(PumpUntil([&] { return !tip->IsShown(); }));
}

// Plays a restart within one process: store the preferences, drop them, read them in again, and
// open a new dialog over the result.
TEST_F(PrefDialogTest, AnAppliedValueSurvivesARestart)
{
    {
        CVxPrefDlg dialog(&Frame());
        dialog.SetStartPage(34);
        Open(dialog);
        // The box starts checked, so one click makes a value that differs from the default and has
        // to be stored.
        Click(dialog.GetPage(34), 1421);
        dialog.OnOK();
    }
    HostApplication& app = TheHostApplication();
    // Nothing is kept in memory past Destroy, so Store must have succeeded for the rest to mean
    // anything.
    ASSERT_TRUE(app.preferences.Store(kMajor));
    app.preferences.Destroy();
    app.preferences.Initialize(kMajor);
    CVxPrefDlg dialog(&Frame());
    dialog.SetStartPage(34);
    Open(dialog);
    EXPECT_FALSE(Check(dialog.GetPage(34), 1421));
}

// The band is made, or not, when the dialog is constructed, so each count uses a new dialog.
TEST_F(PrefDialogTest, TheHeaderBandFollowsItsPreference)
{
    auto headers = [] {
        CVxPrefDlg dialog(&Frame());
        Open(dialog);
        int count = 0;
        // Looks at the dialog's direct children, where the band is placed.
        for (wxWindow* child : dialog.GetChildren()) count += dynamic_cast<CQzDialogHeader*>(child) ? 1 : 0;
        return count;
    };
    EXPECT_EQ(headers(), 1);
    VX_ENTRY(gASExtraHFT, ASExtra_CabPutBool)(Prefs().Get(), "kPrefInterfaceShowDlgHeaders", 0);
    EXPECT_EQ(headers(), 0);
}

// Checks that changing pages in a scrolled, small dialog leaves the new page visible and the old
// one hidden.
TEST_F(PrefDialogTest, PagesScrollAndChangeCleanlyInADialogMadeSmall)
{
    CVxPrefDlg dialog(&Frame());
    Open(dialog);
    // The page sits two levels below the scrolled window that moves it.
    auto* area = dynamic_cast<wxScrolledWindow*>(dialog.GetPage(PrefPageTable::kGeneralPage)->GetGrandParent());
    ASSERT_NE(area, nullptr);
    // Page 34 is shown once and left, so there is a hidden page beside the one that gets scrolled.
    PageOf<PrefPage>(dialog, 34);
    PageOf<PrefPage>(dialog, PrefPageTable::kGeneralPage);
    // As on a small screen, where it shows small, the page area keeps little room; the page is
    // scrolled beside a page already seen, then left for one that needs no scrolling.
    dialog.SetMinClientSize(wxDefaultSize);
    area->SetMinSize(dialog.FromDIP(wxSize(240, 160)));
    dialog.FindWindow(CVxPrefDlg::kTreeId)->SetMinSize(dialog.FromDIP(wxSize(200, 160)));
    const wxSize small = dialog.FromDIP(wxSize(420, 300));
    dialog.SetSize(small);
    dialog.Layout();
    PumpUntil([&] { return dialog.GetSize() == small; });
    // The scrolled window works out its virtual size again; without that it would still use the
    // size from before the shrinking.
    area->FitInside();
    // Asks for more than is possible, and wxWidgets stops at the lowest position.
    area->Scroll(0, area->GetVirtualSize().y);
    Pump();
    // Makes sure the page really is scrolled; otherwise the page changes below would prove
    // nothing.
    ASSERT_GT(area->GetViewStart().y, 0);
    PageOf<PrefPage>(dialog, 21);
    Pump();
    PageOf<PrefPage>(dialog, PrefPageTable::kGeneralPage);
    Pump();
    EXPECT_TRUE(dialog.GetPage(PrefPageTable::kGeneralPage)->IsShownOnScreen());
    EXPECT_FALSE(dialog.GetPage(21)->IsShownOnScreen());
}

// The box must be stored whether Escape closes the prompt or the program destroys it. The first
// pass clears the box and presses Escape, the second leaves it checked and only destroys the
// window.
TEST_F(PrefDialogTest, ThePromptKeepsItsCheckBoxWhateverClosesIt)
{
    for (bool escape : {true, false}) {
        // Made with new, because Destroy deletes a wxWidgets window itself; an object on the stack
        // would be deleted twice.
        auto* prompt = new CVxDefaultViewerDlg(&Frame());
        prompt->Show();
        PumpUntil([&] { return prompt->IsShownOnScreen(); });
        auto* remind = dynamic_cast<wxCheckBox*>(prompt->FindWindow(CVxDefaultViewerDlg::kRemindId));
        ASSERT_NE(remind, nullptr);
        EXPECT_TRUE(remind->GetValue());
        remind->SetValue(!escape);
        if (escape) PressKey(prompt, WXK_ESCAPE);
        prompt->Destroy();
        // The first pass stores false. So the true of the second pass must have been written and
        // cannot be the default.
        EXPECT_EQ(Prefs().GetBool(CVxDefaultViewerDlg::kRemindKey, true), !escape);
    }
    // The value is in the cabinet all the same; it is just not announced.
    EXPECT_TRUE(s_changed.empty()) << "the prompt announces nothing";
}

// Yes is the question's default button: Enter on its check box answers Yes.
TEST_F(PrefDialogTest, EnterInThePromptAnswersYes)
{
    ScratchFolder desktop("vx-prefs-desktop");
    // The desktop's settings are moved to a scratch folder, because answering Yes changes the
    // default viewer and would otherwise change the user's own.
    desktop.MoveHere("XDG_CONFIG_HOME", "config");
    desktop.MoveHere("XDG_DATA_HOME", "data");
    // Without this the test could pass with nothing done.
    ASSERT_FALSE(DefaultPdfViewer::IsDefaultHandlerForExtension(L".pdf"));
    auto* prompt = new CVxDefaultViewerDlg(&Frame());
    prompt->Show();
    ASSERT_TRUE(PumpUntil([&] { return prompt->IsShownOnScreen(); }));
    wxWindow* remind = prompt->FindWindow(CVxDefaultViewerDlg::kRemindId);
    remind->SetFocus();
    ASSERT_TRUE(PumpUntil([&] { return wxWindow::FindFocus() == remind; }));
    // Pressed on the check box and not on Yes, so it is the default answer that acts.
    PressKey(remind, WXK_RETURN);
    prompt->Destroy();
    EXPECT_TRUE(DefaultPdfViewer::IsDefaultHandlerForExtension(L".pdf"));
    EXPECT_TRUE(DefaultPdfViewer::IsDefaultHandlerForExtension(L".fdf"));
}

// Changes pages in the order 25, 21, 1 and closes with OK. The notices must follow the Apply steps
// instead: the notes page 2, identity 19, JavaScript 23.
TEST_F(PrefDialogTest, EachNewPageOpensAndOkStoresWhatChanged)
{
    CVxPrefDlg dialog(&Frame());
    Open(dialog);
    Click(&PageOf<PrefPage>(dialog, 25), CVxPrefJavaScriptDlg::kDisableId);
    auto& identity = PageOf<CVxPrefIdentityDlg>(dialog, 21);
    // The login name is shown for information: it is filled in, but cannot be edited.
    EXPECT_FALSE(identity.Field(CVxPrefIdentityDlg::kLoginNameId)->IsEnabled());
    EXPECT_FALSE(identity.Field(CVxPrefIdentityDlg::kLoginNameId)->IsEmpty());
    identity.Field(CVxPrefIdentityDlg::kTitleId)->SetValue("Dr.");
    auto& notes = PageOf<CVxPrefPopupNotesDlg>(dialog, 1);
    EXPECT_EQ(&notes, dialog.GetPage(2)) << "both entries show one page";
    EXPECT_GT(notes.Fonts()->GetCount(), 0u);
    // A font must be chosen even on a fresh profile, since its name is stored with the page.
    EXPECT_NE(notes.Fonts()->GetSelection(), wxNOT_FOUND);
    EXPECT_EQ(notes.Sizes()->GetStringSelection(), "12");
    // Setting the text sends a change event, so the box is corrected at once: 150 becomes 100, and
    // the slider follows.
    notes.Opacity()->SetValue("150");
    EXPECT_EQ(notes.Opacity()->GetValue(), "100");
    EXPECT_EQ(notes.Slider()->GetValue(), 100);
    // The first size in the list is 6, which is stored as text and not as a number.
    Choose(&notes, CVxPrefPopupNotesDlg::kFontSizeId, 0);
    ASSERT_TRUE(dialog.IsApplyEnabled());
    dialog.OnOK();
    EXPECT_FALSE(dialog.IsShown());
    // The font name appears though it was not changed here, because this page writes it when it is
    // missing.
    EXPECT_EQ(s_changed, (std::vector<std::string>{
                            "kPreferences/kPrefCommentingFontName", "kPreferences/kPrefCommentingFontSize",
                            "kPreferences/kPrefCommentingOpacity", "kPreferences/kPrefIdentityTitle",
                            "kPreferences/kPrefDisableJavaScript"}));
    EXPECT_TRUE(Prefs().GetBool("kPrefDisableJavaScript", false));
    EXPECT_EQ(Prefs().GetText("kPrefIdentityTitle"), L"Dr.");
    EXPECT_EQ(Prefs().GetText("kPrefCommentingFontSize"), L"6");
    EXPECT_EQ(Prefs().GetInt("kPrefCommentingOpacity", 0), 100);
}

// Covers the opacity box from three sides: single typed characters, whole texts set at once, and a
// drag of the slider that has to come back into the box.
TEST_F(PrefDialogTest, TheOpacityBoxTakesDigitsOnlyAndRefusesBeingEmptiedAtOnce)
{
    CVxPrefDlg dialog(&Frame());
    dialog.SetStartPage(2);
    Open(dialog);
    auto& notes = PageOf<CVxPrefPopupNotesDlg>(dialog, 2);
    CQzDecimalNumberValidationCtrl& opacity = *notes.Opacity();
    EXPECT_EQ(notes.FindWindow(1145), nullptr) << "no spin buttons";
    // A typed character the box refuses is consumed before the box sees it.
    for (wchar_t c : std::wstring(L"0123456789a.-+ é")) {
        wxKeyEvent typed(wxEVT_CHAR);
        typed.m_uniChar = c;
        // Characters past the ASCII range have no key code and come as WXK_NONE, with the
        // character in the Unicode field only.
        typed.m_keyCode = c < 128 ? c : WXK_NONE;
        typed.SetEventObject(&opacity);
        // True means that a handler took the event. So a refused character gives true, and a
        // digit, which is let through to the box, gives false.
        EXPECT_EQ(opacity.ProcessWindowEvent(typed), !std::iswdigit(c)) << int(c);
    }
    s_alerts.clear();
    opacity.SetValue("");
    // An emptied box is reported as the change happens, without waiting for Apply or a loss of
    // focus.
    EXPECT_EQ(s_alerts.size(), 1u);
    opacity.SetValue("40");
    // Still one message: 40 is accepted silently and moves the slider.
    EXPECT_EQ(s_alerts.size(), 1u);
    EXPECT_EQ(notes.Slider()->GetValue(), 40);
    // The user drags the slider's knob to its far end, and the box follows.
    Pump(200);
    wxSlider* slider = notes.Slider();
    const wxSize size = slider->GetClientSize();
    wxUIActionSimulator input;
    // Starts at two fifths of the width, where the knob stands at 40, and moves on by tenths. At a
    // width of 200 the steps are 80, 100 and so on up to 200.
    for (int x = size.x * 2 / 5; x <= size.x; x += size.x / 10) {
        input.MouseMove(slider->ClientToScreen(wxPoint(x, size.y / 2)));
        Pump(20);
        // The button goes down at the first position only; the later moves drag the knob.
        if (x == size.x * 2 / 5) input.MouseDown();
    }
    input.MouseUp();
    // Not compared with 100, since the knob has a width of its own and may stop a little short of
    // the end.
    EXPECT_TRUE(PumpUntil([&] { return slider->GetValue() > 90; })) << slider->GetValue();
    EXPECT_EQ(opacity.GetValue(), std::to_string(slider->GetValue()));
    EXPECT_TRUE(dialog.IsApplyEnabled());
}

// The page writes its three keys whenever it is applied, but a notice goes out only for a value
// that differs from the stored one or from the default.
TEST_F(PrefDialogTest, PopupNotesWriteAllThreeKeysAtEveryApplyAndAnnounceOnlyChanges)
{
    CVxPrefDlg dialog(&Frame());
    dialog.SetStartPage(2);
    Open(dialog);
    EXPECT_TRUE(dialog.Apply());
    EXPECT_EQ(s_changed, (std::vector<std::string>{"kPreferences/kPrefCommentingFontName",
                                                   "kPreferences/kPrefCommentingFontSize"}));
    // Known only from the stored value: 90 equals the default, so it was written without a notice.
    EXPECT_EQ(Prefs().GetInt("kPrefCommentingOpacity", 0), 90) << "the default is written too";
    s_changed.clear();
    // The three keys now hold these values, so writing them again announces nothing.
    EXPECT_TRUE(dialog.Apply());
    EXPECT_TRUE(s_changed.empty());
}

// The first Apply fills in the five keys of the page in a fixed order, even where the value is the
// default; the second finds them in place and stays silent.
TEST_F(PrefDialogTest, TheFormsPageStoresEveryMissingKeyOnceAndItsColoursFollowTheHighlight)
{
    CVxPrefDlg dialog(&Frame());
    dialog.SetStartPage(19);
    Open(dialog);
    auto& forms = *dynamic_cast<CVxPrefFormsDlg*>(dialog.GetPage(19));
    EXPECT_EQ(forms.HighlightColor()->GetColorValue(), CVxPrefFormsDlg::kDefaultHighlightColor);
    Click(&forms, CVxPrefFormsDlg::kHighlightId);
    // The two colours and their labels go grey together when highlighting is off.
    for (int id : {CVxPrefFormsDlg::kHighlightColorLabelId, CVxPrefFormsDlg::kHighlightColorId,
                   CVxPrefFormsDlg::kRequiredColorLabelId, CVxPrefFormsDlg::kRequiredColorId})
        EXPECT_FALSE(forms.FindWindow(id)->IsEnabled()) << id;
    // Back to the first state, so the highlight key below is stored because it is missing and not
    // because it changed.
    Click(&forms, CVxPrefFormsDlg::kHighlightId);
    EXPECT_TRUE(forms.FindWindow(CVxPrefFormsDlg::kRequiredColorId)->IsEnabled());
    EXPECT_TRUE(dialog.Apply());
    EXPECT_EQ(s_changed, (std::vector<std::string>{
                            "kPreferences/kPrefFormsAutoCalculateFieldValues", "kPreferences/kPrefFormsHighlightFormFields",
                            "kPreferences/kPrefFormsHighlightColor", "kPreferences/kPrefFormsRequiredFillColor",
                            "kPreferences/kPrefFormsDoubleClickFormFieldOpens"}));
    EXPECT_EQ(Prefs().GetInt("kPrefFormsRequiredFillColor", 0), 0xFF);
    s_changed.clear();
    EXPECT_TRUE(dialog.Apply());
    EXPECT_TRUE(s_changed.empty());
}

// Follows the e-mail field through an accepted address, a refused one on Enter, and another
// refused one by a direct check.
TEST_F(PrefDialogTest, AWrongAddressIsRefusedOnceOnEnterAndTheAcceptedOneComesBack)
{
    CVxPrefDlg dialog(&Frame());
    dialog.SetStartPage(21);
    Open(dialog);
    auto& identity = *dynamic_cast<CVxPrefIdentityDlg*>(dialog.GetPage(21));
    wxTextCtrl* email = identity.Field(CVxPrefIdentityDlg::kEmailId);
    email->SetValue("ann@example.museum");
    // Passing the check makes this the address that a later refusal brings back.
    EXPECT_TRUE(identity.CheckEmail());
    email->SetValue("ann@@example.com");
    email->SetFocus();
    ASSERT_TRUE(PumpUntil([&] { return wxWindow::FindFocus() == email; }));
    PressKey(email, WXK_RETURN);
    EXPECT_TRUE(dialog.IsShown());
    // Enter checks the field, and the message then takes the focus away from it. That loss must
    // not report the same address again.
    EXPECT_EQ(s_alerts.size(), 1u);
    // The accepted address returns, not the empty text the field opened with.
    EXPECT_EQ(email->GetValue(), "ann@example.museum");
    EXPECT_TRUE(identity.CheckEmail()) << "the focus leaving after the message reports nothing";
    EXPECT_EQ(s_alerts.size(), 1u);
    email->SetValue("ann example.com");
    EXPECT_FALSE(identity.CheckEmail());
    EXPECT_EQ(s_alerts.size(), 2u);
    // The second refusal has put the good address back as well, so Enter now passes the check and
    // closes the dialog.
    PressKey(email, WXK_RETURN);
    EXPECT_FALSE(dialog.IsShown());
    EXPECT_EQ(Prefs().GetText("kPrefIdentityEmail"), L"ann@example.museum");
    EXPECT_EQ(s_changed, std::vector<std::string>{"kPreferences/kPrefIdentityEmail"});
}

// The OK button does not check the address: a wrong one stored before closes the dialog untouched.
TEST_F(PrefDialogTest, TheOkButtonClosesOverAWrongStoredAddress)
{
    Prefs().PutText("kPrefIdentityEmail", L"ann@@example.com");
    CVxPrefDlg dialog(&Frame());
    dialog.SetStartPage(21);
    Open(dialog);
    // The event goes to the button directly and the focus does not move, so the field's check on
    // losing focus has no part in this.
    ClickButton(&dialog, wxID_OK);
    EXPECT_FALSE(dialog.IsShown());
    EXPECT_TRUE(s_alerts.empty());
    // The user did not touch the field, so the stored text stays as it was.
    EXPECT_EQ(Prefs().GetText("kPrefIdentityEmail"), L"ann@@example.com");
}

// Enter checks the zoom only in its field: elsewhere a zoom stored before closes the dialog untouched.
TEST_F(PrefDialogTest, EnterOutsideTheZoomFieldClosesOverAWrongStoredZoom)
{
    // 24 is below the lowest zoom of 25, so it could not be entered through the field.
    Prefs().PutText("kPrefGeneralDefaultZoom", L"24");
    // PutText has announced the value just stored; clearing the list leaves it empty for the check
    // at the end.
    s_changed.clear();
    CVxPrefDlg dialog(&Frame());
    dialog.SetStartPage(33);
    Open(dialog);
    wxWindow* lineWeights = dialog.GetPage(33)->FindWindow(CVxPrefPageViewDlg::kIgnoreLineWeightsId);
    lineWeights->SetFocus();
    // Waits until the box has the focus, since the dialog decides by the focused control whether
    // the zoom is checked.
    ASSERT_TRUE(PumpUntil([&] { return wxWindow::FindFocus() == lineWeights; }));
    PressKey(lineWeights, WXK_RETURN);
    EXPECT_FALSE(dialog.IsShown());
    EXPECT_TRUE(s_alerts.empty());
    EXPECT_TRUE(s_changed.empty());
    EXPECT_EQ(Prefs().GetText("kPrefGeneralDefaultZoom"), L"24");
}

// Enter in the tree is the dialog's OK: the page's own Enter checks (the e-mail address) are not asked.
TEST_F(PrefDialogTest, EnterInTheTreeClosesOverAWrongStoredAddress)
{
    // Put in through the cabinet, which takes any text; the address is checked by the page only.
    Prefs().PutText("kPrefIdentityEmail", L"ann@@example.com");
    CVxPrefDlg dialog(&Frame());
    dialog.SetStartPage(21);
    Open(dialog);
    wxWindow* tree = dialog.FindWindow(CVxPrefDlg::kTreeId);
    tree->SetFocus();
    ASSERT_TRUE(PumpUntil([&] { return wxWindow::FindFocus() == tree; }));
    // The tree is outside the page, so the key passes from it to the dialog without meeting the
    // page's handler.
    PressKey(tree, WXK_RETURN);
    EXPECT_FALSE(dialog.IsShown());
    EXPECT_TRUE(s_alerts.empty());
    EXPECT_EQ(Prefs().GetText("kPrefIdentityEmail"), L"ann@@example.com");
}

// After a refused line width, Enter is not the dialog's OK until a width check passes.
TEST_F(PrefDialogTest, EnterAfterARefusedLineWidthWaitsForACheckThatPasses)
{
    // Stored as 1 so that the page opens with fixed lines chosen and the width field in use.
    Prefs().PutInt("kPrefConvertPDFToTextLines", 1, 0);
    CVxPrefDlg dialog(&Frame());
    dialog.SetStartPage(6);
    Open(dialog);
    auto* width = static_cast<wxTextCtrl*>(dialog.GetPage(6)->FindWindow(CVxPrefPlainTextDlg::kWidthId));
    width->SetValue("0");
    EXPECT_FALSE(dialog.Apply());
    ASSERT_EQ(s_alerts.size(), 1u);
    // The refusal moves the focus to the field, and that move has to be over before the next key.
    ASSERT_TRUE(PumpUntil([&] { return wxWindow::FindFocus() == width; }));
    // 15 is a valid width, but typing alone does not check it. Enter therefore still does nothing.
    width->SetValue("15");
    PressKey(width, WXK_RETURN);
    EXPECT_TRUE(dialog.IsShown());
    EXPECT_EQ(s_alerts.size(), 1u) << "nothing checked, nothing said";
    // A passed Apply is the check that lifts the block, and the next Enter closes the dialog.
    EXPECT_TRUE(dialog.Apply());
    PressKey(width, WXK_RETURN);
    EXPECT_FALSE(dialog.IsShown());
    EXPECT_EQ(Prefs().GetInt("kPrefConvertPDFToTextLength", 0), 15);
}

TEST_F(PrefDialogTest, AWrongZoomOrAddressIsCorrectedWhenItsEntryIsLeftSoItIsNeverStored)
{
    // The field never had the focus, so no loss of focus would check it before Apply.
    const struct {
        int page;
        int fieldId;
        const char* key;
        const char* wrong;
        const char* corrected;
    } cases[] = {
        {33, CVxPrefPageViewDlg::kZoomId, "kPrefGeneralDefaultZoom", "24", "Automatic"},
        {21, CVxPrefIdentityDlg::kEmailId, "kPrefIdentityEmail", "ann@@example.com", ""},
    };
    for (const auto& c : cases) {
        // Emptied for each row, as SetUp runs once for the whole test and the counts are for one
        // dialog.
        s_alerts.clear();
        CVxPrefDlg dialog(&Frame());
        dialog.SetStartPage(static_cast<unsigned>(c.page));
        Open(dialog);
        // wxTextEntry is the common base of text controls and combo boxes, so the one cast serves
        // both kinds of field.
        auto* field = dynamic_cast<wxTextEntry*>(dialog.GetPage(c.page)->FindWindow(c.fieldId));
        ASSERT_NE(field, nullptr) << c.key;
        field->SetValue(c.wrong);
        // Choosing another entry makes the dialog check the page being left; the change of page
        // itself still goes through.
        EXPECT_TRUE(dialog.SelectPage(PrefPageTable::kGeneralPage)) << c.key;
        EXPECT_EQ(s_alerts.size(), 1u) << c.key;
        EXPECT_EQ(field->GetValue(), c.corrected) << c.key;
        EXPECT_TRUE(dialog.Apply());
        // For the address the corrected text is empty, and a key that was not written reads as
        // empty too.
        EXPECT_EQ(Prefs().GetText(c.key), wxString(c.corrected).ToStdWstring()) << c.key;
    }
}

// The user's own click elsewhere takes the focus from the field, and that loss checks it.
TEST_F(PrefDialogTest, AWrongZoomOrAddressIsRefusedWhenAClickTakesTheFocusAway)
{
    // As in the test before, with a second control on the same page that the user clicks next.
    const struct {
        int page;
        int fieldId;
        int elsewhereId;
        const char* wrong;
        const char* corrected;
    } cases[] = {
        {33, CVxPrefPageViewDlg::kZoomId, CVxPrefPageViewDlg::kIgnoreLineWeightsId, "24", "Automatic"},
        {21, CVxPrefIdentityDlg::kEmailId, CVxPrefIdentityDlg::kNameId, "ann@@example.com", ""},
    };
    // A quarter of the way across lies in the text of the field and clear of a combo box's arrow
    // at the far end.
    const auto clickOn = [](wxWindow* window) {
        wxUIActionSimulator input;
        input.MouseMove(window->ClientToScreen(wxPoint(window->GetClientSize().x / 4, window->GetClientSize().y / 2)));
        Pump();
        input.MouseClick();
    };
    for (const auto& c : cases) {
        s_alerts.clear();
        CVxPrefDlg dialog(&Frame());
        dialog.SetStartPage(static_cast<unsigned>(c.page));
        Open(dialog);
        // The dialog takes its final place and size once shown.
        Pump(200);
        wxWindow* page = dialog.GetPage(c.page);
        wxWindow* field = page->FindWindow(c.fieldId);
        clickOn(field);
        // The loss of focus can be tested only if the field really had it first.
        ASSERT_TRUE(PumpUntil([&] { return field->HasFocus(); })) << c.fieldId;
        dynamic_cast<wxTextEntry*>(field)->SetValue(c.wrong);
        // The click lands on the same page, so neither a change of page nor Apply can be what
        // checks the field.
        clickOn(page->FindWindow(c.elsewhereId));
        EXPECT_TRUE(PumpUntil([&] { return s_alerts.size() == 1; })) << c.fieldId;
        EXPECT_EQ(dynamic_cast<wxTextEntry*>(field)->GetValue(), c.corrected) << c.fieldId;
    }
}

// The press on OK or Apply takes the focus from the field, and that loss refuses a wrong value
// before anything is stored; the dialog stays open.
TEST_F(PrefDialogTest, AWrongZoomOrAddressLeftForOkOrApplyIsRefusedAndNotStored)
{
    // Two fields and two buttons give four rounds, each with a dialog of its own.
    const struct {
        int page;
        int fieldId;
        const char* key;
        const char* wrong;
    } cases[] = {
        {33, CVxPrefPageViewDlg::kZoomId, "kPrefGeneralDefaultZoom", "24"},
        {21, CVxPrefIdentityDlg::kEmailId, "kPrefIdentityEmail", "ann@@example.com"},
    };
    for (const auto& c : cases)
        for (const int button : {static_cast<int>(wxID_OK), CVxPrefDlg::kApplyId}) {
            s_alerts.clear();
            CVxPrefDlg dialog(&Frame());
            dialog.SetStartPage(static_cast<unsigned>(c.page));
            Open(dialog);
            wxWindow* field = dialog.GetPage(c.page)->FindWindow(c.fieldId);
            // A real click is used to enter the field here, and another to press the button,
            // because the focus has to move as it does for a user.
            ClickAt(field, wxPoint(field->GetClientSize().x / 4, field->GetClientSize().y / 2));
            ASSERT_TRUE(PumpUntil([&] { return field->HasFocus(); })) << c.key;
            dynamic_cast<wxTextEntry*>(field)->SetValue(c.wrong);
            wxWindow* pressed = dialog.FindWindow(button);
            // A disabled button would take no press, and the test would then pass without trying
            // anything.
            ASSERT_TRUE(pressed->IsEnabled()) << c.key << " " << button;
            ClickAt(pressed, wxPoint(pressed->GetClientSize().x / 2, pressed->GetClientSize().y / 2));
            EXPECT_TRUE(PumpUntil([] { return s_alerts.size() == 1; })) << c.key << " " << button;
            EXPECT_TRUE(dialog.IsShown()) << c.key << " " << button;
            // The message alone does not show this: the wrong text must not have reached the
            // cabinet either.
            EXPECT_NE(Prefs().GetText(c.key), wxString(c.wrong).ToStdWstring()) << c.key << " " << button;
            // The last page is stored at the end of a complete Apply, so its absence shows that
            // none was completed.
            EXPECT_FALSE(Prefs().Known(PrefApplyWalk::kLastUsedKey)) << c.key << " " << button;
        }
}

// Follows the list of trusted sites through typing, editing, deleting, the file and a second
// reading, and ends with a file that cannot be written.
TEST_F(PrefDialogTest, TrustedSitesAreEditedStoredAndReadAgain)
{
    ScratchFolder data("vx-prefs-data");
    data.MoveHere("XDG_DATA_HOME");
    CVxURLHandler& policy = CVxURLHandler::Instance();
    // The handler is one object for the whole program and may hold sites from earlier use, so it
    // is emptied before and after.
    policy.ClearTrustedSites();
    policy.Initialize();
    // Behaviour 2 opens the page without the trusted list, which is why the list is disabled at
    // first.
    VX_ENTRY(gASExtraHFT, ASExtra_CabPutInt)(Prefs().Get(), "kPrefInternetAccessBehaviour", 2);
    // Time stamping needs the network, and the page warns about blocking it only while this is on.
    VX_ENTRY(gASExtraHFT, ASExtra_CabPutBool)(Prefs().Get(), "kPrefDigSigUseTimeStamp", 1);
    {
        CVxPrefDlg dialog(&Frame());
        dialog.SetStartPage(24);
        Open(dialog);
        auto& page = *dynamic_cast<CVxPrefInternetAccessDlg*>(dialog.GetPage(24));
        EXPECT_FALSE(page.Sites()->IsEnabled());
        ChooseRadio(&page, CVxPrefInternetAccessDlg::kBlockAllId);
        EXPECT_EQ(s_alerts.size(), 1u) << "block all warns while time stamping is on";
        // Clicked again with the mouse while chosen, it warns again (a lost click is given again).
        wxWindow* blockAll = page.FindWindow(CVxPrefInternetAccessDlg::kBlockAllId);
        // Goes on until the second message has come, with at most three clicks, so a lost click
        // does not fail the test.
        for (int attempt = 0; attempt < 3 && s_alerts.size() < 2; ++attempt) {
            ClickAt(blockAll, wxPoint(8, blockAll->GetClientSize().y / 2));
            PumpUntil([] { return s_alerts.size() >= 2; });
        }
        EXPECT_EQ(s_alerts.size(), 2u) << "every click on block all warns";
        ChooseRadio(&page, CVxPrefInternetAccessDlg::kTrustedListId);
        EXPECT_TRUE(page.Sites()->IsEnabled());
        EXPECT_FALSE(page.FindWindow(CVxPrefInternetAccessDlg::kEditId)->IsEnabled());
        // Path and query are cut off, the host is put in small letters, a missing scheme becomes
        // http, and a typed port stays. The drive path is no site and is refused, so four texts
        // give three entries.
        for (const char* typed : {"https://Example.org/a/b?c", "www.velox.test", "C:\\sites", "http://EXAMPLE.org:443/x"})
        {
            page.Site()->SetValue(typed);
            page.OnAllowSite();
        }
        ASSERT_EQ(page.Sites()->GetCount(), 3u);
        EXPECT_EQ(page.Sites()->GetString(0), "https://example.org");
        EXPECT_EQ(page.Sites()->GetString(1), "http://www.velox.test");
        EXPECT_EQ(page.Sites()->GetString(2), "http://example.org:443");
        // Two warnings from before and one for the refused text.
        EXPECT_EQ(s_alerts.size(), 3u) << "the drive path";
        // Editing replaces in place; deleting the last entry selects the new last.
        page.Sites()->SetSelection(1);
        page.OnEditSite();
        page.Site()->SetValue("http://docs.velox.test/");
        page.OnAllowSite();
        // Allow after Edit replaces entry 1 and does not add a fourth.
        EXPECT_EQ(page.Sites()->GetString(1), "http://docs.velox.test");
        page.Sites()->SetSelection(2);
        page.OnDeleteSite();
        // Entry 2 was the last of three. With it gone the last index is 1, so a further Delete has
        // something to act on.
        EXPECT_EQ(page.Sites()->GetSelection(), 1);
        dialog.OnOK();
        EXPECT_FALSE(dialog.IsShown());
    }
    const std::string stored = vxtest::FileBytes(data.Path() / "Velox/Zenit/9.0/Internet/trusteddomains.txt");
    // One site on a line in the list's order, each line ended, with the deleted entry left out.
    EXPECT_EQ(stored, "https://example.org\nhttp://docs.velox.test\n");
    EXPECT_EQ(Prefs().GetInt("kPrefInternetAccessBehaviour", 2), 0);
    // The running handler has the new choice as well, without a restart.
    EXPECT_EQ(policy.GetBehaviour(), 0);

    policy.ClearTrustedSites();
    // The list was emptied in memory just before, so the two sites shown below can come from the
    // file only.
    policy.LoadTrustedSites();
    CVxPrefDlg dialog(&Frame());
    dialog.SetStartPage(24);
    Open(dialog);
    auto& page = *dynamic_cast<CVxPrefInternetAccessDlg*>(dialog.GetPage(24));
    EXPECT_EQ(page.Sites()->GetCount(), 2u);
    // A list that cannot be written is reported and keeps the dialog open.
    fs::remove(data.Path() / "Velox/Zenit/9.0/Internet/trusteddomains.txt");
    // A folder under the file's name makes writing fail for any user, which taking away write
    // permission would not do for an administrator.
    fs::create_directory(data.Path() / "Velox/Zenit/9.0/Internet/trusteddomains.txt");
    page.Sites()->SetSelection(0);
    // A change to the list, so that OK has something to write.
    page.OnDeleteSite();
    s_alerts.clear();
    dialog.OnOK();
    EXPECT_TRUE(dialog.IsShown());
    // The messages of the steps before were cleared, so this one is the report of the failed
    // write.
    EXPECT_EQ(s_alerts.size(), 1u);
    policy.ClearTrustedSites();
}

// Unlike the other settings, these two are announced even when the value is the same. The second
// round, where both keys are already stored, shows it.
TEST_F(PrefDialogTest, TheInternetAccessChoicesAreAnnouncedAtEveryApply)
{
    CVxPrefDlg dialog(&Frame());
    dialog.SetStartPage(24);
    Open(dialog);
    for (int apply = 0; apply < 2; ++apply) {
        // Cleared in each round, so the two notices of the second are not mixed with those of the
        // first.
        s_changed.clear();
        EXPECT_TRUE(dialog.Apply());
        EXPECT_EQ(s_changed, (std::vector<std::string>{"kPreferences/kPrefInternetAccessBehaviour",
                                                       "kPreferences/kPrefInternetAccessIfNotInList"}));
    }
    EXPECT_TRUE(Prefs().Known("kPrefInternetAccessBehaviour"));
}

// The stored default names a language with no dictionary here. The page must keep it until the
// user chooses another, and not replace it by a language it does have.
TEST_F(PrefDialogTest, TheSpellCheckPageKeepsADefaultWithoutItsDictionary)
{
    ScratchFolder data("vx-prefs-dicts");
    // Dictionaries are searched for below these folders, so the two files made here are the ones
    // found and not those of the machine.
    data.MoveHere("XDG_DATA_DIRS");
    fs::create_directories(data.Path() / "Velox/Zenit/9.0/Dictionaries");
    fs::create_directories(data.Path() / "hunspell");
    // A small word list: the number of words first, then the words.
    std::ofstream(data.Path() / "Velox/Zenit/9.0/Dictionaries/de_DE.dic") << "1\nWort\n";
    std::ofstream(data.Path() / "hunspell/en_GB.dic") << "1\nword\n";
    Prefs().PutText("kPrefSpellCheckDefaultLanguage", L"fr_FR");
    s_changed.clear();
    CVxPrefDlg dialog(&Frame());
    dialog.SetStartPage(36);
    Open(dialog);
    auto& page = *dynamic_cast<CVxPrefSpellCheckDlg*>(dialog.GetPage(36));
    CVxLangGridCtrl& languages = *page.Languages();
    // One dictionary comes from the program's folder and one from the system's hunspell folder;
    // both are listed.
    ASSERT_EQ(languages.RowCount(), 2);
    EXPECT_EQ(languages.Code(0), L"en_GB");
    EXPECT_EQ(languages.GetItemText(1), "German (Germany)");
    // Bold marks the default, and the stored default has no row, so no row is bold.
    EXPECT_FALSE(languages.IsRowBold(0) || languages.IsRowBold(1));
    // Called with no row chosen, it must change nothing, as the next checks confirm.
    page.OnSetAsDefault();
    EXPECT_FALSE(dialog.IsApplyEnabled()) << "no row chosen";
    EXPECT_TRUE(dialog.Apply());
    EXPECT_EQ(Prefs().GetText("kPrefSpellCheckDefaultLanguage"), L"fr_FR");
    languages.SetItemState(1, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    // Choosing a row is enough to enable Apply, even before the default is changed.
    EXPECT_TRUE(dialog.IsApplyEnabled()) << "a row chosen";
    page.OnSetAsDefault();
    EXPECT_TRUE(languages.IsRowBold(1));
    EXPECT_TRUE(dialog.Apply());
    // A single notice covers both Applies, because the first had nothing to write.
    EXPECT_EQ(s_changed, std::vector<std::string>{"kPreferences/kPrefSpellCheckDefaultLanguage"});
    EXPECT_EQ(Prefs().GetText("kPrefSpellCheckDefaultLanguage"), L"de_DE");
}

// A plug-in that declined at its start (as Evernote does without its tool) is listed as the user
// left it, ticked; every row shows its whole description.
TEST_F(PrefDialogTest, AnExtraPlugInSwitchedOffStaysInactiveAfterARestart)
{
    {
        CVxPrefDlg dialog(&Frame());
        Open(dialog);
        // The page's IsAvailable finds no loader, so the entry is not in the tree and cannot be
        // chosen.
        EXPECT_FALSE(dialog.SelectPage(32)) << "no loader, no plug-in manager";
    }
    PluginTestFolder folder;
    folder.Install({"TestDisabled", "TestUnwilling"});
    HostPluginLoaderHost host;
    // Declared after the host and the folder, so it is destroyed before both of them.
    auto loader = std::make_unique<CVxAutoPluginLoader>(host, folder.Path());
    ASSERT_EQ(loader->Plugins().size(), 2u);
    // The application gets a plain pointer; the test still owns the loader and must take the
    // pointer back before destroying it.
    TheHostApplication().pluginLoader = loader.get();
    ASSERT_TRUE(CVxPrefPIManagerDlg::IsAvailable());
    {
        CVxPrefDlg dialog(&Frame());
        dialog.SetStartPage(32);
        Open(dialog);
        auto* page = dynamic_cast<CVxPrefPIManagerDlg*>(dialog.GetPage(32));
        ASSERT_NE(page, nullptr);
        CVxPIMGridCtrl& grid = *page->Grid();
        ASSERT_EQ(grid.RowCount(), 2);
        EXPECT_EQ(grid.Name(0), L"VELOXZENIT:Disabled");
        EXPECT_EQ(grid.Title(0)->GetLabel(), "Disabled plug-in");
        ASSERT_NE(grid.Link(0), nullptr);
        EXPECT_EQ(grid.Link(0)->GetLabel(), "https://example.org/Disabled");
        EXPECT_EQ(grid.Name(1), L"VELOXZENIT:Unwilling");
        // Unwilling is not running, but the box shows the user's choice and not the plug-in's
        // state.
        EXPECT_TRUE(grid.CheckBox(1)->GetValue());
        for (int row = 0; row < grid.RowCount(); ++row) {
            const wxStaticText& description = *grid.Description(row);
            const std::string text = description.GetLabel().ToStdString(wxConvUTF8);
            // The number of line breaks plus one. A description of three lines must be at least
            // three character heights tall.
            const int lines = 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
            EXPECT_GE(description.GetSize().y, description.GetCharHeight() * lines) << "row " << row << " is cut";
        }
        wxCheckBox* check = grid.CheckBox(0);
        EXPECT_TRUE(check->GetValue());
        // Either button switches it.
        const wxPoint middle(check->GetClientSize().x / 2, check->GetClientSize().y / 2);
        // Three clicks from checked give clear, checked, clear, so the plug-in ends switched off.
        for (const int button : {wxMOUSE_BTN_RIGHT, wxMOUSE_BTN_LEFT, wxMOUSE_BTN_RIGHT}) {
            const bool before = check->GetValue();
            wxUIActionSimulator input;
            input.MouseMove(check->ClientToScreen(middle));
            Pump();
            input.MouseClick(button);
            EXPECT_TRUE(PumpUntil([&] { return check->GetValue() != before; })) << "button " << button;
            EXPECT_TRUE(dialog.IsApplyEnabled());
        }
        EXPECT_FALSE(check->GetValue());
        // A press on the link line opens the plug-in's web page.
        BrowserStandIn browser;
        wxWindow* link = grid.Link(0);
        wxUIActionSimulator input;
        input.MouseMove(link->ClientToScreen(wxPoint(link->GetClientSize().x / 4, link->GetClientSize().y / 2)));
        Pump();
        // Only the press is sent before the check; the release comes after the page has been
        // opened.
        input.MouseDown(wxMOUSE_BTN_LEFT);
        EXPECT_TRUE(PumpUntil([&] { return fs::exists(browser.Opened()); })) << "the press alone opens it";
        input.MouseUp(wxMOUSE_BTN_LEFT);
        EXPECT_EQ(vxtest::FileBytes(browser.Opened().string()), "https://example.org/Disabled\n");
        dialog.OnOK();
    }
    // Names are separated by semicolons, with one after the last name too. Unwilling is absent, as
    // its box stayed checked.
    EXPECT_EQ(Prefs().GetText("kPrefDisabledPlugins"), L"VELOXZENIT:Disabled;");
    EXPECT_TRUE(s_changed.empty()) << "the list is not announced";

    HostApplication& app = TheHostApplication();
    // The restart: the list is written out, dropped and read in again before a new loader looks at
    // it.
    ASSERT_TRUE(app.preferences.Store(kMajor));
    app.preferences.Destroy();
    app.preferences.Initialize(kMajor);
    // Cleared before the loader is destroyed, so the application is not left with a pointer to a
    // dead object.
    app.pluginLoader = nullptr;
    loader.reset();
    loader = std::make_unique<CVxAutoPluginLoader>(host, folder.Path());
    // Both are inactive for different reasons: Disabled because of the stored list, Unwilling
    // because it declined to start.
    for (const auto& plugin : loader->Plugins()) EXPECT_FALSE(plugin->active) << plugin->name;
    loader.reset();
}

}  // namespace
