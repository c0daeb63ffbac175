// Every dialog of the program, every page of Preferences and Document Properties, the File
// button's pages, the learning centre and a message with a long address, shown under the
// desktop's font on the smallest screens the program is made for (its ctest entries start 800x600
// and 1024x600 displays under a window manager that keeps windows within its work area): no
// control is given less room than its best size, none lies outside its window, the windows lie
// in the work area with their buttons in view, also once made smaller by hand, and the toolkit
// warns of nothing while they are laid out. Every text they show, and those the bars draw, stand
// out from what they are drawn on: one ctest entry runs under a dark theme, the other a light one.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <wx/arrstr.h>
#include <wx/button.h>
#include <wx/dcclient.h>
#include <wx/display.h>
#include <wx/stattext.h>
#include <wx/treectrl.h>
#include <wx/uiaction.h>

#include "backstage/view/BackstageButtonColumn.h"
#include "frame/CVxAVBackStageInfo.h"
#include "frame/CVxAVBackStageInfoChild.h"
#include "frame/CVxAVBackstagePages.h"
#include "frame/CVxAVRibbonBar.h"
#include "frame/CVxVisualManagerVelox2013.h"
#include "ribbon/model/RibbonMainButton.h"
#include "ribbon/view/RibbonBarWindow.h"
#include "document/CVxAVPasswordDlg.h"
#include "frame/CVxAboutDlg.h"
#include "frame/CVxLearningCenterDlg.h"
#include "host/CVxAlertDlg.h"
#include "prefs/CVxDefaultViewerDlg.h"
#include "frame/CVxDocInfoDlg.h"
#include "properties/CVxDocPropCustomValueDlg.h"
#include "properties/CVxDocPropDlg.h"
#include "properties/CVxDocPropUtils.h"
#include "services/CVxInternetAccessWarningDlg.h"
#include "prefs/CVxPrefDlg.h"
#include "frame/CVxRTFViewDlg.h"
#include "DocumentTest.h"
#include "CommonStringIds.h"
#include "GUI/CQzTabCtrl.h"
#include "html/view/ModuleFolder.h"
#include "model/ModuleState.h"
#include "model/StringFormat.h"
#include "ProgramCommandIds.h"
#include "ProgramStringIds.h"
#include "Utilities/QzModuleStrings.h"
#include "host/HostApplication.h"
#include "prefs/PrefPageTable.h"
#include "prefs/PrefPage.h"
#include "ScratchRegistry.h"
#include "ToolkitWarnings.h"
#include "VxTableCells.h"
#include "Utilities/CQzArray.h"
#include "WindowFit.h"
#include "ContrastCheck.h"
#include "frame/CVxAVFrameBars.h"
#include "frame/CVxAVInfoBar.h"
#include "frame/CVxAVStatusBar.h"
#include "statusbar/view/RibbonStatusBarWindow.h"
#include "ui/TextContrast.h"
#include "ui/Dialog.h"
#include "tables/PDModelTable.h"

namespace {

constexpr int kMajorVersion = 9;
// What a window made smaller by hand keeps: a row of three buttons.
constexpr int kLeastWidth = 400;
constexpr int kLeastHeight = 200;
// What TeX writes into the documents it makes: long entries in one line.
constexpr const char* kBanner =
    "This is pdfTeX, Version 3.141592653-2.6-1.40.24 (TeX Live 2022/Debian) kpathsea version 6.3.4";
constexpr const char* kCreator = "LaTeX with hyperref and a long list of packages the writer loaded";

std::string Lines(const std::vector<std::string>& faults)
{
    std::string text;
    for (const std::string& fault : faults) text += "\n  " + fault;
    return text;
}

class WindowsFitTest : public DocumentTest {
protected:
    static void SetUpTestSuite()
    {
        DocumentTest::SetUpTestSuite();
        if (!CVxAVBackstagePages::RecentDocuments()) {
            CVxAVBackstagePages::Create(Frame());
            // The windows come in the main loop's next idle step.
            ASSERT_TRUE(PumpUntil([] { return CVxAVBackstagePages::RecentDocuments() != nullptr; }));
        }
    }

