// The alerts reached through "ZevaDori": button sets with their default and given texts, the
// places of the shown buttons, the button pressed, Escape, the check box's state written back
// and the title.
#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/checkbox.h>
#include <wx/control.h>
#include <wx/uiaction.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "host/CVxAlertButtons.h"
#include "host/CVxAlertDlg.h"
#include "GuiTest.h"
#include "HostCore.h"
#include "Converters/CCT2ASText.h"
#include "VxTableCells.h"
#include "tables/ZevaDoriEntries.h"

namespace {

// What an alert showed: the title, and each shown button's text and distance from the right.
struct Shown {
    std::wstring title;
    // Keyed by button number, 1 to 3; a hidden button has no entry.
    std::map<int, std::wstring> texts;
    // From the button's left edge to the right edge of the client area, so places can be compared
    // between alerts of different widths.
    std::map<int, int> fromRight;
    bool checkBox = false;
};

// Null while no alert is on the screen; one that exists but is not yet shown does not count.
CVxAlertDlg* OpenAlert()
{
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* alert = dynamic_cast<CVxAlertDlg*>(window); alert && alert->IsShown()) return alert;
    return nullptr;
}

// Once the alert is up: records what it shows and does `answer` with it.
void WhenShown(Shown& shown, std::function<void(CVxAlertDlg&)> answer)
{
    // The alert blocks its caller until it is answered, so the answer is queued beforehand and
    // runs inside the alert's own event loop. The record is captured by reference and must live
    // until then.
    wxTheApp->CallAfter([&shown, answer] {
        CVxAlertDlg* alert = OpenAlert();
        // The alert is not up yet, so the same work is queued again for a later turn of the loop.
        if (!alert) return WhenShown(shown, answer);
        shown.title = alert->GetTitle().ToStdWstring();
        const int width = alert->ClientArea()->GetClientSize().x;
        for (int button = 1; button <= 3; ++button) {
            // The three buttons have consecutive ids: button 3 is kButton1Id + 2.
            wxWindow* control = alert->FindWindow(CVxAlertDlg::kButton1Id + button - 1);
            if (!control->IsShown()) continue;
            // Without the mnemonic marks the label compares equal to the plain text.
            shown.texts[button] = wxControl::RemoveMnemonics(control->GetLabel()).ToStdWstring();
            shown.fromRight[button] = width - control->GetPosition().x;
        }
        shown.checkBox = alert->FindWindow(CVxAlertDlg::kCheckBoxId)->IsShown();
        answer(*alert);
    });
}

std::function<void(CVxAlertDlg&)> Press(int button)
{
    // Hands the click straight to the button's event handler, so no pointer or keyboard input is
    // needed.
    return [button](CVxAlertDlg& alert) {
        wxCommandEvent click(wxEVT_BUTTON, CVxAlertDlg::kButton1Id + button - 1);
        alert.FindWindow(click.GetId())->GetEventHandler()->ProcessEvent(click);
    };
}

class Alerts : public GuiTest {
protected:
    void SetUp() override { core.Reset(); }

    // A text the alert reads; destroyed with the test.
    ASText Text(const wchar_t* text) { return m_texts.emplace_back(std::make_unique<CCT2ASText>(text))->Get(); }

    ASInt32 Run(AVAlertParams& params, Shown& shown, std::function<void(CVxAlertDlg&)> answer)
    {
        // Must come before the entry is called, which returns only when the alert has closed.
        WhenShown(shown, std::move(answer));
        return VX_ENTRY(gZevaDoriHFT, AVAlertWithParams_Internal)(&params);
    }

    HostCore& core = HostCore::Started();

private:
    // The alert records hold only the handles, so the text objects are kept here for as long as
    // the fixture lives.
    std::vector<std::unique_ptr<CCT2ASText>> m_texts;
};

TEST_F(Alerts, ButtonSetsGiveTheirButtonsKeepGivenTextsAndStandToTheRight)
{
    // A null given text leaves the button to its default. The pressed button's number is also the
    // result expected from the alert.
    struct Case {
        AVAlertButtonSet set;
        const wchar_t* given[3];
        std::map<int, std::wstring> texts;
        int pressed;
    };
    // The set with all three buttons has to stay first: it records the places the later cases are
    // compared with.
    const Case cases[] = {
        {kAVAlertButtonsYesNoCancel, {}, {{1, L"Yes"}, {2, L"No"}, {3, L"Cancel"}}, 3},
        {kAVAlertButtonsOk, {nullptr, L"dropped", L"dropped"}, {{1, L"OK"}}, 1},
        {kAVAlertButtonsOkCancel, {L"Go"}, {{1, L"Go"}, {2, L"Cancel"}}, 2},
        {kAVAlertButtonsYesNo, {}, {{1, L"Yes"}, {2, L"No"}}, 1},
        {kAVAlertButtonsAsGiven, {nullptr, nullptr, L"Three"}, {{3, L"Three"}}, 3},
    };
    std::map<int, int> placeFromRight;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        AVAlertParams params;
        params.message = Text(L"A question for the user.");
        params.iconType = kAVAlertIconQuestion;
        params.buttonSet = c.set;
        ASText* texts[3] = {&params.button1Text, &params.button2Text, &params.button3Text};
        for (int i = 0; i < 3; ++i)
            if (c.given[i]) *texts[i] = Text(c.given[i]);
        // Only the as-given set relies on this flag here; the other sets decide for themselves
        // which buttons there are.
        params.button3Present = c.set == kAVAlertButtonsAsGiven;
        Shown shown;
        EXPECT_EQ(Run(params, shown, Press(c.pressed)), c.pressed);
        EXPECT_EQ(shown.texts, c.texts);
        if (c.set == kAVAlertButtonsYesNoCancel) {
            for (int place = 1; place <= 3; ++place) placeFromRight[place] = shown.fromRight[place];
            continue;
        }
        // The shown buttons move right: the last one to the third place, the one before to the second.
        int place = 3;
        // Runs from the highest shown button down while the place falls from 3. For OK and Cancel,
        // button 2 is compared with place 3 and button 1 with place 2.
        for (auto it = shown.fromRight.rbegin(); it != shown.fromRight.rend(); ++it, --place)
            EXPECT_EQ(it->second, placeFromRight[place]) << "button " << it->first;
        // The caller gave texts for buttons 2 and 3, yet the one-button set clears them in the
        // caller's record.
        if (c.set == kAVAlertButtonsOk) {
            EXPECT_FALSE(params.button2Present);
            EXPECT_EQ(params.button2Text, nullptr);
            EXPECT_EQ(params.button3Text, nullptr);
        }
        // The record keeps only texts its caller owns.
        if (c.set != kAVAlertButtonsAsGiven) {
            EXPECT_TRUE(params.button1Present);
        }
        // A default text is shown but not left in the record.
        if (!c.given[0]) {
            EXPECT_EQ(params.button1Text, nullptr);
        }
    }
}

