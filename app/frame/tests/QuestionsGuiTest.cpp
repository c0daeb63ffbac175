// Every question the program and its plug-ins ask in the program's windows, shown as its caller
// shows it: each button and the check box have an access key of their own, none shared. (The
// program's own test answers the exit question by those keys.)
#include <wx/app.h>
#include <wx/button.h>
#include <wx/checkbox.h>

#include <chrono>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Converters/CCT2ASText.h"
#include "DocumentTest.h"
#include "ProgramStringIds.h"
#include "Pump.h"
#include "VxTableCells.h"
#include "model/ModuleState.h"
#include "services/CVxInternetAccessWarningDlg.h"
#include "tables/ZevaDoriEntries.h"
#include "ui/Dialog.h"
#include "ui/MessageBox.h"

namespace {

constexpr int kNone = 0;

// A question of the program's alert: its message, the caller's own button texts or a set's, and
// the check box. All are string ids of the program's table.
struct AlertQuestion {
    const char* caller;
    int message;
    AVAlertButtonSet set;
    std::vector<int> texts;
    int checkBox;
};

namespace P = ProgramStringIds;
const AlertQuestion kAlertQuestions[] = {
    {"deleting a signature appearance", P::kDeleteAppearanceQuestion, kAVAlertButtonsAsGiven,
     {P::kDeleteAppearance, P::kKeepAppearance}, kNone},
    {"closing the program", P::kCloseAllQuestion, kAVAlertButtonsAsGiven, {P::kCloseAll, P::kCloseCurrent},
     P::kAlwaysCloseAll},
    {"saving over a file", P::kReplaceExistingFile, kAVAlertButtonsOkCancel, {}, kNone},
    {"saving over an open document", P::kReplaceOpenDocument, kAVAlertButtonsOkCancel, {}, kNone},
    {"deleting a time-stamp server", P::kDeleteServerQuestion, kAVAlertButtonsOkCancel, {}, kNone},
    {"snapping to the grid", P::kSnapToGridQuestion, kAVAlertButtonsOkCancel, {}, kNone},
    {"a missing form target", P::kFormTargetMissing, kAVAlertButtonsOkCancel, {}, kNone},
    {"cancelling a process (plug-ins' yes or no)", P::kCancelProcessQuestion, kAVAlertButtonsYesNo, {}, kNone},
    {"saving the changes", P::kSaveChangesQuestion, kAVAlertButtonsYesNoCancel, {}, kNone},
    {"a message", P::kNoUpdateAvailable, kAVAlertButtonsOk, {}, kNone},
};

// The shown buttons and check boxes of a dialog, in their order.
std::vector<wxControl*> AnswerControls(wxWindow& window)
{
    std::vector<wxControl*> controls;
    for (wxWindow* child : window.GetChildren()) {
        if (!child->IsShown()) continue;
        if (dynamic_cast<wxButton*>(child) || dynamic_cast<wxCheckBox*>(child))
            controls.push_back(static_cast<wxControl*>(child));
        else if (!child->IsTopLevel()) {
            const std::vector<wxControl*> inner = AnswerControls(*child);
            controls.insert(controls.end(), inner.begin(), inner.end());
        }
    }
    return controls;
}

// The key a control answers, in lower case; 0 for none.
wxChar AccessKeyOf(const wxControl& control)
{
    wxString text;
    const int at = wxControl::FindAccelIndex(control.GetLabel(), &text);
    return at == wxNOT_FOUND ? 0 : static_cast<wxChar>(wxTolower(text[static_cast<size_t>(at)]));
}

// The question being asked: the newest modal dialog on screen.
vx::fw::Dialog* ShownQuestion()
{
    vx::fw::Dialog* newest = nullptr;
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* dialog = dynamic_cast<vx::fw::Dialog*>(window); dialog && dialog->IsModal() && dialog->IsShownOnScreen())
            newest = dialog;
    return newest;
}

class QuestionsTest : public DocumentTest {
protected:
    // What the shown question's controls had as keys; the faults found.
    struct Seen {
        std::vector<std::string> faults;
        bool answered = false;
    };

