// The plug-in library loaded into the program's main window over the real core, as the host
// loads it: its Cloud tab with its pictures, the account button on the tab row and the pages it
// adds to File > Save As and File > Share, reached with the mouse as a user reaches them.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "BackstageListBox.h"
#include "CVxAVBackStagePageHost.h"
#include "CVxAVBackStagePages.h"
#include "CVxAVRibbonTabButton.h"
#include "CVxBSSaveAsVeloxCloudChild.h"
#include "CVxBSShareVeloxCloudChild.h"
#include "CVxUnregisteredDlg.h"
#include "Cos/CQzCosObj.h"
#include "DocumentTest.h"
#include "RibbonBarWindow.h"
#include "PlugInLibrary.h"
#include "RibbonCategory.h"
#include "ScratchRegistry.h"
#include "TestPaths.h"

namespace {

constexpr int kSaveAsPage = 328, kSharePage = 57672;

PluginRecord gPlugIn;
ScratchRegistry* gRegistry = nullptr;

}  // namespace

class CloudMainWindow : public DocumentTest {
protected:
    static void SetUpTestSuite()
    {
        DocumentTest::SetUpTestSuite();
        if (gRegistry) return;
        // No stored account of the user running the tests.
        gRegistry = new ScratchRegistry;
        if (!CVxAVBackStagePages::Email()) CVxAVBackStagePages::Create(Frame());
        ASSERT_TRUE(StartPlugInLibrary(vxtest::BuildPath(VPVELOXCLOUD_PATH).c_str(), gPlugIn)) << dlerror();
    }

    static CVxAVRibbonBar& Ribbon() { return Frame().GetRibbon(); }
    static vx::ribbon::RibbonElement* CloudButton(const char* panel, const char* element)
    {
        CVxAVElementResource* record =
            Ribbon().FindElement(QzAtom("AVRibbon:Cloud:Category"), QzAtom(panel), QzAtom(element));
        return record ? record->element : nullptr;
    }
    static CVxAVRibbonTabButton* AccountButton()
    {
        for (const auto& element : Ribbon().GetTabElements())
            if (auto* tab = dynamic_cast<CVxAVRibbonTabButton*>(element.get())) return tab;
        return nullptr;
    }
    static void ClickOn(const vx::ribbon::RibbonRect& rect)
    {
        ClickAt(Frame().GetRibbonWindow(), {rect.Centre().x, rect.Centre().y});
    }
    static bool IsShown(wxWindow* window) { return window && window->IsShownOnScreen(); }
    // The row of the page among the button's pages, -1 when it is not there.
    static int RowOf(const char* button, const wxWindow* window)
    {
        const CVxAVElementResource* record = Ribbon().FindBackstageByAtom(QzAtom(button));
        for (size_t row = 0; record && row < record->pages.size(); ++row)
            if (reinterpret_cast<wxWindow*>(record->pages[row]->window) == window) return static_cast<int>(row);
        return -1;
    }
    // The button's page that holds a control with the id (the plug-in's classes live in its library).
    static wxWindow* PageWith(const char* button, int controlId)
    {
        const CVxAVElementResource* record = Ribbon().FindBackstageByAtom(QzAtom(button));
        for (size_t row = 0; record && row < record->pages.size(); ++row)
            if (auto* page = reinterpret_cast<wxWindow*>(record->pages[row]->window); page && page->FindWindow(controlId))
                return page;
        return nullptr;
    }
};

