// The user guide: topic numbers, the book of the language where it is installed, a topic shown
// in the help window, and the note when the guide is missing.
#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/html/helpfrm.h>
#include <wx/html/helpwnd.h>

#include <cstdlib>
#include <filesystem>

#include "host/CVxAVHelp.h"
#include "GuiTest.h"
#include "HostCore.h"
#include "html/view/ModuleFolder.h"
#include "ReplacedEntries.h"
#include "ScratchHome.h"
#include "TestPaths.h"
#include "Converters/CASText2CT.h"
#include "VxTableCells.h"
#include "tables/ZevaDoriEntries.h"

namespace fs = std::filesystem;

namespace {

// Global because the replaced table entry is a plain function pointer, which can't carry a fixture
// with it.
std::vector<std::wstring> gNotes;

void RecordNote(ASText message)
{
    gNotes.push_back(CASText2CT(message).Get());
}

// Looks through the application's top-level windows for a help frame that is shown. A hidden one
// is passed over, and null means that no help is on screen.
wxHtmlHelpWindow* HelpWindow()
{
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* frame = dynamic_cast<wxHtmlHelpFrame*>(window); frame && frame->IsShown())
            return frame->GetHelpWindow();
    return nullptr;
}

class Help : public GuiTest {
protected:
    void SetUp() override
    {
        core.Reset();
        vx::html::ModuleFolder::Set(std::getenv("VX_BIN_DIR"));
        // Notes go to RecordNote, so a test can read their text and no message box waits for an
        // answer.
        m_replaced.Replace({{gZevaDoriHFT, kZevaDoriSlotCount, AVAlertNoteW_Internal_Slot, reinterpret_cast<HFTEntry>(&RecordNote)}});
        // The notes are global and would otherwise carry over from the test before.
        gNotes.clear();
    }
    void TearDown() override { CVxAVHelp::Shutdown(); }

    // Copies the help resources to where the host looks for them. A test that doesn't call this
    // runs with the guide missing.
    fs::path InstallBook()
    {
        const fs::path folder = scratch.CommonData() / "Velox/Zenit/9.0/Lang";
        fs::create_directories(folder);
        fs::copy(vxtest::SourcePath("resources/help"), folder, fs::copy_options::recursive);
        return folder / "EN" / CVxAVHelp::kBookName;
    }

    ScratchHome scratch;
    HostCore& core = HostCore::Started();

private:
    ReplacedEntries m_replaced;
};

TEST_F(Help, TopicsAreTheirLeadingNumber)
{
    // Leading zeros and a leading blank are accepted, reading stops at the first character that
    // isn't a digit, and text without a leading number gives 0.
    for (auto [topic, context] : {std::pair{"00000005", 5}, {"12abc", 12}, {"abc", 0}, {"", 0}, {" 7", 7}})
        EXPECT_EQ(CVxAVHelp::ContextOf(topic), context) << topic;
}

TEST_F(Help, ATopicOpensInTheBookOfTheLanguage)
{
    const fs::path book = InstallBook();
    EXPECT_EQ(CVxAVHelp::BookOf(L"EN"), book);
    // The language has no book in the installed folder, so the answer is an empty path and not the
    // English book.
    EXPECT_TRUE(CVxAVHelp::BookOf(L"DE").empty());

    EXPECT_TRUE(VX_ENTRY(gZevaDoriHFT, AVAppOpenHelpTopic_Internal)("00000005"));
    wxHtmlHelpWindow* window = HelpWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->GetHtmlWindow()->GetOpenedPage().EndsWith("opening.html"));
    // Text without a number is topic 0, which opens the index page and still counts as success.
    // The page changes in the window found above.
    EXPECT_TRUE(VX_ENTRY(gZevaDoriHFT, AVAppOpenHelpTopic_Internal)("not a number"));
    EXPECT_TRUE(window->GetHtmlWindow()->GetOpenedPage().EndsWith("index.html"));
    EXPECT_TRUE(gNotes.empty());
}

TEST_F(Help, AMissingGuideIsToldAndAnswersFalse)
{
    // InstallBook has not been called yet, so there is no book to open.
    EXPECT_FALSE(VX_ENTRY(gZevaDoriHFT, AVAppOpenHelpTopic_Internal)("5"));
    ASSERT_EQ(gNotes.size(), 1u);
    EXPECT_NE(gNotes[0].find(L"user guide"), std::wstring::npos);
    InstallBook();
    // The book is there now but has no topic 999, which also answers false and adds a second note.
    EXPECT_FALSE(VX_ENTRY(gZevaDoriHFT, AVAppOpenHelpTopic_Internal)("999"));
    EXPECT_EQ(gNotes.size(), 2u);
}

}  // namespace
