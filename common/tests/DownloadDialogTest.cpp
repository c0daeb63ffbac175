// The download dialog against a loopback server: the file lands beside the names already taken,
// and Cancel in the middle of a transfer leaves no partial file.
#include <filesystem>

#include <wx/button.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include "GUI/CQzDownloadFileCtrl.h"
#include "GuiTest.h"
#include "LoopbackHttpServer.h"
#include "RecordingGuiHost.h"
#include "ScratchFolder.h"
#include "model/ModuleState.h"
#include "model/ResourceRegistry.h"

namespace {

// Makes the registered "CommonGuiTest" module current for the length of a test and resets it to
// null afterwards, so no test inherits it from the one before.
class DownloadDialogTest : public GuiTest {
protected:
    void SetUp() override { vx::fw::ModuleState::SetCurrent(vx::fw::ResourceRegistry::Find(L"CommonGuiTest")); }
    void TearDown() override { vx::fw::ModuleState::SetCurrent(nullptr); }
    // Counts the direct entries of the folder; the braces make the end iterator.
    size_t FileCount() const { return std::distance(std::filesystem::directory_iterator(m_folder.Path()), {}); }

    RecordingGuiHost m_host;
    LoopbackHttpServer m_server;
    ScratchFolder m_folder;
};

}  // namespace

TEST_F(DownloadDialogTest, TheFileLandsUnderTheFirstFreeName)
{
    // With the plain name and number 1 both taken, the first free name carries number 2.
    m_folder.Write("setup.exe", "a");
    m_folder.Write("setup(1).exe", "b");
    auto* dialog = new CQzDownloadFileCtrl(nullptr);
    dialog->url = m_server.Url("/bytes/2500000/setup.exe");
    dialog->folder = m_folder.Wide();
    EXPECT_EQ(dialog->Download(), CQzFileDownload::kOk);
    EXPECT_EQ(dialog->GetTargetPath(), m_folder.Wide("setup(2).exe"));
    EXPECT_EQ(dialog->GetDisplayName(), "setup.exe");
    EXPECT_EQ(m_folder.Read("setup(2).exe").size(), 2500000u);
    EXPECT_EQ(m_folder.Read("setup.exe"), "a");
    // A wx dialog is not deleted inside Destroy but later from the event loop, hence the pump.
    dialog->Destroy();
    Pump();
}

TEST_F(DownloadDialogTest, CancelInTheMiddleAbortsAndLeavesNoPartialFile)
{
    auto* dialog = new CQzDownloadFileCtrl(nullptr);
    dialog->url = m_server.Url("/stall/5000000/big.pdf");
    dialog->folder = m_folder.Wide();
    // Once the first bytes show, a click on Cancel, as the user would.
    wxTimer watcher;
    // The timer ticks every 20 ms, so this flag keeps later ticks from clicking again.
    bool clicked = false;
    watcher.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        // The expected total is cut, not rounded: 5000000 / 1048576 is about 4.77 and shows as "4
        // MB".
        if (clicked || !dialog->IsShown() || dialog->GetProgressText().Find("MB of 4 MB") == wxNOT_FOUND) return;
        clicked = true;
        auto* cancel = dynamic_cast<wxButton*>(dialog->FindWindow(CQzDownloadFileCtrl::kCancelId));
        wxUIActionSimulator input;
        // Five pixels inside the corner, so that the click lands on the button and not on its
        // edge.
        input.MouseMove(cancel->GetScreenRect().GetPosition() + wxPoint(5, 5));
        input.MouseClick();
    });
    watcher.Start(20);
    // Download must handle events while it runs, since the watcher can fire only from an event
    // loop.
    EXPECT_EQ(dialog->Download(), CQzFileDownload::kAborted);
    watcher.Stop();
    // Proves that the abort came from the click and not from a transfer that ended by itself.
    EXPECT_TRUE(clicked);
    EXPECT_TRUE(dialog->GetTargetPath().empty());
    EXPECT_EQ(FileCount(), 0u);
    dialog->Destroy();
    Pump();
}
