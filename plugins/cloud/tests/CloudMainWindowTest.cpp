// The plug-in library loaded into the program's main window over the real core, as the host
// loads it: its Cloud tab with its pictures, the account button on the tab row and the pages it
// adds to File > Save As and File > Share, reached with the mouse as a user reaches them; and a
// save to the cloud from the Save As page, through the log-in and upload dialogs, to what the
// fake cloud service receives.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/hyperlink.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <tuple>

#include "backstage/view/BackstageListBox.h"
#include "frame/CVxAVBackstagePageHost.h"
#include "frame/CVxAVBackstagePages.h"
#include "frame/CVxAVRibbonTabButton.h"
#include "cloud/CVxBSSaveAsVeloxCloudChild.h"
#include "cloud/CVxBSShareVeloxCloudChild.h"
#include "cloud/CLoginDlg.h"
#include "cloud/CSignupDlg.h"
#include "cloud/CToXSuccessDlg.h"
#include "cloud/CToXUploadDlg.h"
#include "cloud/CVxUnregisteredDlg.h"
#include "cloud/Common/CloudSettings.h"
#include "ContrastCheck.h"
#include "Cos/CQzCosObj.h"
#include "DocumentTest.h"
#include "FakeCloudService.h"
#include "ModalSteps.h"
#include "ribbon/view/RibbonBarWindow.h"
#include "PlugInLibrary.h"
#include "ribbon/model/RibbonCategory.h"
#include "ScratchFolder.h"
#include "ScratchRegistry.h"
#include "TestPaths.h"
#include "TypeTitleOnInfoPage.h"
#include "VxTableCells.h"
#include "WindowFit.h"
#include "tables/PDModelTable.h"
#include "ProgramCommandIds.h"

namespace {

PluginRecord gPlugIn;
ScratchRegistry* gRegistry = nullptr;

// The shown dialog with controls of both ids and none of the third; null while there is none.
// The plug-in's dialog classes live in its library, so they are told apart by their controls.
wxDialog* ShownDialogWith(int id, int alsoId, int notId = wxID_NONE)
{
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* dialog = dynamic_cast<wxDialog*>(window);
            dialog && dialog->IsShown() && dialog->FindWindow(id) && dialog->FindWindow(alsoId) && !dialog->FindWindow(notId))
            return dialog;
    return nullptr;
}

// Queued as a click would be.
void Click(wxWindow& control)
{
    wxCommandEvent click(wxEVT_BUTTON, control.GetId());
    click.SetEventObject(&control);
    wxPostEvent(&control, click);
}

void ClickLink(wxWindow& link)
{
    wxHyperlinkEvent click(&link, link.GetId(), wxString());
    wxPostEvent(&link, click);
}

void Type(wxWindow& dialog, int id, const wchar_t* text) { static_cast<wxTextCtrl*>(dialog.FindWindow(id))->ChangeValue(text); }

// The file part of a multipart upload; empty when there is none.
std::string UploadedFile(const std::string& body)
{
    const std::string head = "Content-Type: application/pdf\r\n\r\n";
    const size_t start = body.find(head);
    const size_t end = body.rfind("\r\n--");
    if (start == std::string::npos || end == std::string::npos || end < start + head.size()) return {};
    return body.substr(start + head.size(), end - start - head.size());
}

// The one-line texts in the window that are shown smaller than their label measures in their own
// font. Best sizes miss this: a sizer may have asked for them before GTK applied the font.
std::vector<std::string> CutTexts(wxWindow& window)
{
    std::vector<std::string> cut;
    for (wxWindow* child : window.GetChildren()) {
        if (auto* text = dynamic_cast<wxStaticText*>(child); text && !text->GetLabel().Contains('\n')) {
            const wxSize needed = text->GetTextExtent(text->GetLabel());
            if (needed.x > text->GetSize().x || needed.y > text->GetSize().y)
                cut.push_back(text->GetLabel().ToStdString(wxConvUTF8) + " needs " + std::to_string(needed.x) + "x" +
                              std::to_string(needed.y));
        }
        const std::vector<std::string> inner = CutTexts(*child);
        cut.insert(cut.end(), inner.begin(), inner.end());
    }
    return cut;
}

}  // namespace