    void SetUp() override
    {
        DocumentTest::SetUp();
        ASSERT_LT(WorkArea().height, wxDisplay(0u).GetGeometry().height)
            << "runs under the window manager its ctest entry starts";
        // The main window as a new user's fills the screen.
        Frame().SetSize(wxDisplay(0u).GetClientArea());
        m_warnings.emplace();
    }

    void TearDown() override
    {
        Frame().GetBackstage().Close();
        EXPECT_EQ(Lines(m_warnings->Messages()), "") << "the toolkit warned while laying out";
        m_warnings.reset();
        DocumentTest::TearDown();
    }

    static wxRect WorkArea() { return wxDisplay(0u).GetClientArea(); }
    static std::string Theme()
    {
        const char* theme = std::getenv("GTK_THEME");
        return theme ? theme : "of the desktop";
    }

    // Fits its window and lies on the screen; a dialog lies in the work area, with its buttons in
    // view. Its texts read.
    static void ExpectFits(wxWindow& window, const std::string& what)
    {
        Pump();
        EXPECT_EQ(Lines(vxtest::FitFaults(window)), "") << what;
        EXPECT_EQ(Lines(vxtest::ContrastFaults(window)), "") << what << " under the theme " << Theme();
        std::vector<wxWindow*> buttons;
        if (dynamic_cast<wxDialog*>(&window)) {
            // The window manager may place it a moment after the toolkit reports a first place.
            EXPECT_TRUE(PumpUntil([&] { return WorkArea().Contains(window.GetScreenRect()); }))
                << what << " at " << window.GetScreenRect().x << "," << window.GetScreenRect().y << " "
                << window.GetSize().x << "x" << window.GetSize().y;
            buttons = Buttons(window);
        }
        EXPECT_EQ(Lines(vxtest::ScreenFaults(window, buttons)), "") << what;
    }

    // The dialog's own buttons: OK and Cancel, whichever it has, and those of its button row.
    static std::vector<wxWindow*> Buttons(wxWindow& dialog)
    {
        std::vector<wxWindow*> buttons;
        for (const int id : {wxID_OK, wxID_CANCEL})
            if (wxWindow* button = dialog.FindWindow(id)) buttons.push_back(button);
        for (wxWindow* child : dialog.GetChildren())
            if (dynamic_cast<wxButton*>(child) && child->IsShown() &&
                std::find(buttons.begin(), buttons.end(), child) == buttons.end())
                buttons.push_back(child);
        return buttons;
    }

    // Made smaller by hand, the window lays itself out again and keeps its buttons in view; a
    // dialog made to fit its work area keeps the size at which it showed every control, or scrolled
    // to it, as it was when it showed.
    static void ExpectFitsMadeSmaller(wxWindow& window, const std::string& what)
    {
        const wxSize before = window.GetSize();
        const wxSize smaller(std::max(before.x * 3 / 4, kLeastWidth), std::max(before.y * 2 / 3, kLeastHeight));
        if (smaller.y >= before.y) return;
        const bool keepsItsSize = window.GetMinClientSize() == window.GetClientSize();
        window.SetSize(smaller);
        if (keepsItsSize) {
            Pump();
            EXPECT_EQ(window.GetSize(), before) << what << " made smaller";
        } else {
            EXPECT_TRUE(PumpUntil([&] { return window.GetSize().y < before.y; })) << what << " made smaller";
        }
        ExpectFits(window, what + " made smaller");
        if (auto* dialog = dynamic_cast<vx::fw::Dialog*>(&window)) ExpectTheWheelReachesItsEnd(*dialog, what + " made smaller");
    }

    // The lowest control of the area, outside the areas that scroll on their own.
    static wxWindow* LowestControl(wxWindow& area, wxWindow& parent)
    {
        wxWindow* lowest = nullptr;
        int bottom = -1;
        for (wxWindow* child : parent.GetChildren()) {
            if (!child->IsShown() || child->IsTopLevel()) continue;
            wxWindow* candidate = dynamic_cast<wxScrollHelper*>(child) ? child : LowestControl(area, *child);
            if (!candidate) candidate = child;
            const int candidateBottom = area.ScreenToClient(candidate->GetScreenRect().GetBottomLeft()).y;
            if (candidateBottom > bottom) {
                bottom = candidateBottom;
                lowest = candidate;
            }
        }
        return lowest;
    }