TEST_F(Alerts, TheCheckBoxStateComesBackWhicheverWayTheAlertEnds)
{
    AVAlertParams params;
    params.message = Text(L"Remember?");
    params.buttonSet = kAVAlertButtonsOkCancel;
    params.checkBoxPresent = 1;
    params.checkBoxText = Text(L"Do not ask again");
    Shown shown;
    // Ticks the box and then presses Cancel: the new state is written back although the user did
    // not agree.
    EXPECT_EQ(Run(params, shown, [](CVxAlertDlg& alert) {
                  static_cast<wxCheckBox*>(alert.FindWindow(CVxAlertDlg::kCheckBoxId))->SetValue(true);
                  Press(2)(alert);
              }),
              2);
    EXPECT_TRUE(shown.checkBox);
    EXPECT_EQ(params.checkBoxState, 1);

    // Escape leaves the state as it began.
    params.checkBoxState = 1;
    // Escape gives 0, which is no button's number, so it differs from pressing Cancel, which gave
    // 2 above. Starting from 1 shows that the state is not reset either.
    EXPECT_EQ(Run(params, shown, [](CVxAlertDlg& alert) { alert.OnCancel(); }), 0);
    EXPECT_EQ(params.checkBoxState, 1);
}

TEST_F(Alerts, TitlesAndTheShortForms)
{
    AVAlertParams params;
    params.message = Text(L"Note");
    params.buttonSet = kAVAlertButtonsOk;
    // An empty title counts as none, and the default title is shown.
    params.title = Text(L"");
    Shown shown;
    Run(params, shown, Press(1));
    EXPECT_EQ(shown.title, L"Velox Zenit");
    params.title = Text(L"Mine");
    Run(params, shown, Press(1));
    EXPECT_EQ(shown.title, L"Mine");

    // Dismissing the alert counts as a refusal in the short form.
    WhenShown(shown, [](CVxAlertDlg& alert) { alert.OnCancel(); });
    EXPECT_FALSE(VX_ENTRY(gZevaDoriHFT, AVAlertConfirmW_Internal)(Text(L"Sure?")));
    WhenShown(shown, Press(1));
    EXPECT_TRUE(VX_ENTRY(gZevaDoriHFT, AVAlertAskYesNoW_Internal)(Text(L"Yes?")));
    EXPECT_EQ(shown.texts, (std::map<int, std::wstring>{{1, L"Yes"}, {2, L"No"}}));
    // A new record is needed because WhenShown only adds or overwrites map entries: the earlier
    // one would still hold button 2 from the yes/no alert, while this alert has one button.
    Shown note;
    WhenShown(note, Press(1));
    VX_ENTRY(gZevaDoriHFT, AVAlertNote_Internal)("Plain note");
    EXPECT_EQ(note.texts, (std::map<int, std::wstring>{{1, L"OK"}}));
    EXPECT_EQ(note.title, L"Velox Zenit");
}

TEST_F(Alerts, TheOldAlertHidesButtonsWithoutText)
{
    Shown shown;
    WhenShown(shown, Press(3));
    // The empty second text hides that button, and the result stays the button's own number: 3,
    // not 2 for the second one shown.
    EXPECT_EQ(VX_ENTRY(gZevaDoriHFT, AVAlert_Internal)(kAVAlertIconWarning, "Careful", "Go on", "", "Stop", 0), 3);
    EXPECT_EQ(shown.texts, (std::map<int, std::wstring>{{1, L"Go on"}, {3, L"Stop"}}));
    EXPECT_EQ(shown.title, L"Velox Zenit");
}

TEST(AlertButtonPlaces, ShownButtonsKeepToTheRight)
{
    using Places = std::array<int, 3>;
    // The result is indexed by button and holds its place from the left, 0 to 2, or -1 for a
    // hidden one. With buttons 1 and 3 shown, button 1 goes to place 1 and button 3 to place 2.
    EXPECT_EQ(CVxAlertButtons::Places({true, false, false}), (Places{2, -1, -1}));
    EXPECT_EQ(CVxAlertButtons::Places({true, true, false}), (Places{1, 2, -1}));
    EXPECT_EQ(CVxAlertButtons::Places({true, false, true}), (Places{1, -1, 2}));
    EXPECT_EQ(CVxAlertButtons::Places({false, false, true}), (Places{-1, -1, 2}));
    EXPECT_EQ(CVxAlertButtons::Places({true, true, true}), (Places{0, 1, 2}));
}

}  // namespace