TEST_F(CloudMainWindow, CloudTabShowsItsPanelsAndPicturedButtons)
{
    ASSERT_TRUE(Ribbon().ActivateCategory(QzAtom("AVRibbon:Cloud:Category")));
    Frame().GetRibbonWindow()->RecalcLayout();
    Pump();
    const struct {
        const char* panel;
        const char* element;
    } kButtons[] = {{"AVRibbon:Panel:VeloxCloud:Workflow", "AVRibbon:VeloxCloud:RequestSignature:Btn"},
                    {"AVRibbon:Panel:VeloxCloud:Workflow", "AVRibbon:VeloxCloud:Share:Btn"},
                    {"AVRibbon:Panel:VeloxCloud:Workflow", "AVRibbon:VeloxCloud:Collaborate:Btn"},
                    {"AVRibbon:Panel:VeloxCloud:Account", "AVRibbon:VeloxCloud:Documents:Btn"},
                    {"AVRibbon:Panel:VeloxCloud:Account", "AVRibbon:VeloxCloud:ManageAccount:Btn"},
                    {"AVRibbon:Panel:VeloxCloud:Account", "AVRibbon:VeloxCloud:UpgradeAccount:Btn"},
                    {"AVRibbon:Panel:VeloxCloud:Help", "AVRibbon:VeloxCloud:LearnMore:Btn"},
                    {"AVRibbon:Panel:VeloxCloud:Help", "AVRibbon:VeloxCloud:FAQ:Btn"}};
    vx::ribbon::RibbonCategory* cloud = Ribbon().FindCategory(QzAtom("AVRibbon:Cloud:Category"))->category;
    std::vector<int> pictures;
    for (const auto& [panel, element] : kButtons) {
        vx::ribbon::RibbonElement* button = CloudButton(panel, element);
        ASSERT_NE(button, nullptr) << element;
        EXPECT_FALSE(button->GetRect().IsEmpty()) << element << " is laid out on the tab";
        pictures.push_back(button->GetImageIndex(true));
        ASSERT_NE(cloud->GetImageList(true).Get(pictures.back()), nullptr) << element;
    }
    std::sort(pictures.begin(), pictures.end());
    EXPECT_EQ(std::unique(pictures.begin(), pictures.end()), pictures.end()) << "a picture of its own for each";
    EXPECT_FALSE(CloudButton(kButtons[1].panel, kButtons[1].element)->IsEnabled()) << "no document open";
    EXPECT_TRUE(CloudButton(kButtons[6].panel, kButtons[6].element)->IsEnabled()) << "learn more always";
}

TEST_F(CloudMainWindow, AccountButtonOnTheTabRowOpensThePopupOfNobodySignedIn)
{
    CVxAVRibbonTabButton* account = AccountButton();
    ASSERT_NE(account, nullptr);
    EXPECT_EQ(account->GetText(), L"Velox Cloud");
    ASSERT_NE(account->GetIcon(), nullptr);
    EXPECT_EQ(account->GetIcon()->width, CVxAVRibbonTabButton::kIconSize);
    Frame().GetRibbonWindow()->RecalcLayout();
    Pump();
    ClickOn(account->GetRect());
    wxWindow* popup = nullptr;
    ASSERT_TRUE(PumpUntil([&] {
        for (wxWindow* window : wxTopLevelWindows)
            if (IsShown(window) && window->FindWindow(CVxUnregisteredDlg::kLogInId)) popup = window;
        return popup != nullptr;
    })) << "the popup with its log-in link";
    EXPECT_NE(popup->FindWindow(CVxUnregisteredDlg::kSignUpId), nullptr);
    popup->Hide();
}

TEST_F(CloudMainWindow, SaveAsAndShareHostTheCloudPagesWhoseButtonsCloseTheView)
{
    wxWindow* saveAs = PageWith("AVRibbon:Main:SaveAs:Btn", CVxBSSaveAsVeloxCloudChild::kSaveId);
    wxWindow* share = PageWith("AVRibbon:Main:Share:Btn", CVxBSShareVeloxCloudChild::kShareId);
    ASSERT_TRUE(saveAs && share);
    for (const auto& [command, button, page] : {std::tuple{kSaveAsPage, "AVRibbon:Main:SaveAs:Btn", saveAs},
                                                std::tuple{kSharePage, "AVRibbon:Main:Share:Btn", share}}) {
        Frame().ExecuteCommand({command, vx::fw::CommandOrigin::Mouse});
        ASSERT_TRUE(Frame().GetBackstage().IsOpen());
        wxWindow* const shown = page;
        const int row = RowOf(button, page);
        ASSERT_GE(row, 0);
        EXPECT_FALSE(Ribbon().FindBackstageByAtom(QzAtom(button))->pages[row]->image.IsEmpty()) << "its picture";
        CVxAVBackStagePageHost* host = nullptr;
        ASSERT_TRUE(PumpUntil([&] { return (host = FindShown<CVxAVBackStagePageHost>(Frame())) != nullptr; }));
        host->GetNavigation()->ChooseRow(row);
        EXPECT_TRUE(PumpUntil([&] { return IsShown(shown); })) << button;
    }
    // With no document open the button closes the view and starts nothing.
    wxWindow* shareButton = share->FindWindow(CVxBSShareVeloxCloudChild::kShareId);
    wxCommandEvent click(wxEVT_BUTTON, shareButton->GetId());
    click.SetEventObject(shareButton);
    shareButton->ProcessWindowEvent(click);
    EXPECT_TRUE(PumpUntil([] { return !Frame().GetBackstage().IsOpen(); }));
}