    // What the dialog's client area holds is in view, or comes into view with the mouse wheel.
    static void ExpectTheWheelReachesItsEnd(vx::fw::Dialog& dialog, const std::string& what)
    {
        wxScrolledWindow& area = *dialog.ClientArea();
        wxWindow* lowest = LowestControl(area, area);
        if (!lowest) return;
        const auto inView = [&] { return wxRect(area.GetScreenPosition(), area.GetClientSize()).Contains(lowest->GetScreenRect()); };
        for (int step = 0; step < 200 && !inView(); ++step) {
            wxMouseEvent wheel(wxEVT_MOUSEWHEEL);
            wheel.m_wheelRotation = -120;
            wheel.m_wheelDelta = 120;
            wheel.m_linesPerAction = 3;
            wheel.m_wheelAxis = wxMOUSE_WHEEL_VERTICAL;
            wheel.SetEventObject(&area);
            area.GetEventHandler()->ProcessEvent(wheel);
            Pump(0);
        }
        EXPECT_TRUE(inView()) << what << ": " << lowest->GetClassInfo()->GetClassName() << " \"" << lowest->GetLabel()
                              << "\" cannot be reached";
    }

    // As if the file held the entry: the document stays unchanged, so closing it asks nothing.
    static void PutInfo(CVxAVDoc& doc, const char* key, const char* text)
    {
        VX_ENTRY(gPDModelHFT, PDModel_DocSetInfoText)(doc.GetPDDoc(), key, text,
                                                      static_cast<ASInt32>(std::strlen(text)));
        VX_ENTRY(gPDModelHFT, PDModel_DocClearFlags)(doc.GetPDDoc(), kPDDocNeedsSave);
    }

    std::optional<vxtest::ToolkitWarnings> m_warnings;