    // Once the question shows: notes the controls without a key of their own, then ends it.
    static void CheckKeys(const std::shared_ptr<Seen>& seen)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(vxtest::kPumpBoundMs);
        Soon([] { return ShownQuestion() != nullptr; }, deadline, [seen] {
            vx::fw::Dialog& question = *ShownQuestion();
            std::set<wxChar> keys;
            for (wxControl* control : AnswerControls(question)) {
                const wxChar key = AccessKeyOf(*control);
                const std::string label = control->GetLabel().utf8_string();
                if (!key) seen->faults.push_back("\"" + label + "\" has no access key");
                else if (!keys.insert(key).second) seen->faults.push_back("\"" + label + "\" shares its key");
            }
            seen->answered = true;
            question.EndDialog(vx::fw::Dialog::IdCancel);
        });
    }

    // Runs `act` once `ready` holds, checked at every turn of the event loop; past the deadline it
    // ends the question shown instead.
    static void Soon(std::function<bool()> ready, std::chrono::steady_clock::time_point deadline,
                     std::function<void()> act)
    {
        wxTheApp->CallAfter([=] {
            if (ready()) return act();
            if (std::chrono::steady_clock::now() < deadline) return Soon(ready, deadline, act);
            if (vx::fw::Dialog* question = ShownQuestion()) question->EndDialog(vx::fw::Dialog::IdCancel);
        });
    }

    static std::wstring String(int id) { return vx::fw::ModuleState::String(id); }
};

TEST_F(QuestionsTest, EveryAlertQuestionsButtonsAndCheckBoxAnswerKeysOfTheirOwn)
{
    for (const AlertQuestion& question : kAlertQuestions) {
        SCOPED_TRACE(question.caller);
        std::vector<std::unique_ptr<CCT2ASText>> texts;
        const auto text = [&texts](const std::wstring& value) {
            return texts.emplace_back(std::make_unique<CCT2ASText>(value.c_str()))->Get();
        };
        AVAlertParams params;
        params.iconType = kAVAlertIconQuestion;
        params.message = text(String(question.message));
        params.buttonSet = question.set;
        ASBool* present[] = {&params.button1Present, &params.button2Present, &params.button3Present};
        ASText* given[] = {&params.button1Text, &params.button2Text, &params.button3Text};
        for (size_t i = 0; i < question.texts.size(); ++i) {
            *present[i] = 1;
            *given[i] = text(String(question.texts[i]));
        }
        if (question.checkBox) {
            params.checkBoxPresent = 1;
            params.checkBoxText = text(String(question.checkBox));
        }
        const auto seen = std::make_shared<Seen>();
        CheckKeys(seen);
        VX_ENTRY(gZevaDoriHFT, AVAlertWithParams_Internal)(&params);
        EXPECT_TRUE(seen->answered) << "the question did not show";
        EXPECT_EQ(seen->faults, std::vector<std::string>{});
    }
}

// The Internet Access question, for a site and for a file.
TEST_F(QuestionsTest, TheInternetAccessQuestionsButtonsAnswerKeysOfTheirOwn)
{
    for (const char* address : {"https://www.example.com/a/page", "https://www.example.com/a/file.pdf"}) {
        SCOPED_TRACE(address);
        CVxInternetAccessWarningDlg question(address, nullptr);
        const auto seen = std::make_shared<Seen>();
        CheckKeys(seen);
        question.DoModal();
        EXPECT_TRUE(seen->answered) << "the question did not show";
        EXPECT_EQ(seen->faults, std::vector<std::string>{});
    }
}

// The framework's questions (a custom value's, a document's save) are made of the toolkit's own
// buttons.
TEST_F(QuestionsTest, TheFrameworksQuestionsButtonsAnswerKeysOfTheirOwn)
{
    const auto seen = std::make_shared<Seen>();
    CheckKeys(seen);
    vx::fw::MessageBox::Show(&Frame(), String(P::kCustomFieldIncomplete), L"",
                             vx::fw::MessageBox::YesNoCancel | vx::fw::MessageBox::IconQuestion);
    EXPECT_TRUE(seen->answered) << "the question did not show";
    EXPECT_EQ(seen->faults, std::vector<std::string>{});
}

}  // namespace
