// Every dialog of the program, every page of Preferences and Document Properties and the File
// button's pages, shown under the desktop's font: no control is given less room than its best
// size and none lies outside its window.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CVxAVBackStagePages.h"
#include "CVxAVPasswordDlg.h"
#include "CVxAboutDlg.h"
#include "CVxAlertDlg.h"
#include "CVxDefaultViewerDlg.h"
#include "CVxDocInfoDlg.h"
#include "CVxDocPropCustomValueDlg.h"
#include "CVxDocPropDlg.h"
#include "CVxInternetAccessWarningDlg.h"
#include "CVxPrefDlg.h"
#include "CVxRTFViewDlg.h"
#include "DocumentTest.h"
#include "GUI/CQzTabCtrl.h"
#include "HostApplication.h"
#include "PrefPageTable.h"
#include "ScratchRegistry.h"
#include "Utilities/CQzArray.h"
#include "WindowFit.h"

namespace {

constexpr int kMajorVersion = 9;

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
        if (!CVxAVBackStagePages::RecentDocuments()) CVxAVBackStagePages::Create(Frame());
    }

    void TearDown() override
    {
        Frame().GetBackstage().Close();
        DocumentTest::TearDown();
    }

    static void ExpectFits(wxWindow& window, const std::string& what)
    {
        Pump();
        EXPECT_EQ(Lines(vxtest::FitFaults(window)), "") << what;
    }

    // Shows the dialog without a loop of its own, checks it as it first appears and closes it.
    template <class Dialog>
    static void ExpectDialogFits(Dialog& dialog, const std::string& what,
                                 const std::function<void(Dialog&)>& walk = nullptr)
    {
        dialog.Show();
        PumpUntil([&] { return dialog.IsShownOnScreen(); });
        ExpectFits(dialog, what);
        if (walk) walk(dialog);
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
        for (const PrefPageEntry& entry : PrefPageTable::Entries())
            if (shown.SelectPage(entry.page)) {
                ++shownPages;
                ExpectFits(shown, "Preferences page " + std::to_string(entry.page));
            }
    });
    EXPECT_GE(shownPages, PrefPageTable::Entries().size() - 2) << "the entries offered only at times may be missing";
    TheHostApplication().preferences.Destroy();
}

TEST_F(WindowsFitTest, EveryDocumentPropertiesTabFits)
{
    CVxAVDoc* doc = Open(TextPdf("tabs.pdf", {"Tabs"}));
    ASSERT_NE(doc, nullptr);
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
    for (const int page : {354, 327, 328, 57672}) {
        ASSERT_TRUE(Frame().GetBackstage().Open(page)) << page;
        ExpectFits(Frame(), "File page " + std::to_string(page));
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

}  // namespace