    // Shows the dialog without a loop of its own, checks it as it first appears and closes it.
    template <class Dialog>
    static void ExpectDialogFits(Dialog& dialog, const std::string& what,
                                 const std::function<void(Dialog&)>& walk = nullptr)
    {
        dialog.Show();
        PumpUntil([&] { return dialog.IsShownOnScreen(); });
        ExpectFits(dialog, what);
        if (walk) walk(dialog);
        ExpectFitsMadeSmaller(dialog, what);
        dialog.Hide();
    }
};

TEST_F(WindowsFitTest, EveryPreferencesPageFits)
{
    // Fresh preferences, as at a first start: every page reads its defaults.
    const ScratchRegistry registry;
    TheHostApplication().preferences.Initialize(kMajorVersion);
    CVxPrefDlg dialog(&Frame());
    size_t shownPages = 0;
    ExpectDialogFits<CVxPrefDlg>(dialog, "Preferences", [&](CVxPrefDlg& shown) {
        // It opens on General, low in the tree: its entry is in view.
        auto& tree = static_cast<wxTreeCtrl&>(*shown.FindWindow(CVxPrefDlg::kTreeId));
        // The tree scrolls it into view once it is laid out, which a busy machine may take a while to do.
        EXPECT_TRUE(PumpUntil([&] {
            wxRect entry;
            return tree.GetBoundingRect(tree.GetSelection(), entry, true) && wxRect(tree.GetClientSize()).Contains(entry);
        })) << "the opening page's entry is scrolled away";
        for (const PrefPageEntry& entry : PrefPageTable::Entries())
            if (shown.SelectPage(entry.page)) {
                ++shownPages;
                const std::string page = "Preferences page " + std::to_string(entry.page);
                ExpectFits(shown, page);
                // Only downwards may a page need scrolling: nothing of it is cut on the right.
                const PrefPage& shownPage = *shown.GetPage(entry.page);
                EXPECT_LE(shownPage.GetBestSize().x, shownPage.GetParent()->GetParent()->GetClientSize().x) << page;
            }
        // Nor once the dialog is made as small as it goes, beside the scroll bar it then needs.
        for (const PrefPageEntry& entry : PrefPageTable::Entries())
            if (shown.SelectPage(entry.page)) {
                const wxSize least = shown.GetMinClientSize();
                shown.SetClientSize(least);
                EXPECT_TRUE(PumpUntil([&] { return shown.GetClientSize() == least; }));
                Pump();
                const PrefPage& shownPage = *shown.GetPage(entry.page);
                EXPECT_LE(shownPage.GetBestSize().x, shownPage.GetParent()->GetParent()->GetClientSize().x)
                    << "Preferences page " << entry.page << " at the least size";
            }
    });
    EXPECT_GE(shownPages, PrefPageTable::Entries().size() - 2) << "the entries offered only at times may be missing";
    TheHostApplication().preferences.Destroy();
}

// On a small screen the Preferences page scrolls: Tab brings each of the General page's controls
// into view in turn, down to its last check box.
TEST_F(WindowsFitTest, TabScrollsEachControlOfAPreferencesPageIntoView)
{
    const ScratchRegistry registry;
    TheHostApplication().preferences.Initialize(kMajorVersion);
    CVxPrefDlg dialog(&Frame());
    dialog.Show();
    ASSERT_TRUE(PumpUntil([&] { return dialog.IsShownOnScreen() && dialog.IsActive(); }));
    ASSERT_TRUE(dialog.SelectPage(PrefPageTable::kGeneralPage));
    PrefPage& page = *dialog.GetPage(PrefPageTable::kGeneralPage);
    wxWindow& pane = *page.GetParent()->GetParent();
    const auto inView = [&pane](const wxWindow& control) {
        return wxRect(pane.GetScreenPosition(), pane.GetClientSize()).Contains(control.GetScreenRect());
    };
    // The page hands the focus to its first control.
    page.SetFocus();
    ASSERT_TRUE(PumpUntil([&] { return page.IsDescendant(wxWindow::FindFocus()); }));
    wxWindow* focus = wxWindow::FindFocus();
    std::vector<std::string> unseen;
    while (focus && page.IsDescendant(focus)) {
        if (!PumpUntil([&] { return inView(*focus); }))
            unseen.push_back(wxString(focus->GetClassInfo()->GetClassName()).utf8_string() + " " + focus->GetLabel().utf8_string());
        PointAt(&dialog);
        wxUIActionSimulator().Char(WXK_TAB);
        wxWindow* before = focus;
        if (!PumpUntil([&] { return wxWindow::FindFocus() != before; })) break;
        focus = wxWindow::FindFocus();
    }
    EXPECT_EQ(Lines(unseen), "") << "Tab left these out of view";
    dialog.Hide();
    TheHostApplication().preferences.Destroy();
}

TEST_F(WindowsFitTest, EveryDocumentPropertiesTabFits)
{
    CVxAVDoc* doc = Open(TextPdf("tabs.pdf", {"Tabs"}));
    ASSERT_NE(doc, nullptr);
    PutInfo(*doc, "PTEX.Fullbanner", kBanner);
    PutInfo(*doc, "Creator", kCreator);
    CVxDocPropDlg dialog(CVxDocPropDlg::kSummaryTab, &Frame());
    ExpectDialogFits<CVxDocPropDlg>(dialog, "Document Properties", [](CVxDocPropDlg& shown) {
        for (int tab = 0; tab < CVxDocPropDlg::kTabCount; ++tab) {
            shown.Tabs().SelectPanel(tab);
            ExpectFits(shown, "Document Properties tab " + std::to_string(tab));
        }
    });
    CQzArray custom;
    CVxDocPropCustomValueDlg value(&custom, &Frame());
    ExpectDialogFits(value, "custom value");
    Close(*doc);
}

TEST_F(WindowsFitTest, TheFileButtonsPagesFit)
{
    CVxAVDoc* doc = Open(TextPdf("pages.pdf", {"Pages"}));
    ASSERT_NE(doc, nullptr);
    PutInfo(*doc, "Creator", kCreator);
    PutInfo(*doc, "Producer", kBanner);
    for (const int page : {354, 327, 328, 57672}) {
        ASSERT_TRUE(Frame().GetBackstage().Open(page)) << page;
        ExpectFits(Frame(), "File page " + std::to_string(page));
    }
    Frame().GetBackstage().Close();
    Close(*doc);
}

// File, then Info, as a user opens it: the properties column lies whole in view beside the
// page's buttons, none of its controls cut off at the page's edge or scrolled out of sight.
TEST_F(WindowsFitTest, TheInfoPagesPropertiesLieInViewBesideItsButtons)
{
    CVxAVDoc* doc = Open(TextPdf("info.pdf", {"Info"}));
    ASSERT_NE(doc, nullptr);
    PutInfo(*doc, "Title", "A title longer than the field that shows it on a small screen");
    PutInfo(*doc, "Creator", kCreator);
    PutInfo(*doc, "Producer", kBanner);
    PutInfo(*doc, "CreationDate", "D:20240917183054+02'00'");
    PutInfo(*doc, "ModDate", "D:20241128092517+01'00'");
    Frame().Raise();
    ASSERT_TRUE(PumpUntil([] { return Frame().IsActive(); }));
    const vx::ribbon::RibbonRect file = Frame().GetRibbon().GetMainButton()->GetRect();
    ClickAt(Frame().GetRibbonWindow(), {file.Centre().x, file.Centre().y});
    ASSERT_TRUE(PumpUntil([] { return FindShown<vx::backstage::BackstageButtonColumn>(Frame()) != nullptr; }));
    auto& column = *FindShown<vx::backstage::BackstageButtonColumn>(Frame());
    const auto& items = column.Items();
    const auto info = std::find_if(items.begin(), items.end(),
                                   [](const auto& item) { return item.id == ProgramCommandIds::kInfoBackstage; });
    ASSERT_NE(info, items.end());
    const wxRect button = column.GetItemRect(static_cast<size_t>(info - items.begin()));
    ClickAt(&column, {button.x + button.width / 2, button.y + button.height / 2});
    ASSERT_TRUE(PumpUntil([] { return FindShown<CVxAVBackStageInfo>(Frame()) != nullptr; }));
    CVxAVBackStageInfo& page = *FindShown<CVxAVBackStageInfo>(Frame());
    CVxAVBackStageInfoChild& panel = *page.GetPanel();
    Pump();

    const std::vector<wxWindow*> properties(panel.GetChildren().begin(), panel.GetChildren().end());
    EXPECT_EQ(Lines(vxtest::ScreenFaults(page, properties)), "")
        << "page " << page.GetSize().x << "x" << page.GetSize().y << ", properties at " << panel.GetPosition().x
        << " need " << panel.GetBestVirtualSize().x;
    EXPECT_EQ(Lines(vxtest::FitFaults(page)), "");
    for (wxWindow* control : page.GetChildren())
        if (control != &panel && control->IsShown())
            EXPECT_FALSE(control->GetRect().Intersects(panel.GetRect()))
                << control->GetLabel() << " lies under the properties";
    // Every fact but the long texts a program writes into its documents is shown whole, the dates
    // too: in lines as wide as its column where it is longer.
    const auto withoutSpaces = [](wxString text) {
        text.Replace(" ", "");
        text.Replace("\n", "");
        return text;
    };
    const std::pair<int, wxString> facts[] = {
        {CVxAVBackStageInfoChild::kFileNameId, "info.pdf"},
        {CVxAVBackStageInfoChild::kCreatedId, CVxDocPropUtils::GetDateFromDict("CreationDate")},
        {CVxAVBackStageInfoChild::kModifiedId, CVxDocPropUtils::GetDateFromDict("ModDate")},
        {CVxAVBackStageInfoChild::kVersionId, CVxDocPropUtils::GetPDFVersion()},
        {CVxAVBackStageInfoChild::kSizeId, CVxDocPropUtils::GetFileSizeText()}};
    wxClientDC dc(&panel);
    for (const auto& [id, value] : facts) {
        const auto& shown = static_cast<const wxStaticText&>(*panel.FindWindow(id));
        const wxString text = shown.GetLabelText();
        EXPECT_EQ(withoutSpaces(text), withoutSpaces(value));
        dc.SetFont(shown.GetFont());
        for (const wxString& line : wxSplit(text, '\n', '\0'))
            EXPECT_LE(dc.GetTextExtent(line).x, shown.GetSize().x) << "\"" << line << "\" is cut";
        EXPECT_GE(shown.GetSize().y, dc.GetMultiLineTextExtent(text).y) << text;
    }
    Frame().GetBackstage().Close();
    Close(*doc);
}

TEST_F(WindowsFitTest, TheProgramsDialogsFit)
{
    CVxAVDoc* doc = Open(TextPdf("dialogs.pdf", {"Dialogs"}));
    ASSERT_NE(doc, nullptr);
    const std::vector<std::pair<const char*, std::function<void()>>> dialogs = {
        {"About", [] { CVxAboutDlg dialog(&Frame()); ExpectDialogFits(dialog, "About"); }},
        {"Document information", [] { CVxDocInfoDlg dialog(&Frame()); ExpectDialogFits(dialog, "Document information"); }},
        {"Licence text", [] { CVxRTFViewDlg dialog(CVxAboutDlg::kLicence, L"License", &Frame()); ExpectDialogFits(dialog, "Licence"); }},
        {"Alert", [] {
             CVxAlertDlg dialog(2, L"The document could not be saved.", {L"OK", L"Cancel", L""}, L"", &Frame());
             dialog.SetCheckBox(L"Do not show this message again", false);
             ExpectDialogFits(dialog, "Alert");
         }},
        {"Long address", [] {
             const std::wstring address =
                 L"https://support.example.com/kb/search_results?lr_prod=Zenithal&lr_name=knowledgebase&lr_version=9"
                 L"&lr_language=en_US&lr_source=full_version_installer_with_a_long_name";
             const std::wstring message =
                 vx::fw::StringFormat::Format(QzLoadString(CommonStringIds::kNoBrowserStarted).c_str(), address.c_str());
             CVxAlertDlg dialog(2, message, {L"OK", L"", L""}, L"", &Frame());
             ExpectDialogFits(dialog, "No browser");
         }},
        {"Internet access", [] {
             CVxInternetAccessWarningDlg dialog("https://www.example.com/a/long/address", &Frame());
             ExpectDialogFits(dialog, "Internet access");
         }},
        {"Default viewer", [] { CVxDefaultViewerDlg dialog(&Frame()); ExpectDialogFits(dialog, "Default viewer"); }},
    };
    const PDDoc pdDoc = doc->GetPDDoc();
    {
        CVxAVPasswordDlg password(pdDoc, 0, &Frame());
        ExpectDialogFits(password, "Password");
    }
    for (const auto& [name, check] : dialogs) {
        SCOPED_TRACE(name);
        check();
    }
    Close(*doc);
}

// A message, the Internet Access question, the default viewer's question and the password prompt
// show at the size of their content: the window manager meets them at that size already. Sized only once shown, a dialog
// could keep the size the toolkit gives a window without one (two thirds of a small screen's
// height), as on its first showing of a run.
TEST_F(WindowsFitTest, MessagesShowAtTheSizeOfTheirContent)
{
    CVxAVDoc* doc = Open(TextPdf("messages.pdf", {"Messages"}));
    ASSERT_NE(doc, nullptr);
    CVxAlertDlg alert(kAVAlertIconQuestion, L"Do you want to save the changes to \"hello.pdf\" before closing?",
                      {L"Yes", L"No", L"Cancel"}, L"", &Frame());
    CVxInternetAccessWarningDlg access("https://www.example.com/a/long/address", &Frame());
    CVxDefaultViewerDlg question(&Frame());
    CVxAVPasswordDlg password(doc->GetPDDoc(), 0, &Frame());
    // Without the window manager's frame, which the toolkit may learn only as the window shows.
    std::map<vx::fw::Dialog*, wxSize> atShowing;
    for (vx::fw::Dialog* dialog : std::initializer_list<vx::fw::Dialog*>{&alert, &access, &question, &password}) {
        dialog->Bind(wxEVT_SHOW, [&atShowing, dialog](wxShowEvent& event) {
            event.Skip();
            if (event.IsShown()) atShowing.try_emplace(dialog, dialog->GetClientSize());
        });
        dialog->Show();
        ASSERT_TRUE(PumpUntil([&] { return dialog->IsShownOnScreen(); }));
        Pump();
        EXPECT_EQ(atShowing[dialog], dialog->GetClientSize()) << dialog->GetTitle();
        EXPECT_EQ(dialog->GetClientSize(), dialog->GetSizer()->GetMinSize()) << dialog->GetTitle();
        dialog->Hide();
    }
    Close(*doc);
}

TEST_F(WindowsFitTest, TheLearningCentreFits)
{
    const ScratchRegistry registry;
    TheHostApplication().preferences.Initialize(kMajorVersion);
    vx::html::ModuleFolder::Set(std::getenv("VX_BIN_DIR"));
    // No server answers there: the page shown is the one installed with the program.
    vx::fw::ModuleState::Current()->SetString(vx::fw::ModuleState::Language(), ProgramStringIds::kLearningCenterAddress,
                                              L"http://127.0.0.1:9/learning-center");
    CVxLearningCenterDlg::Show(&Frame());
    CVxLearningCenterDlg* dialog = CVxLearningCenterDlg::Current();
    ASSERT_NE(dialog, nullptr);
    PumpUntil([&] { return dialog->IsShownOnScreen(); });
    ExpectFits(*dialog, "Learning Center");
    ExpectFitsMadeSmaller(*dialog, "Learning Center");
    dialog->EndDialog(CVxLearningCenterDlg::IdOk);
    PumpUntil([] { return CVxLearningCenterDlg::Current() == nullptr; });
    TheHostApplication().preferences.Destroy();
}

// The bars draw their own faces: the info bar's button, drawn by the theme, and the find field's
// prompt on the status bar stand out from them, in the program's look (on its accent colour, and
// on the tint of a field under the pointer) as in the plain one.
TEST_F(WindowsFitTest, TheBarsTextsStandOutFromWhatTheyAreDrawnOn)
{
    CVxAVDoc* doc = Open(TextPdf("bars.pdf", {"Bars"}));
    ASSERT_NE(doc, nullptr);
    CVxAVFrameBars& bars = *Frame().GetBars();
    CVxAVInfoBar& infoBar = *bars.GetInfoBar();
    infoBar.AddMessage(doc->Handle(), L"Recovered", CVxAVInfoBar::kRecovered, L"/tmp/original.pdf");
    ASSERT_TRUE(PumpUntil([&] { return infoBar.IsShownOnScreen() && !infoBar.GetButtonRect().IsEmpty(); }));
    vx::ribbon::RibbonStatusBarWindow& status = *bars.GetStatusBarWindow();
    vx::ribbon::RibbonEdit& findEdit = *bars.GetStatusBar().GetFindEdit();
    wxTextCtrl* find = status.GetField(findEdit);
    ASSERT_NE(find, nullptr);
    find->ChangeValue(wxEmptyString);
    Frame().Raise();
    ASSERT_TRUE(PumpUntil([] { return Frame().IsActive(); }));
    infoBar.Update();
    Pump();
    EXPECT_GE(vxtest::DrawnContrast(infoBar, wxRect(infoBar.GetButtonRect()).Deflate(3)), vx::fw::TextContrast::kReadable)
        << "the info bar's button under the theme " << Theme();
    auto made = std::make_unique<CVxVisualManagerVelox2013>();
    CVxVisualManagerVelox2013& look = *made;
    vx::ribbon::RibbonVisualManager::SetDefault(std::move(made));
    const struct {
        const char* look;
        bool plain;
        bool hot;
    } looks[] = {{"the plain look", true, false},
                 {"the program's look", false, false},
                 {"the program's look under the pointer", false, true}};
    for (const auto& [name, plain, hot] : looks) {
        look.UsePlainLook(plain);
        findEdit.SetHighlighted(hot);
        status.RecalcLayout();
        const wxRect inside = wxRect(find->GetRect()).Deflate(2);
        EXPECT_TRUE(PumpUntil([&] { return vxtest::DrawnFill(status, inside) == find->GetBackgroundColour(); }))
            << "the find field takes its face in " << name;
        EXPECT_GE(vxtest::DrawnContrast(status, inside), vx::fw::TextContrast::kReadable)
            << "the find field's prompt in " << name << " under the theme " << Theme();
    }
    findEdit.SetHighlighted(false);
    Close(*doc);
    vx::ribbon::RibbonVisualManager::SetDefault(nullptr);
    status.RecalcLayout();
}

}  // namespace