class CloudMainWindow : public DocumentTest {
protected:
    static void SetUpTestSuite()
    {
        DocumentTest::SetUpTestSuite();
        if (gRegistry) return;
        // No stored account of the user running the tests.
        gRegistry = new ScratchRegistry;
        // The plug-in's client talks to the fake service, read from its settings when it starts.
        CQzRegKey settings;
        ASSERT_TRUE(OpenCloudRegistryKey(settings, true));
        const std::string domain = SharedFakeCloudService().ApiUrl();
        settings.SetString(L"Domain", std::wstring(domain.begin(), domain.end()).c_str());
        if (!CVxAVBackstagePages::Email()) {
            CVxAVBackstagePages::Create(Frame());
            // The windows come in the main loop's next idle step.
            ASSERT_TRUE(PumpUntil([] { return CVxAVBackstagePages::Email() != nullptr; }));
        }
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
        const CVxAVElementResource* record = Ribbon().FindBackstageElement(QzAtom(button));
        for (size_t row = 0; record && row < record->pages.size(); ++row)
            if (reinterpret_cast<wxWindow*>(record->pages[row]->window) == window) return static_cast<int>(row);
        return -1;
    }
    // The plug-in's page among the button's pages (its classes live in its library); it makes its
    // controls when it first shows.
    static wxWindow* CloudPage(const char* button)
    {
        const CVxAVElementResource* record = Ribbon().FindBackstageElement(QzAtom(button));
        for (size_t row = 0; record && row < record->pages.size(); ++row)
            if (record->pages[row]->title == L"Velox Cloud") return reinterpret_cast<wxWindow*>(record->pages[row]->window);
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
    // The main window activated again, as a desktop does on a click on it, takes the popup away.
    ASSERT_TRUE(PumpUntil([&] { return static_cast<wxTopLevelWindow*>(popup)->IsActive(); }));
    Frame().Raise();
    EXPECT_TRUE(PumpUntil([&] { return !popup->IsShown(); }));
    popup->Hide();
}

TEST_F(CloudMainWindow, SaveAsAndShareHostTheCloudPagesWhoseButtonsCloseTheView)
{
    wxWindow* saveAs = CloudPage("AVRibbon:Main:SaveAs:Btn");
    wxWindow* share = CloudPage("AVRibbon:Main:Share:Btn");
    ASSERT_TRUE(saveAs && share);
    // No test before this one opens the backstage view. The pages are there with a document to save
    // or share.
    EXPECT_TRUE(saveAs->GetChildren().empty() && share->GetChildren().empty()) << "controls made before the page shows";
    CVxAVDoc* doc = Open(TextPdf("pages.pdf", {"Pages"}));
    ASSERT_NE(doc, nullptr);
    for (const auto& [command, button, page, control] :
         {std::tuple{ProgramCommandIds::kSaveAsBackstage, "AVRibbon:Main:SaveAs:Btn", saveAs, int(CVxBSSaveAsVeloxCloudChild::kSaveId)},
          std::tuple{ProgramCommandIds::kShareBackstage, "AVRibbon:Main:Share:Btn", share, int(CVxBSShareVeloxCloudChild::kShareId)}}) {
        Frame().ExecuteCommand({command, vx::fw::CommandOrigin::Mouse});
        ASSERT_TRUE(Frame().GetBackstage().IsOpen());
        wxWindow* const shown = page;
        const int row = RowOf(button, page);
        ASSERT_GE(row, 0);
        EXPECT_FALSE(Ribbon().FindBackstageElement(QzAtom(button))->pages[row]->image.IsEmpty()) << "its picture";
        CVxAVBackstagePageHost* host = nullptr;
        ASSERT_TRUE(PumpUntil([&] { return (host = FindShown<CVxAVBackstagePageHost>(Frame())) != nullptr; }));
        host->GetNavigation()->ChooseRow(row);
        EXPECT_TRUE(PumpUntil([&] { return IsShown(shown); })) << button;
        EXPECT_TRUE(IsShown(shown->FindWindow(control))) << button;
        EXPECT_EQ(vxtest::FitFaults(*shown), std::vector<std::string>{}) << button;
        // GTK applies the heading's font at its next layout pass, which lays the page out again.
        PumpUntil([&] { return CutTexts(*shown).empty(); });
        EXPECT_EQ(CutTexts(*shown), std::vector<std::string>{}) << button;
        // Under the theme the ctest entry gives, a light one or a dark one.
        EXPECT_EQ(vxtest::ContrastFaults(*shown), std::vector<std::string>{}) << button;
    }
    // With no document open the button closes the view and starts nothing.
    Close(*doc);
    wxWindow* shareButton = share->FindWindow(CVxBSShareVeloxCloudChild::kShareId);
    wxCommandEvent click(wxEVT_BUTTON, shareButton->GetId());
    click.SetEventObject(shareButton);
    shareButton->ProcessWindowEvent(click);
    EXPECT_TRUE(PumpUntil([] { return !Frame().GetBackstage().IsOpen(); }));
}

// Signs in on the way: the sign-up dialog's link to the log-in dialog, then the upload dialog's
// Upload button and the success dialog's OK, each clicked. Last in the file: it leaves an account
// signed in.
TEST_F(CloudMainWindow, SaveToCloudOnTheSaveAsPageLogsInAndUploadsTheEditedDocument)
{
    FakeCloudService& fake = SharedFakeCloudService();
    // Where the plug-in puts the copy of the edited document that it uploads.
    ScratchFolder temporary("vx-cloud-temporary");
    temporary.SetVariable("TMPDIR", temporary.Path().string());
    CVxAVDoc* doc = Open(TextPdf("Quarterly report.pdf", {"First page"}));
    ASSERT_NE(doc, nullptr);
    TypeTitleOnInfoPage(Frame(), L"Edited before the upload");
    wxWindow* page = CloudPage("AVRibbon:Main:SaveAs:Btn");
    ASSERT_NE(page, nullptr);
    Frame().ExecuteCommand({ProgramCommandIds::kSaveAsBackstage, vx::fw::CommandOrigin::Mouse});
    CVxAVBackstagePageHost* host = nullptr;
    ASSERT_TRUE(PumpUntil([&] { return (host = FindShown<CVxAVBackstagePageHost>(Frame())) != nullptr; }));
    host->GetNavigation()->ChooseRow(RowOf("AVRibbon:Main:SaveAs:Btn", page));
    ASSERT_TRUE(PumpUntil([&] { return IsShown(page); }));
    fake.Requests();

    ModalSteps steps({[] {
                          wxDialog* signUp = ShownDialogWith(CSignupDlg::kNameId, CSignupDlg::kLogInLinkId);
                          if (signUp) ClickLink(*signUp->FindWindow(CSignupDlg::kLogInLinkId));
                          return signUp != nullptr;
                      },
                      [] {
                          wxDialog* logIn = ShownDialogWith(CLoginDlg::kEmailId, CLoginDlg::kPasswordId);
                          if (!logIn) return false;
                          Type(*logIn, CLoginDlg::kEmailId, L"ada@mail.com");
                          Type(*logIn, CLoginDlg::kPasswordId, L"secret");
                          Click(*logIn->FindWindow(wxID_OK));
                          return true;
                      },
                      [] {
                          wxDialog* upload = ShownDialogWith(CToXUploadDlg::kNumberId, CToXUploadDlg::kUploadId);
                          wxWindow* button = upload ? upload->FindWindow(CToXUploadDlg::kUploadId) : nullptr;
                          if (!button || !button->IsEnabled()) return false;
                          Click(*button);
                          return true;
                      },
                      [] {
                          wxDialog* success =
                              ShownDialogWith(CToXSuccessDlg::kBodyId, CToXSuccessDlg::kContinueId, CToXUploadDlg::kNumberId);
                          if (success) Click(*success->FindWindow(CToXSuccessDlg::kContinueId));
                          return success != nullptr;
                      }});
    wxWindow* save = page->FindWindow(CVxBSSaveAsVeloxCloudChild::kSaveId);
    wxCommandEvent click(wxEVT_BUTTON, save->GetId());
    click.SetEventObject(save);
    save->ProcessWindowEvent(click);
    EXPECT_TRUE(steps.Done());
    EXPECT_FALSE(Frame().GetBackstage().IsOpen());
    // The private folder the copy went to may stay; the copy may not.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(temporary.Path()))
        EXPECT_FALSE(entry.is_regular_file()) << entry.path() << ": the copy with the user's changes is left behind";

    std::string uploaded;
    for (const ReceivedRequest& request : fake.Requests())
        if (request.listener == "storage") uploaded = UploadedFile(request.body);
    ASSERT_FALSE(uploaded.empty()) << "the storage received the document";
    const std::string copy = PathOf("uploaded.pdf");
    std::ofstream(copy, std::ios::binary) << uploaded;
    CVxAVDoc* received = Open(copy);
    ASSERT_NE(received, nullptr) << "the upload is a whole document";
    char title[64] = {};
    const ASInt32 length = VX_ENTRY(gPDModelHFT, PDModel_DocGetInfoText)(received->GetPDDoc(), "Title", title, sizeof title);
    EXPECT_EQ(std::string(title, static_cast<size_t>(std::max(0, length))), "Edited before the upload");
    Close(*received);
}
