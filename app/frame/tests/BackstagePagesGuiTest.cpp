// The File button's Info, Open, Save As and Share pages, the About box and the learning centre,
// in the program's main window over the real core.
#include <algorithm>
#include <filesystem>
#include <fstream>

#include <wx/artprov.h>
#include <wx/bmpcbox.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/filedlg.h>
#include <wx/hyperlink.h>
#include <wx/timer.h>
#include <wx/modalhook.h>
#include <wx/statbmp.h>
#include <wx/uiaction.h>
#include <wx/stattext.h>
#include <wx/webview.h>

#include "backstage/view/BackstageView.h"
#include "frame/CVxAVBackStageEdit.h"
#include "frame/CVxAVBackStageInfo.h"
#include "frame/CVxAVBackStageInfoChild.h"
#include "frame/CVxAVBackStageOpen.h"
#include "frame/CVxAVBackStageOpenComputerChild.h"
#include "frame/CVxAVBackStageOpenRecDocChild.h"
#include "frame/CVxAVBackstagePages.h"
#include "frame/CVxAVBackStageSaveAsComputerChild.h"
#include "frame/CVxAVBackStageShare.h"
#include "frame/CVxAVBackStageShareMailChild.h"
#include "frame/CVxAVRibbonBar.h"
#include <glib.h>
#include "frame/CVxAVRibbonImages.h"
#include "frame/CVxAboutDlg.h"
#include "properties/CVxDocPropDlg.h"
#include "properties/CVxDocPropUtils.h"
#include "ribbon/model/RibbonMainButton.h"
#include "ribbon/view/RibbonBarWindow.h"
#include "frame/CVxLearningCenterDlg.h"
#include "frame/CVxRTFViewDlg.h"
#include "host/CVxRecentFileList.h"
#include "Cos/CQzCosObj.h"
#include "ScreenShot.h"
#include "DocumentTest.h"
#include "GUI/QzScreenDpi.h"
#include "host/HostApplication.h"
#include "host/PlugInTableCells.h"
#include "html/view/HtmlView.h"
#include "LoopbackHttpServer.h"
#include "html/view/ModuleFolder.h"
#include "frame/MyCBCGPRecentDocsListBox.h"
#include "frame/MyCBCGPRecentFilesListBox.h"
#include "frame/MyCBCGPSaveAsListBox.h"
#include "NativePath.h"
#include "ProgramStringIds.h"
#include "ReplacedEntry.h"
#include "Converters/CASText2CT.h"
#include "VxTableCells.h"
#include "model/ModuleState.h"
#include "model/ResourceRegistry.h"
#include "tables/ASExtraTable.h"
#include "tables/ASTable.h"
#include "tables/CoreTable.h"
#include "tables/PDModelTable.h"
#include "tables/PlugInTableEntries.h"
#include "tables/ZevaDoriEntries.h"
#include "ui/Application.h"
#include "ui/DocumentManager.h"
#include "ProgramCommandIds.h"

namespace {

// The folder each Save dialog was asked to start in; the dialog answers with copy<n>.pdf there.
std::vector<std::wstring> gSaveFolders;

// Stands in for the host table's save dialog. It turns the start folder it is given into text,
// notes it in gSaveFolders and answers with a new path in that folder, so a test can check both
// where the dialog started and what was saved.
ASBool FakeSaveDialog(AVOpenSaveDialogParams* params, ASFileSys* fileSys, ASPathName* path, ASInt16*)
{
    const ASFileSys system = VX_ENTRY(gASHFT, AS_GetDefaultFileSys)();
    // The text object is a temporary of this call: its contents are copied into gSaveFolders
    // before it is destroyed below.
    const ASText text = VX_ENTRY(gASExtraHFT, ASExtra_TextNew)();
    VX_ENTRY(gASHFT, AS_FileSysDisplayASTextFromPath)(system, params->initialPathName, text);
    gSaveFolders.push_back(CASText2CT(text).Get());
    VX_ENTRY(gASExtraHFT, ASExtra_TextDestroy)(text);
    // The number is the count after the push above, so the first call after a clear answers
    // copy1.pdf and the second copy2.pdf. Two saves in one test therefore never meet on one name.
    const std::wstring copy =
        vx::NativePath::FromPath((vx::NativePath::ToPath(gSaveFolders.back()) / ("copy" + std::to_string(gSaveFolders.size()) + ".pdf")));
    *fileSys = system;
    *path = VX_ENTRY(gASHFT, AS_FileSysCreatePathName)(system, VX_ENTRY(gCoreHFT, Core_AtomFromString)("Wstring"),
                                                       copy.c_str(), nullptr);
    // The nonzero result tells the caller that a file was chosen. The file system and path written
    // above are then its answer.
    return 1;
}

// Answers the system's file dialogs with Cancel, without showing them, and notes their folders.
class FileDialogAnswer : public wxModalDialogHook {
public:
    // The hook is in force from construction to destruction, so a test declares the object just
    // before the step that opens a dialog and need not remove it.
    FileDialogAnswer() { Register(); }
    ~FileDialogAnswer() override { Unregister(); }

    // One entry for each file dialog asked, in order. Tests compare its size to learn that a
    // dialog has come, since nothing appears on the screen.
    std::vector<std::wstring> folders;

protected:
    int Enter(wxDialog* dialog) override
    {
        auto* files = dynamic_cast<wxFileDialog*>(dialog);
        // wxID_NONE lets a dialog go on as usual, so message boxes and the program's own dialogs
        // are untouched by the hook.
        if (!files) return wxID_NONE;
        folders.push_back(files->GetDirectory().ToStdWstring());
        // The chooser starts reading its folder as it is made; a chooser destroyed unshown with
        // that work pending has GTK report on its disposed views in a later test.
        while (g_main_context_iteration(nullptr, FALSE)) {}
        // A result other than wxID_NONE becomes the dialog's answer, and the dialog is not shown.
        // The code under test sees a user who pressed Cancel.
        return wxID_CANCEL;
    }
    // The base class declares this as pure virtual, so it needs a body even though nothing has to
    // happen after a dialog.
    void Exit(wxDialog*) override {}
};

// Reads an information entry straight from the document, past the page's fields, so a test sees
// what was really written and not what a control still displays.
std::string InfoText(PDDoc pdDoc, const char* key)
{
    char buffer[256] = {};
    const ASInt32 length = VX_ENTRY(gPDModelHFT, PDModel_DocGetInfoText)(pdDoc, key, buffer, sizeof buffer);
    // A negative length is taken as zero, so a key without a value gives an empty string. The
    // length, not the terminator, decides where the value ends.
    return std::string(buffer, static_cast<size_t>(std::max(0, length)));
}

// Leaves the field as a click elsewhere does.
void Leave(CVxAVBackStageEdit& edit)
{
    // The loss of focus is told to the field without moving the real focus, so the tests that use
    // this do not depend on the window manager giving the window the keyboard.
    wxFocusEvent lost(wxEVT_KILL_FOCUS, edit.GetText()->GetId());
    lost.SetEventObject(edit.GetText());
    // The event goes to the window's handler chain and is handled before this returns, so the
    // written value can be checked on the next line.
    edit.GetText()->GetEventHandler()->ProcessEvent(lost);
}

// The control must exist under the parent: the result of the search is used without a test.
std::wstring Label(wxWindow& parent, int id)
{
    return parent.FindWindow(id)->GetLabel().ToStdWstring();
}

// The screen's DPI reads as the value given while the object lives.
class ScreenDpiAt {
public:
    explicit ScreenDpiAt(int dpi)
    {
        InitScreenDpi();
        // The present values are read before they are replaced, so the destructor can put them
        // back. Objects that end in reverse order therefore restore correctly when nested.
        GetScreenDpi(m_x, m_y);
        SetScreenDpi(dpi, dpi);
    }
    ~ScreenDpiAt() { SetScreenDpi(m_x, m_y); }
    // A copy would restore the DPI a second time when it ended, perhaps in the middle of another
    // object's life.
    ScreenDpiAt(const ScreenDpiAt&) = delete;
    ScreenDpiAt& operator=(const ScreenDpiAt&) = delete;

private:
    int m_x = 0;
    int m_y = 0;
};

// Compares two pictures by size and by colour bytes, three to a pixel: 32 by 32 pixels make 3072
// bytes. Transparency is not compared, and a bitmap that cannot be turned into an image equals
// nothing, not even itself.
bool SamePixels(const wxBitmap& a, const wxBitmap& b)
{
    const wxImage left = a.ConvertToImage();
    const wxImage right = b.ConvertToImage();
    // The sizes are compared before the bytes, so the right image has at least as many bytes as
    // the loop reads from the left one.
    return left.IsOk() && right.IsOk() && left.GetSize() == right.GetSize() &&
           std::equal(left.GetData(), left.GetData() + 3 * left.GetWidth() * left.GetHeight(), right.GetData());
}

// Prepares the backstage pages once and closes the view after each test. The pages and the recent
// list are shared by the tests of a suite, so a test must not expect an empty list or freshly made
// controls, and counts on its own documents being the latest entries.
class BackstagePagesTest : public DocumentTest {
protected:
    static void SetUpTestSuite()
    {
        // The browser engine takes this from the environment, so it is set before the base fixture
        // starts the program.
        setenv("WEBKIT_DISABLE_COMPOSITING_MODE", "1", 1);
        DocumentTest::SetUpTestSuite();
        // The derived learning centre suite runs this function again in the same process. The
        // pages are there by then and must not be made twice.
        if (!CVxAVBackstagePages::RecentDocuments()) {
            CVxAVBackstagePages::Create(Frame());
            // The windows come in the main loop's next idle step.
            ASSERT_TRUE(PumpUntil([] { return CVxAVBackstagePages::RecentDocuments() != nullptr; }));
        }
        // Each suite starts with a new recent list, so entries of an earlier suite do not show in
        // this one.
        Documents().SetRecentFiles(std::make_unique<CVxRecentFileList>(10));
    }
    // Takes the list away again, so that later suites in the process do not add their documents to
    // it.
    static void TearDownTestSuite() { Documents().SetRecentFiles(nullptr); }
    void TearDown() override
    {
        // The view is closed while the test's documents are still there, before the base fixture
        // cleans up. A test that stopped early thus leaves no open page to the next.
        Frame().GetBackstage().Close();
        DocumentTest::TearDown();
    }
    static vx::fw::DocumentManager& Documents() { return vx::fw::Application::Get()->Documents(); }
    static vx::backstage::BackstageView& View()
    {
        // The view is known by its type among the frame's direct children. Callers get a
        // reference, so a missing view ends the test with an exception in place of a null they
        // would all have to check.
        for (wxWindow* child : Frame().GetChildren())
            if (auto* view = dynamic_cast<vx::backstage::BackstageView*>(child)) return *view;
        throw std::logic_error("no backstage view");
    }
    // Sends a command as though the user had clicked it, through the same entry point as the
    // ribbon, so enabling rules and handlers take part.
    static void Run(int command) { Frame().ExecuteCommand({command, vx::fw::CommandOrigin::Mouse}); }
    static CVxAVDoc* FrontDoc() { return CVxAVDoc::FromHandle(TheHostApplication().frontDocument); }
    // A one-page document written into the folder, which is made first; its path.
    std::string DocumentIn(const std::filesystem::path& folder, const std::string& name)
    {
        // An existing folder is no error here, so several documents can go into one folder.
        std::filesystem::create_directories(folder);
        const std::string path = (folder / name).string();
        // Copying onto an existing file throws, so each name may be used once in a folder.
        std::filesystem::copy_file(TextPdf(name, {name}), path);
        return path;
    }
};

// The forms plug-in's table, answering that every document has XFA forms, while the object lives.
class EveryDocumentXfa {
public:
    EveryDocumentXfa() : m_saved(gAcroFormHFT.table)
    {
        // The plus sign turns the lambda, which captures nothing, into a plain function pointer. A
        // lambda object itself could not be cast to a table entry.
        m_table[AcroForm_DocHasXFA_Slot] = reinterpret_cast<HFTEntry>(+[](PDDoc) -> ASBool { return 1; });
        gAcroFormHFT.table = m_table;
    }
    // The old table pointer comes back before m_table goes away with the object, so the global
    // never points at a dead array.
    ~EveryDocumentXfa() { gAcroFormHFT.table = m_saved; }
    // A copy's destructor would restore the table too early, and the global would still point into
    // the first object.
    EveryDocumentXfa(const EveryDocumentXfa&) = delete;
    EveryDocumentXfa& operator=(const EveryDocumentXfa&) = delete;

private:
    // The array ends at the one slot that is used, hence the slot number plus one entries. The
    // empty braces set the others to null.
    HFTEntry m_table[AcroForm_DocHasXFA_Slot + 1] = {};
    decltype(gAcroFormHFT.table) m_saved;
};

// The pages are the program's from its start: the document in front when one first shows does not
// take a format away for the rest of the run. The first test here, so that it is their first show.
TEST_F(BackstagePagesTest, WithAnXfaDocumentInFrontAtTheFirstShowEveryPageOffersAllItHas)
{
    // The answer has to be in place before the document opens and the first page shows, since
    // those are the moments at which a page could decide to leave a format out.
    const EveryDocumentXfa forms;
    ASSERT_NE(Open(DocumentIn(PathOf("forms"), "xfa.pdf")), nullptr);
    Run(ProgramCommandIds::kSaveAsBackstage);
    CVxAVBackStageSaveAsComputerChild& computer = *CVxAVBackstagePages::SaveAsComputer();
    EXPECT_TRUE(computer.IsShownOnScreen());
    ASSERT_EQ(computer.GetFormat().GetCount(), 2u);
    EXPECT_EQ(computer.GetFormat().GetString(CVxAVBackStageSaveAsComputerChild::kFlattenedPdf), "Flattened PDF");
    // Offering the second format must not make it the choice: the standard one stays selected.
    EXPECT_EQ(computer.GetFormat().GetSelection(), CVxAVBackStageSaveAsComputerChild::kStandardPdf);
    Frame().GetBackstage().Close();
    Run(ProgramCommandIds::kOpenBackstage);
    EXPECT_TRUE(CVxAVBackstagePages::RecentDocuments()->IsShownOnScreen());
    EXPECT_NE(CVxAVBackstagePages::OpenComputer(), nullptr);
    EXPECT_NE(CVxAVBackstagePages::Email(), nullptr);
    // As when the program starts with an XFA document on its command line: the page is made after it.
    auto* madeLater = new CVxAVBackStageSaveAsComputerChild(&Frame());
    EXPECT_EQ(madeLater->GetFormat().GetCount(), 2u);
    // A window is ended through Destroy and not by delete, so that the toolkit can take it out of
    // its parent and finish events still pending for it.
    madeLater->Destroy();
}

TEST_F(BackstagePagesTest, InfoShowsTheDocumentAndWritesAChangedFieldWhenItIsLeft)
{
    const std::string path = TextPdf("info.pdf", {"Info"});
    CVxAVDoc* doc = Open(path);
    ASSERT_NE(doc, nullptr);
    // The entry is set in the document and not through the page, and the last argument is the
    // length of the value, five letters for Maker. The document now counts as changed, which the
    // size label below shows.
    VX_ENTRY(gPDModelHFT, PDModel_DocSetInfoText)(doc->GetPDDoc(), "Producer", "Maker", 5);
    Run(ProgramCommandIds::kInfoBackstage);
    ASSERT_TRUE(Frame().GetBackstage().IsOpen());
    auto* page = dynamic_cast<CVxAVBackStageInfo*>(View().GetForm(ProgramCommandIds::kInfoBackstage));
    ASSERT_NE(page, nullptr);
    CVxAVBackStageInfoChild& panel = *page->GetPanel();
    EXPECT_EQ(Label(panel, CVxAVBackStageInfoChild::kFileNameId), L"info.pdf");
    EXPECT_EQ(Label(panel, CVxAVBackStageInfoChild::kProducerId), L"Maker");
    EXPECT_EQ(Label(panel, CVxAVBackStageInfoChild::kSizeId), L"File not saved") << "the Producer changed";
    CVxAVBackStageEdit& title = *panel.GetEdit(CVxAVBackStageInfoChild::kTitleId);
    // The field's value is empty and the prompt is a hint, so the prompt can never be written into
    // the document as a title.
    EXPECT_EQ(title.GetValue(), L"");
    EXPECT_EQ(title.GetText()->GetHint(), "Add a title");
    EXPECT_TRUE(title.IsEnabled());
    for (int id : {CVxAVBackStageInfo::kInitialViewId, CVxAVBackStageInfo::kSecurityId}) {
        auto* button = dynamic_cast<wxButton*>(page->FindWindow(id));
        ASSERT_NE(button, nullptr) << id;
        EXPECT_TRUE(button->GetBitmap().IsOk()) << "the button's picture, " << id;
    }

    // A field's frame shows while the pointer is over it.
    CVxAVBackStageEdit& subject = *panel.GetEdit(CVxAVBackStageInfoChild::kSubjectId);
    const wxRect area = subject.GetScreenRect();
    wxUIActionSimulator mouse;
    // The pointer goes to the middle of the field, away from edges where rounding could put it
    // outside.
    mouse.MouseMove(area.GetPosition() + area.GetSize() / 2);
    EXPECT_TRUE(PumpUntil([&] { return subject.IsFrameShown(); }));
    // Forty pixels below the lower edge the pointer is clear of the field, so the frame must go
    // away again.
    mouse.MouseMove(area.GetPosition() + wxPoint(area.width / 2, area.height + 40));
    EXPECT_TRUE(PumpUntil([&] { return !subject.IsFrameShown(); }));

    // Nothing was typed here, so leaving the field must not create an entry. Otherwise merely
    // looking at the page would change the document.
    Leave(*panel.GetEdit(CVxAVBackStageInfoChild::kAuthorId));
    EXPECT_EQ(InfoText(doc->GetPDDoc(), "Author"), "") << "an unchanged field writes nothing";
    // ChangeValue sends no text event, so the write that follows can come from leaving the field
    // alone.
    title.ChangeValue(L"Quarterly Report");
    Leave(title);
    CVxAVBackStageEdit& base = *panel.GetEdit(CVxAVBackStageInfoChild::kBaseURLId);
    base.ChangeValue(L"https://base.example/");
    Leave(base);
    EXPECT_EQ(CVxDocPropUtils::GetBaseURL(), L"https://base.example/");
    // Emptying the field is a change as well: the address must be removed, not kept because the
    // new value is empty.
    base.ChangeValue(L"");
    Leave(base);
    EXPECT_EQ(CVxDocPropUtils::GetBaseURL(), L"");

    Frame().GetBackstage().Close();
    // Saving comes before closing, so that the reopened document shows what reached the file and
    // not what was in memory.
    Run(ProgramCommandIds::kSave);
    Close(*doc);
    CVxAVDoc* reopened = Open(path);
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(InfoText(reopened->GetPDDoc(), "Title"), "Quarterly Report");
    Run(ProgramCommandIds::kInfoBackstage);
    // The page object is the one found before the document was closed. The page lives on and is
    // filled again from the document now in front.
    EXPECT_EQ(page->GetPanel()->GetEdit(CVxAVBackStageInfoChild::kTitleId)->GetValue(), L"Quarterly Report");
    // After the save there are no pending changes, so the label gives the file's real size where
    // it said before that the file was not saved.
    EXPECT_EQ(Label(*page->GetPanel(), CVxAVBackStageInfoChild::kSizeId),
              CVxDocPropUtils::FileSizeText(std::filesystem::file_size(path)));
}

TEST_F(BackstagePagesTest, TabMovesThroughTheInfoFieldsAndWhatIsTypedInEachIsSaved)
{
    const std::string path = TextPdf("tabbed.pdf", {"Tabbed"});
    CVxAVDoc* doc = Open(path);
    ASSERT_NE(doc, nullptr);
    Run(ProgramCommandIds::kInfoBackstage);
    auto* page = dynamic_cast<CVxAVBackStageInfo*>(View().GetForm(ProgramCommandIds::kInfoBackstage));
    ASSERT_NE(page, nullptr);
    CVxAVBackStageInfoChild& panel = *page->GetPanel();
    wxTextCtrl* title = panel.GetEdit(CVxAVBackStageInfoChild::kTitleId)->GetText();
    // The fields hear of the focus they lose only in the window that has the keyboard.
    Frame().Raise();
    PumpUntil([] { return Frame().IsActive(); });
    // The wait below matters: keys sent before the field has the focus would go to another
    // control.
    title->SetFocus();
    ASSERT_TRUE(PumpUntil([&] { return title->HasFocus(); }));
    wxUIActionSimulator user;
    // Keys go to the window under the pointer.
    user.MouseMove(title->GetScreenPosition() + title->GetSize() / 2);
    // The words follow the tab order of the fields: title, author, subject, keywords. Each Tab
    // leaves the field just typed in, which is the moment its value is written.
    for (const char* typed : {"Plan", "Ann", "Costs", "budget"}) {
        user.Text(typed);
        user.Char(WXK_TAB);
        // The simulated keys arrive as events. Pumping after each Tab lets the focus move before
        // the next word is typed, or the letters would land in the field before.
        Pump();
    }
    const std::pair<int, std::wstring> shown[] = {{CVxAVBackStageInfoChild::kTitleId, L"Plan"},
                                                  {CVxAVBackStageInfoChild::kAuthorId, L"Ann"},
                                                  {CVxAVBackStageInfoChild::kSubjectId, L"Costs"},
                                                  {CVxAVBackStageInfoChild::kKeywordsId, L"budget"}};
    for (const auto& [id, text] : shown) EXPECT_EQ(panel.GetEdit(id)->GetValue(), text) << id;
    // Four Tabs from the title lead through the other three fields to the fifth, the base URL.
    EXPECT_TRUE(panel.GetEdit(CVxAVBackStageInfoChild::kBaseURLId)->GetText()->HasFocus());

    Frame().GetBackstage().Close();
    Run(ProgramCommandIds::kSave);
    Close(*doc);
    CVxAVDoc* reopened = Open(path);
    ASSERT_NE(reopened, nullptr);
    const std::pair<const char*, const char*> saved[] = {
        {"Title", "Plan"}, {"Author", "Ann"}, {"Subject", "Costs"}, {"Keywords", "budget"}};
    // Read from the reopened file, so each word must have reached its own key. A mix-up of two
    // fields would show here even if the page looked right.
    for (const auto& [key, text] : saved) EXPECT_EQ(InfoText(reopened->GetPDDoc(), key), text) << key;
}

TEST_F(BackstagePagesTest, TheKeyboardAloneReachesTheTitleOnTheInfoPageAndCtrlSSavesIt)
{
    const std::string path = TextPdf("keyboard.pdf", {"Keyboard"});
    CVxAVDoc* doc = Open(path);
    ASSERT_NE(doc, nullptr);
    Frame().Raise();
    ASSERT_TRUE(PumpUntil([] { return Frame().IsActive(); }));
    // Keys go to the window under the pointer.
    PointAt(&ViewOf(*doc));
    wxUIActionSimulator keys;
    // Alt pressed and released with no other key between puts the ribbon into its key tip mode.
    // The letter that follows is then a choice in the ribbon and not text.
    keys.KeyDown(WXK_ALT);
    keys.KeyUp(WXK_ALT);
    Pump();
    keys.Char('f');
    ASSERT_TRUE(PumpUntil([] { return Frame().GetBackstage().IsOpen(); }));
    // The view was opened by a key, so its own buttons must offer key tips at once for the user to
    // go on without the mouse.
    EXPECT_TRUE(View().GetColumn()->AreKeyTipsShown()) << "the buttons' key tips";
    auto* page = dynamic_cast<CVxAVBackStageInfo*>(View().GetForm(ProgramCommandIds::kInfoBackstage));
    ASSERT_NE(page, nullptr);
    wxTextCtrl* title = page->GetPanel()->GetEdit(CVxAVBackStageInfoChild::kTitleId)->GetText();
    ASSERT_TRUE(PumpUntil([] { return wxWindow::FindFocus() == View().GetColumn(); })) << "the keys are in the view";
    // Past the page's two buttons to its first field.
    for (int i = 0; i < 3; ++i) {
        keys.Char(WXK_TAB);
        // Each Tab is handled before the next one is sent, so the three moves cannot run together.
        Pump();
    }
    ASSERT_TRUE(PumpUntil([&] { return title->HasFocus(); }));
    keys.Text("Typed title");
    // The field still has the focus here, so its text has not been written by leaving it. The save
    // has to take in the field being edited first, or the title would be lost.
    keys.Char('s', wxMOD_CONTROL);
    // Both conditions are awaited together: the view closes and the document stops being modified,
    // in whatever order the two happen.
    ASSERT_TRUE(PumpUntil([&] { return !Frame().GetBackstage().IsOpen() && !doc->IsModified(); }));

    Close(*doc);
    CVxAVDoc* reopened = Open(path);
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(InfoText(reopened->GetPDDoc(), "Title"), "Typed title");
}

TEST_F(BackstagePagesTest, AfterADialogOfTheInfoPageEscapeClosesOnlyTheDialogAndTheFirstClickOnFileOpensTheView)
{
    ASSERT_NE(Open(TextPdf("dialogs.pdf", {"Dialogs"})), nullptr);
    Frame().Raise();
    ASSERT_TRUE(PumpUntil([] { return Frame().IsActive(); }));
    // Clicks the real File button by its place in the ribbon. A command sent directly would not
    // show that the first mouse click gets through after a dialog.
    const auto clickFile = [] {
        const vx::ribbon::RibbonRect file = Frame().GetRibbon().GetMainButton()->GetRect();
        ClickAt(Frame().GetRibbonWindow(), {file.Centre().x, file.Centre().y});
    };
    // Escape, typed into the dialog once it shows.
    wxTimer escape;
    bool pressed = false;
    // A modal dialog holds the test's own code until it ends, but timers still fire in the
    // dialog's event loop. The Escape key is therefore sent from here.
    escape.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        for (wxWindow* window : wxTopLevelWindows)
            if (!pressed && dynamic_cast<CVxDocPropDlg*>(window) && window->IsShownOnScreen()) {
                // Set before the key is sent, so the later ticks of the 50 ms timer do not send a
                // second Escape. That one would reach the page and close the view.
                pressed = true;
                // As elsewhere in these tests, keys go to the window under the pointer, so the
                // pointer is put on the dialog first.
                PointAt(window);
                wxUIActionSimulator().Char(WXK_ESCAPE);
            }
    });
    escape.Start(50);
    // Three ways into a properties dialog: two buttons and a link. The casts give the list one
    // element type.
    for (int opener : {static_cast<int>(CVxAVBackStageInfo::kInitialViewId), static_cast<int>(CVxAVBackStageInfo::kSecurityId),
                       static_cast<int>(CVxAVBackStageInfoChild::kAllPropertiesLinkId)}) {
        clickFile();
        ASSERT_TRUE(PumpUntil([] { return Frame().GetBackstage().IsOpen(); })) << opener;
        auto* page = dynamic_cast<CVxAVBackStageInfo*>(View().GetForm(ProgramCommandIds::kInfoBackstage));
        ASSERT_NE(page, nullptr);
        wxWindow* control = page->FindWindow(opener);
        ASSERT_NE(control, nullptr) << opener;
        // Cleared for each round before the click. Left over as true, it would stop the timer from
        // answering this dialog and end the wait below at once.
        pressed = false;
        // A link takes its click on its text.
        ClickAt(control, wxPoint(8, control->GetSize().y / 2));
        ASSERT_TRUE(PumpUntil([&] { return pressed; })) << opener;
        // A dialog that has ended can stay in the window list for a while, so the wait is for none
        // to be shown and not for none to exist.
        ASSERT_TRUE(PumpUntil([] {
            for (wxWindow* window : wxTopLevelWindows)
                if (dynamic_cast<CVxDocPropDlg*>(window) && window->IsShown()) return false;
            return true;
        })) << opener;
        // One more round of events gives a stray Escape time to arrive, so that the check after it
        // would notice a view closed by mistake.
        Pump();
        EXPECT_TRUE(Frame().GetBackstage().IsOpen()) << "Escape was the dialog's, " << opener;
        // Half the height of the back button's area is its middle, at the top of the column. The
        // view is closed the way a user does it, so the next round starts with a real click on
        // File.
        ClickAt(View().GetColumn(), wxPoint(20, vx::backstage::BackstageButtonColumn::kBackHeight / 2));
        ASSERT_TRUE(PumpUntil([] { return !Frame().GetBackstage().IsOpen(); })) << opener;
    }
    // Stopped before the last click, since no more dialogs are expected and the handler works on
    // variables of this test.
    escape.Stop();
    clickFile();
    EXPECT_TRUE(PumpUntil([] { return Frame().GetBackstage().IsOpen(); })) << "the first click on File";
}

TEST_F(BackstagePagesTest, PropertyUtilitiesShowVersionsAndSizesAsTheUserReadsThem)
{
    EXPECT_EQ(CVxDocPropUtils::VersionText(1, 7), L"1.7 (Acrobat 8.x)");
    EXPECT_EQ(CVxDocPropUtils::VersionText(1, 0), L"1.0 (Acrobat 2.0)");
    // Needs to run before a document is opened here: without one in front the size is an empty
    // text and not zero.
    EXPECT_EQ(CVxDocPropUtils::GetFileSizeText(), L"") << "no front document";
    CVxAVDoc* doc = Open(TextPdf("long.pdf", {"Long"}));
    ASSERT_NE(doc, nullptr);
    // The title is longer than what the function returns: of 300 letters the first 255 come back,
    // and the rest is cut without an error.
    const std::string title(300, 'T');
    VX_ENTRY(gPDModelHFT, PDModel_DocSetInfoText)(doc->GetPDDoc(), "Title", title.c_str(), 300);
    EXPECT_EQ(CVxDocPropUtils::GetStringFromDict("Title"), std::wstring(255, L'T'));
}

TEST_F(BackstagePagesTest, APageMadeOnFirstShowIsCompleteAndMadeOnce)
{
    // The program's pages are attached at start-up and make their windows when first shown; the
    // Share page with a document to share.
    ASSERT_NE(Open(TextPdf("share.pdf", {"Share"})), nullptr);
    // The ribbon's own description of the Share button lists its pages. The test uses it to
    // compare the page that was made with the one the description points to.
    const CVxAVElementResource* share = CVxAVRibbonBar::Main()->FindBackstageElement(QzAtom("AVRibbon:Main:Share:Btn"));
    ASSERT_NE(share, nullptr);
    ASSERT_EQ(share->pages.size(), 1u);
    Run(ProgramCommandIds::kShareBackstage);
    ASSERT_TRUE(Frame().GetBackstage().IsOpen());
    CVxAVBackStageShareMailChild* email = CVxAVBackstagePages::Email();
    ASSERT_NE(email, nullptr);
    // The page is first turned into its base window pointer and then into the handle type. A
    // direct cast from the derived class could give another address when the class has several
    // bases.
    EXPECT_EQ(share->pages[0]->window, reinterpret_cast<HWND>(static_cast<wxWindow*>(email)));
    EXPECT_TRUE(email->IsShownOnScreen());
    EXPECT_FALSE(email->GetChildren().empty()) << "the page's controls";
    // Without the plug-in that sends mail the button is grey, as its command is.
    email->UpdateWindowUI(wxUPDATE_UI_RECURSE);
    EXPECT_FALSE(email->FindWindow(CVxAVBackStageShareMailChild::kSendId)->IsEnabled());
    EXPECT_TRUE(static_cast<wxButton*>(email->FindWindow(CVxAVBackStageShareMailChild::kSendId))->GetBitmap().IsOk())
        << "the send button's picture";
    auto* page = dynamic_cast<CVxAVBackStageShare*>(View().GetForm(ProgramCommandIds::kShareBackstage));
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->GetNavigation()->Items().size(), 1u);
    EXPECT_EQ(page->GetNavigation()->Items()[0].text, L"Email");
    // The picture belongs to the entry in the page list and is checked apart from the picture on
    // the page's send button.
    EXPECT_TRUE(page->GetNavigation()->Items()[0].icon.IsOk());

    Frame().GetBackstage().Close();
    Run(ProgramCommandIds::kShareBackstage);
    // The same pointer after closing and reopening shows that the window was kept. A second one
    // would lose what the user had entered and leave the stored window outdated.
    EXPECT_EQ(CVxAVBackstagePages::Email(), email) << "made once";
    EXPECT_TRUE(email->IsShownOnScreen());
}

TEST_F(BackstagePagesTest, OpenListsRecentDocumentsFirstAndOpensTheChosenOne)
{
    const std::string first = TextPdf("first.pdf", {"First"});
    const std::string second = TextPdf("second.pdf", {"Second"});
    // Each document is opened and closed in turn, so the second is the latest and must come first
    // in the list.
    for (const std::string& path : {first, second}) {
        CVxAVDoc* doc = Open(path);
        ASSERT_NE(doc, nullptr);
        Close(*doc);
    }
    Run(ProgramCommandIds::kOpenBackstage);
    ASSERT_TRUE(Frame().GetBackstage().IsOpen());
    CVxAVBackStageOpenRecDocChild& recent = *CVxAVBackstagePages::RecentDocuments();
    EXPECT_TRUE(recent.IsShownOnScreen());
    MyCBCGPRecentDocsListBox& list = recent.GetList();
    // At least two and not exactly two: the list is shared by the suite and may hold documents of
    // earlier tests.
    ASSERT_GE(list.Items().size(), 2u);
    EXPECT_EQ(list.Items()[0].text, L"second.pdf");
    EXPECT_EQ(list.Items()[1].path, vx::NativePath::FromBytes(first));
    // The first row is chosen from the start, so the keyboard can open the latest document
    // directly.
    EXPECT_EQ(list.GetSelection(), 0);
    auto* page = dynamic_cast<CVxAVBackStageOpen*>(View().GetForm(ProgramCommandIds::kOpenBackstage));
    ASSERT_NE(page, nullptr);
    for (const vx::backstage::BackstageListItem& item : page->GetNavigation()->Items())
        EXPECT_TRUE(item.icon.IsOk()) << "the page's picture: " << item.text;

    // The pin at the right end of a row pins it above the others and unpins it again.
    const auto clickPin = [&list](int row) {
        // Eight pixels from the right edge lies within the pin and not the rest of the row, where
        // a click would open the document. The row number is read at the time of the click,
        // because pinning moves rows.
        ClickAt(&list, wxPoint(list.GetClientSize().x - 8, list.GetItemRect(static_cast<size_t>(row)).GetY() + 20));
        Pump();
    };
    // Row 1 is first.pdf. Pinned, it goes above second.pdf although that one is more recent, and
    // so it is row 0 from here on.
    clickPin(1);
    EXPECT_EQ(list.Items()[0].path, vx::NativePath::FromBytes(first));
    EXPECT_TRUE(list.Items()[0].pinned);
    EXPECT_FALSE(list.Items()[1].pinned);
    EXPECT_TRUE(Frame().GetBackstage().IsOpen()) << "a pin opens nothing";
    // Without its pin the document falls back to its place by recency, so second.pdf leads again.
    // This also shows that pinning did not count as a use of the document.
    clickPin(0);
    EXPECT_EQ(list.Items()[0].text, L"second.pdf");
    EXPECT_FALSE(list.Items()[1].pinned);

    // Row 1 is first.pdf again after the unpinning. Choosing it opens the document and closes the
    // view.
    list.ChooseRow(1);
    EXPECT_FALSE(Frame().GetBackstage().IsOpen());
    ASSERT_NE(FrontDoc(), nullptr);
    EXPECT_EQ(FrontDoc()->PathName(), vx::NativePath::FromBytes(first));
}

// The document opens before the view closes: what its open has to say comes over the Open page.
TEST_F(BackstagePagesTest, ARecentDocumentThatCannotOpenSaysSoOverTheOpenPage)
{
    auto* recent = dynamic_cast<CVxRecentFileList*>(Documents().RecentFiles());
    ASSERT_NE(recent, nullptr);
    // The path is added to the list without a file being made for it, so the open must fail after
    // the row is chosen.
    recent->Add(vx::NativePath::FromBytes(PathOf("gone.pdf")));
    Run(ProgramCommandIds::kOpenBackstage);
    MyCBCGPRecentDocsListBox& list = CVxAVBackstagePages::RecentDocuments()->GetList();
    ASSERT_FALSE(list.Items().empty());
    ASSERT_EQ(list.Items()[0].text, L"gone.pdf");
    // Static because the replacement below has to be a plain function and so cannot capture a
    // local variable. It is cleared here since a repeated run would find the old entries.
    static std::vector<bool> openWhenTold;
    openWhenTold.clear();
    const ReplacedEntry alert(gZevaDoriHFT, kZevaDoriSlotCount, AVAlertNoteW_Internal_Slot,
                              reinterpret_cast<HFTEntry>(+[](ASText) {
                                  // Notes the view's state at the moment of the message. Looking
                                  // after ChooseRow returns would be too late, as the view is
                                  // closed by then.
                                  openWhenTold.push_back(Frame().GetBackstage().IsOpen());
                              }));
    list.ChooseRow(0);
    // One element that is true says two things: the message came once, and the page was still open
    // beneath it.
    EXPECT_EQ(openWhenTold, std::vector<bool>{true});
    // The view closes after the message even though no document was opened.
    EXPECT_FALSE(Frame().GetBackstage().IsOpen());
}

// A thin line parts the page list from the page area, over the area's height only.
TEST_F(BackstagePagesTest, AVerticalLineDividesThePageListFromThePage)
{
    Run(ProgramCommandIds::kOpenBackstage);
    ASSERT_TRUE(Frame().GetBackstage().IsOpen());
    auto* page = dynamic_cast<CVxAVBackStageOpen*>(View().GetForm(ProgramCommandIds::kOpenBackstage));
    ASSERT_NE(page, nullptr);
    page->Update();
    // The screen is read and not the window's own drawing, so the painting needs some rounds of
    // the event loop to get there.
    for (int i = 0; i < 30; ++i) Pump();
    const ScreenShot shot = ScreenShot::Take(testing::TempDir());
    // A width of zero means that no picture was taken, and reading pixels from it would prove
    // nothing.
    ASSERT_GT(shot.Width(), 0);
    const wxRect list = page->GetNavigation()->GetRect();
    // The middle of the gap between the list and the page area. GetRight is the last column inside
    // the list, hence the added one: with a right edge of 199 and a page area at 209 this gives
    // 409 / 2 = 204.
    const int between = (list.GetRight() + 1 + page->GetPlaceholder().GetLeft()) / 2;
    const auto isWhite = [&](int x, int y) {
        // The picture covers the screen, while the positions here are counted from the page's
        // corner.
        const wxPoint at = page->ClientToScreen({x, y});
        const Rgb pixel = shot.At(at.x, at.y);
        return pixel.r == 255 && pixel.g == 255 && pixel.b == 255;
    };
    const int middle = list.GetTop() + list.GetHeight() / 2;
    EXPECT_FALSE(isWhite(between, middle)) << "the line";
    // Three pixels to the left must be plain background, so what was found is a thin line and not
    // a filled gap.
    EXPECT_TRUE(isWhite(between - 3, middle)) << "beside the line";
    // Ten pixels above the list the same column must be white, since the line is not to run up
    // beside the page's heading.
    EXPECT_TRUE(isWhite(between, list.GetTop() - 10)) << "above the list";
}

TEST_F(BackstagePagesTest, ARecentDocumentShowsItsTypesIconAndAnAddressOrAGoneFileTheGenericOne)
{
    // The folder and file names hold letters outside ASCII, so a path converted wrongly on its way
    // to the icon lookup would end with the generic icon.
    const std::filesystem::path folder = std::filesystem::path(PathOf("Dossiers é"));
    const std::wstring pdf = vx::NativePath::FromBytes(DocumentIn(folder, "café-日本.pdf"));
    const std::filesystem::path picture = folder / "vue-日本.png";
    // The contents are not an image at all. The file is a PNG by its name alone.
    std::ofstream(picture) << "picture";
    // This file is never written, so its row refers to something that does not exist, although its
    // ending is that of a PDF.
    const std::wstring gone = vx::NativePath::FromPath(folder / "parti.pdf");
    const std::wstring address = L"https://example.com/café.pdf";
    auto* recent = dynamic_cast<CVxRecentFileList*>(Documents().RecentFiles());
    ASSERT_NE(recent, nullptr);
    for (const std::wstring& path : {gone, vx::NativePath::FromPath(picture), pdf, address}) recent->Add(path);
    Run(ProgramCommandIds::kOpenBackstage);
    const MyCBCGPRecentDocsListBox& list = CVxAVBackstagePages::RecentDocuments()->GetList();
    // Rows are found by path because their order depends on what was added last. A missing row is
    // reported and answered with an empty bitmap, which SamePixels treats as equal to nothing.
    const auto iconOf = [&list](const std::wstring& path) {
        for (const vx::backstage::BackstageListItem& item : list.Items())
            if (item.path == path) return item.icon;
        ADD_FAILURE() << "no row for " << vx::NativePath::ToBytes(path);
        return wxBitmap();
    };
    // Asked for in the size the list uses at 96 DPI. At another size the comparison would say
    // different for every row, whatever its icon.
    const wxBitmap generic = wxArtProvider::GetBitmap(wxART_NORMAL_FILE, wxART_LIST, wxSize(32, 32));
    EXPECT_FALSE(SamePixels(iconOf(pdf), generic)) << "the theme's icon of PDF documents";
    EXPECT_FALSE(SamePixels(iconOf(vx::NativePath::FromPath(picture)), generic)) << "the theme's icon of PNG images";
    // Two icons that merely differ from the generic one could still be a single icon for all known
    // types, so they are compared with each other as well.
    EXPECT_FALSE(SamePixels(iconOf(pdf), iconOf(vx::NativePath::FromPath(picture)))) << "each type its own";
    EXPECT_TRUE(SamePixels(iconOf(gone), generic));
    EXPECT_TRUE(SamePixels(iconOf(address), generic));
}

TEST_F(BackstagePagesTest, TheRecentListsIconsGrowWithTheScreensResolution)
{
    // Opening and closing one document fills both lists: its path goes to the recent documents and
    // its folder to the recent folders.
    CVxAVDoc* doc = Open(DocumentIn(std::filesystem::path(PathOf("sized")), "sized.pdf"));
    ASSERT_NE(doc, nullptr);
    Close(*doc);
    CVxAVRecentFilesListBox& documents = CVxAVBackstagePages::RecentDocuments()->GetList();
    CVxAVRecentFilesListBox& folders = CVxAVBackstagePages::OpenComputer()->GetList();
    // The side is 32 * DPI / 96: 32 at 96 DPI, 40 at 120 and 48 at 144.
    for (const auto& [dpi, side] : {std::pair{96, 32}, std::pair{120, 40}, std::pair{144, 48}}) {
        // Declared inside the loop, so the real resolution is back before the next value is set.
        ScreenDpiAt screen(dpi);
        for (CVxAVRecentFilesListBox* list : {&documents, &folders}) {
            // The rows still carry icons of the former size. Filling the list again makes them
            // anew at the DPI now set.
            list->Fill();
            ASSERT_FALSE(list->Items().empty());
            for (const vx::backstage::BackstageListItem& item : list->Items())
                EXPECT_EQ(item.icon.GetSize(), wxSize(side, side)) << dpi << " DPI: " << item.text;
        }
    }
}

TEST_F(BackstagePagesTest, ARecentFolderShowsTheSystemOpenDialogInThatFolder)
{
    const std::filesystem::path folder = std::filesystem::path(PathOf("recent"));
    CVxAVDoc* doc = Open(DocumentIn(folder, "kept.pdf"));
    ASSERT_NE(doc, nullptr);
    Close(*doc);
    // The replaceable dialog of the host table is not the one asked.
    const HFTEntry replaced = gZevaDoriHFT.table[AVAppOpenDialog_Internal_Slot];
    // With the slot empty, a folder that still asked the host table's dialog could not be answered
    // through the table. The system's dialog, caught by the hook below, has to be the one used.
    gZevaDoriHFT.table[AVAppOpenDialog_Internal_Slot] = nullptr;

    Run(ProgramCommandIds::kOpenBackstage);
    CVxAVBackStageOpenComputerChild& computer = *CVxAVBackstagePages::OpenComputer();
    ASSERT_FALSE(computer.GetList().Items().empty());
    // The folder of the document just closed is the latest and so comes first, which is why row 0
    // can be chosen further down.
    ASSERT_EQ(computer.GetList().PathAt(0), vx::NativePath::FromPath(folder));
    wxWindow* browse = computer.FindWindow(CVxAVBackStageOpenComputerChild::kBrowseId);
    EXPECT_TRUE(static_cast<wxButton*>(browse)->GetBitmap().IsOk()) << "the Browse button's picture";
    // The folder list is as tall as its rows need and no wider than 600; Browse follows it.
    const wxRect list = computer.GetList().GetRect();
    // Up to 45 pixels a row and 20 to spare: two folders allow a height of 110. A list stretched
    // over the page would be taller.
    EXPECT_LE(list.height, 45 * static_cast<int>(computer.GetList().Items().size()) + 20);
    EXPECT_LE(list.width, 600);
    // Browse starts 15 pixels under the list. The one added to GetBottom leads from the last row
    // of pixels to the first one below, and two pixels are left for rounding.
    EXPECT_NEAR(browse->GetRect().y, list.GetBottom() + 1 + 15, 2);
    // In place before the row is chosen, because the dialog is asked for within that call and
    // would otherwise open and block the test.
    FileDialogAnswer answer;
    computer.GetList().ChooseRow(0);
    // The entry goes back before the results are checked, so a failed check here leaves the table
    // whole.
    gZevaDoriHFT.table[AVAppOpenDialog_Internal_Slot] = replaced;
    EXPECT_EQ(answer.folders, std::vector<std::wstring>{vx::NativePath::FromPath(folder)});
    EXPECT_TRUE(Frame().GetBackstage().IsOpen()) << "a cancelled dialog leaves the page open";
}

TEST_F(BackstagePagesTest, SaveAsInARecentFolderStartsTheSaveDialogThereInBothFormats)
{
    const std::filesystem::path folder = std::filesystem::path(PathOf("kept"));
    CVxAVDoc* doc = Open(DocumentIn(folder, "draft.pdf"));
    ASSERT_NE(doc, nullptr);
    const HFTEntry saved = gZevaDoriHFT.table[AVAppSaveDialog_Internal_Slot];
    // The replaced entry records the start folder and names the file to write. The saving itself
    // runs through the program's real code.
    gZevaDoriHFT.table[AVAppSaveDialog_Internal_Slot] = reinterpret_cast<HFTEntry>(&FakeSaveDialog);
    // The records are shared by the whole program run, and their count makes the file names.
    // Cleared, they make the first answer copy1.pdf.
    gSaveFolders.clear();

    Run(ProgramCommandIds::kSaveAsBackstage);
    CVxAVBackStageSaveAsComputerChild& computer = *CVxAVBackstagePages::SaveAsComputer();
    EXPECT_TRUE(computer.IsShownOnScreen());
    ASSERT_FALSE(computer.GetList().Items().empty());
    EXPECT_EQ(computer.GetList().PathAt(0), vx::NativePath::FromPath(folder));
    computer.GetList().ChooseRow(0);
    // The dialog's answer and the file on disk are awaited together, since the call that chooses
    // the row need not have finished the save.
    ASSERT_TRUE(PumpUntil([&] { return gSaveFolders.size() == 1 && std::filesystem::exists(folder / "copy1.pdf"); }));
    EXPECT_EQ(gSaveFolders[0], vx::NativePath::FromPath(folder));
    ASSERT_GT(Documents().RecentFiles()->Size(), 0);
    EXPECT_EQ((*Documents().RecentFiles())[0], vx::NativePath::FromPath(folder / "copy1.pdf")) << "the saved copy is a recent document";

    // The page is shown again for the second save and keeps its controls, which is why the
    // reference to it taken above can still be used.
    Run(ProgramCommandIds::kSaveAsBackstage);
    ASSERT_EQ(computer.GetFormat().GetCount(), 2u);
    EXPECT_TRUE(computer.GetFormat().GetItemBitmap(CVxAVBackStageSaveAsComputerChild::kFlattenedPdf).IsOk());
    // Setting the selection from code sends no event, so the save must read the box itself when it
    // starts.
    computer.GetFormat().SetSelection(CVxAVBackStageSaveAsComputerChild::kFlattenedPdf);
    computer.GetList().ChooseRow(0);
    ASSERT_TRUE(PumpUntil([&] { return gSaveFolders.size() == 2 && std::filesystem::exists(folder / "copy2.pdf"); }));
    EXPECT_EQ(gSaveFolders[1], vx::NativePath::FromPath(folder));
    // The choice of format survives the save. A page that reset it would quietly save the user's
    // next copy in the other format.
    EXPECT_EQ(computer.GetFormat().GetSelection(), CVxAVBackStageSaveAsComputerChild::kFlattenedPdf);
    gZevaDoriHFT.table[AVAppSaveDialog_Internal_Slot] = saved;
}

// From the keyboard and the mouse: a folder chosen on the Open page, though its Open dialog is
// cancelled, is where the next Save As dialog starts; the one after starts by the document again.
TEST_F(BackstagePagesTest, ARecentFolderChosenOnTheOpenPageStartsTheNextSaveAsDialogThereOnce)
{
    // The Save As dialog reads its preferences, as the program has them from its start.
    TheHostApplication().preferences.Load("Software\\Velox\\Zenit\\RecentFolderTest\\Preferences", nullptr);
    const std::filesystem::path chosen = std::filesystem::path(PathOf("chosen"));
    const std::filesystem::path work = std::filesystem::path(PathOf("work"));
    // Opened and closed again just to make its folder a recent one. The document that is to be
    // saved comes after it, from another folder.
    CVxAVDoc* earlier = Open(DocumentIn(chosen, "earlier.pdf"));
    ASSERT_NE(earlier, nullptr);
    Close(*earlier);
    ASSERT_NE(Open(DocumentIn(work, "current.pdf")), nullptr);
    Frame().Raise();
    ASSERT_TRUE(PumpUntil([] { return Frame().IsActive(); }));
    // Thirty pixels from the left is inside the row's picture or text and away from its right end,
    // and half the height is its middle.
    const auto clickRow = [](wxVListBox& list, size_t row) {
        const wxRect rect = list.GetItemRect(row);
        ClickAt(&list, wxPoint(rect.x + 30, rect.y + rect.height / 2));
    };
    // File, then the page's button in the view's column.
    const auto showPage = [](int page) {
        // File is clicked only when the view is closed. With the view open the column's buttons
        // are already there to be clicked.
        if (!Frame().GetBackstage().IsOpen()) {
            const vx::ribbon::RibbonRect file = Frame().GetRibbon().GetMainButton()->GetRect();
            ClickAt(Frame().GetRibbonWindow(), {file.Centre().x, file.Centre().y});
            // A failed assertion in a lambda leaves the lambda and not the test, so a page that
            // did not show is reported here and again by the steps that follow.
            ASSERT_TRUE(PumpUntil([] { return Frame().GetBackstage().IsOpen(); }));
        }
        vx::backstage::BackstageButtonColumn& column = *View().GetColumn();
        const auto& items = column.Items();
        // The button is looked up by its command. Its position depends on which other entries the
        // column has.
        const auto item = std::find_if(items.begin(), items.end(), [page](const auto& i) { return i.id == page; });
        ASSERT_NE(item, items.end());
        const wxRect rect = column.GetItemRect(static_cast<size_t>(item - items.begin()));
        ClickAt(&column, wxPoint(rect.x + rect.width / 2, rect.y + rect.height / 2));
        // A page may be made at its first show, so the wait asks whether the form exists before
        // asking whether it can be seen.
        ASSERT_TRUE(PumpUntil([page] { return View().GetForm(page) && View().GetForm(page)->IsShownOnScreen(); }));
    };

    showPage(ProgramCommandIds::kOpenBackstage);
    auto* open = dynamic_cast<CVxAVBackStageOpen*>(View().GetForm(ProgramCommandIds::kOpenBackstage));
    ASSERT_NE(open, nullptr);
    const std::vector<vx::backstage::BackstageListItem>& pages = open->GetNavigation()->Items();
    // Found by its label, because this is what a user looks for, and its number in the list is of
    // no interest to the test.
    const auto computerPage = std::find_if(pages.begin(), pages.end(), [](const auto& item) { return item.text == L"Computer"; });
    ASSERT_NE(computerPage, pages.end());
    clickRow(*open->GetNavigation(), static_cast<size_t>(computerPage - pages.begin()));
    CVxAVBackStageOpenComputerChild& computer = *CVxAVBackstagePages::OpenComputer();
    ASSERT_TRUE(PumpUntil([&] { return computer.IsShownOnScreen(); }));
    // Starts at -1, so a folder that is not in the list fails the check below and no arbitrary row
    // is clicked.
    int row = -1;
    for (size_t i = 0; i < computer.GetList().Items().size(); ++i)
        if (computer.GetList().PathAt(static_cast<int>(i)) == vx::NativePath::FromPath(chosen)) row = static_cast<int>(i);
    ASSERT_GE(row, 0) << "the folder is a recent one";

    FileDialogAnswer answer;
    clickRow(computer.GetList(), static_cast<size_t>(row));
    // The dialog is cancelled by the hook. The folder must be remembered all the same, since
    // choosing it is what counts.
    ASSERT_TRUE(PumpUntil([&] { return answer.folders.size() == 1; }));
    EXPECT_EQ(answer.folders[0], vx::NativePath::FromPath(chosen)) << "the Open dialog";

    // Save As page, Browse: the Save As dialog, twice.
    for (const std::filesystem::path& expected : {chosen, work}) {
        // Taken before the click, so the wait below is for one new dialog, whatever number came
        // earlier.
        const size_t shown = answer.folders.size();
        showPage(ProgramCommandIds::kSaveAsBackstage);
        wxWindow* browse = CVxAVBackstagePages::SaveAsComputer()->FindWindow(CVxAVBackStageSaveAsComputerChild::kBrowseId);
        ASSERT_TRUE(PumpUntil([browse] { return browse->IsShownOnScreen(); }));
        ClickAt(browse, wxPoint(browse->GetSize().x / 2, browse->GetSize().y / 2));
        ASSERT_TRUE(PumpUntil([&] { return answer.folders.size() == shown + 1; })) << expected;
        EXPECT_EQ(answer.folders.back(), vx::NativePath::FromPath(expected)) << "the Save As dialog";
    }
}

// Drawn for 96 DPI, the picture grows with the screen's resolution in both directions (in the
// display's own pixels), as far from the box's left edge as from the frame beside it.
void ExpectPictureDrawnForTheScreen(const CVxAboutDlg& about)
{
    const auto* picture = dynamic_cast<wxStaticBitmap*>(about.FindWindow(CVxAboutDlg::kPictureId));
    const wxWindow* frame = about.FindWindow(CVxAboutDlg::kFrameId);
    ASSERT_NE(picture, nullptr) << "the product picture";
    ASSERT_NE(frame, nullptr);
    int dpiX = 0;
    int dpiY = 0;
    InitScreenDpi();
    GetScreenDpi(dpiX, dpiY);
    // The expected size comes from the picture itself and the program's own scaling, so another
    // picture would need no change here. A width of 200 at 96 DPI becomes 250 at 120.
    wxSize expected = CVxAVRibbonImages::Picture(724).GetSize();
    ScaleForDpi(expected.x, expected.y, dpiX, dpiY);
    // The bitmap is measured and not the control, which could have the right size around a picture
    // that was not scaled.
    const wxSize shown = picture->GetBitmap().GetSize();
    // One pixel of difference is allowed, as two ways of scaling may round differently.
    EXPECT_NEAR(shown.x, expected.x, 1) << dpiX << " DPI";
    EXPECT_NEAR(shown.y, expected.y, 1) << dpiY << " DPI";
    // The gap on the left must equal the gap on the right. With the picture at 10 and 100 wide its
    // last column is 109, and a frame at 120 leaves 120 - 109 - 1 = 10.
    EXPECT_EQ(picture->GetPosition().x, frame->GetPosition().x - picture->GetRect().GetRight() - 1) << dpiX << " DPI";
}

TEST_F(BackstagePagesTest, AboutShowsTheProgramVersionAndItsDocumentsAsText)
{
    CVxAboutDlg about(&Frame());
    // Queued before DoModal, which runs it from its event loop. Queued after, it would come when
    // the box had been closed, and nothing would close it.
    wxTheApp->CallAfter([&about] {
        EXPECT_EQ(Label(about, CVxAboutDlg::kVersionId), L"Velox Zenit 9.0.0.0");
        ExpectPictureDrawnForTheScreen(about);
        about.EndDialog(CVxAboutDlg::IdOk);
    });
    EXPECT_EQ(about.DoModal(), CVxAboutDlg::IdOk);
    // The documents are loaded without their dialog, so this checks the conversion to text and not
    // the display.
    for (int document : {CVxAboutDlg::kLegalNotices, CVxAboutDlg::kLicence}) {
        const std::wstring text = CVxRTFViewDlg::LoadText(document);
        EXPECT_NE(text.find(L"Velox Zenit"), std::wstring::npos) << document;
        // A backslash begins each control word of rich text, so finding none shows that no markup
        // was left in the text.
        EXPECT_EQ(text.find(L"\\"), std::wstring::npos) << document;
    }
}

TEST_F(BackstagePagesTest, TheAboutPictureGrowsInBothDirectionsWithTheScreensResolution)
{
    for (int dpi : {120, 144}) {
        // Made before the box, since the picture is sized as the box is built. It also ends after
        // the box, so the DPI does not change under a window that is still alive.
        ScreenDpiAt screen(dpi);
        CVxAboutDlg about(&Frame());
        wxTheApp->CallAfter([&about] {
            ExpectPictureDrawnForTheScreen(about);
            about.EndDialog(CVxAboutDlg::IdOk);
        });
        EXPECT_EQ(about.DoModal(), CVxAboutDlg::IdOk);
    }
}

// The learning centre keeps its start-up choice in the preferences, here in a registry of the test's own.
class LearningCenterTest : public BackstagePagesTest {
protected:
    void SetUp() override
    {
        BackstagePagesTest::SetUp();
        // The offline page is looked for in the program's folder, which the environment names here
        // because the test program lies elsewhere.
        vx::html::ModuleFolder::Set(std::getenv("VX_BIN_DIR"));
        m_registry = std::filesystem::path(PathOf("registry"));
        std::filesystem::create_directories(m_registry);
        // Set before the preferences are initialised, so that they read and write in the test's
        // folder from the first access and leave the user's settings alone.
        setenv("VELOX_REGISTRY_DIR", m_registry.c_str(), 1);
        TheHostApplication().preferences.Initialize(9);
    }
    void TearDown() override
    {
        // A test may stop with the dialog still open, so it is closed here if there is one.
        if (CVxLearningCenterDlg* dialog = CVxLearningCenterDlg::Current()) dialog->EndDialog(CVxLearningCenterDlg::IdOk);
        // Ending the dialog does not remove it at once. The wait keeps the preferences alive until
        // it is gone, as it stores its start-up choice in them.
        PumpUntil([] { return CVxLearningCenterDlg::Current() == nullptr; });
        TheHostApplication().preferences.Destroy();
        // Cleared after the preferences are destroyed, so whatever they write at their end still
        // goes to the test's folder.
        unsetenv("VELOX_REGISTRY_DIR");
        BackstagePagesTest::TearDown();
    }
    static void SetOnlineAddress(const std::string& url)
    {
        // The address is a text among the program's strings. Replacing the string leads the dialog
        // to the local server with no special path in the program.
        vx::fw::ModuleState::Current()->SetString(vx::fw::ModuleState::Language(), ProgramStringIds::kLearningCenterAddress,
                                                  wxString(url).ToStdWstring());
    }
    // Hides the base fixture's function of the same name: here it is the dialog's browser view. It
    // may be called only while the dialog is open.
    static vx::html::HtmlView& View() { return *CVxLearningCenterDlg::Current()->GetView(); }

    LoopbackHttpServer server;
    std::filesystem::path m_registry;
};

TEST_F(LearningCenterTest, ShowsTheOnlinePageAndSendsOnlyWebAddressesToTheBrowser)
{
    // Set before the dialog is shown, as the dialog takes its address from the string when it
    // loads.
    SetOnlineAddress(server.Url("/bytes/64/index.html"));
    const auto online = [this] {
        // Both the address and the finished load are needed: the offline page also reaches the
        // complete state, and the address can be the right one before the page has arrived.
        return View().GetLocationUrl() == wxString(server.Url("/bytes/64/index.html")).ToStdWstring() &&
               View().GetReadyState() == vx::html::HtmlReadyState::Complete;
    };
    // A page that misses the window's load time gives way to the offline one, as it should; on a
    // busy machine the browser engine's first start alone can take that long, so the window is
    // opened again, as a user would, while the offline page came instead.
    bool shown = false;
    for (int attempt = 0; attempt < 4 && !shown; ++attempt) {
        if (CVxLearningCenterDlg* earlier = CVxLearningCenterDlg::Current()) {
            earlier->EndDialog(CVxLearningCenterDlg::IdOk);
            // The new window must not be opened until the old one is gone, or Current could still
            // give the old one.
            ASSERT_TRUE(PumpUntil([] { return CVxLearningCenterDlg::Current() == nullptr; }));
        }
        CVxLearningCenterDlg::Show(&Frame());
        ASSERT_NE(CVxLearningCenterDlg::Current(), nullptr);
        // The wait ends in either of two ways: the online page is complete, or the load timer has
        // stopped and some page is complete, which means that the offline one came. The last term
        // tells the two apart, so the second way leads to another attempt.
        shown = PumpUntil([&] { return online() || !CVxLearningCenterDlg::Current()->IsLoadTimerRunning() &&
                                                       View().GetReadyState() == vx::html::HtmlReadyState::Complete; }) &&
                online();
    }
    ASSERT_TRUE(shown);
    std::vector<std::wstring> launched;
    // From here on addresses go into a list, and no real browser starts on the machine that runs
    // the test.
    View().SetBrowserLauncher([&launched](const std::wstring& url) { launched.push_back(url); });
    for (const char* url : {"file:///etc/passwd", "https://help.example/page"}) {
        // A request for a new window is made by hand, as if a link on the page had asked for one.
        // The page itself needs no such links.
        wxWebViewEvent request(wxEVT_WEBVIEW_NEWWINDOW, View().GetWebView()->GetId(), url, "");
        request.SetEventObject(View().GetWebView());
        View().GetWebView()->HandleWindowEvent(request);
    }
    // The file address was handed over first and must leave no trace. The web address after it
    // shows that the launcher was working.
    EXPECT_EQ(launched, std::vector<std::wstring>{L"https://help.example/page"});
}

TEST_F(LearningCenterTest, ShowsTheOfflinePageWhenTheServerDoesNotAnswerAndRemembersTheStartupChoice)
{
    // The server answers this path with an error page, so the load ends, but not with the page
    // that was asked for.
    SetOnlineAddress(server.Url("/404"));
    CVxLearningCenterDlg::Show(&Frame());
    ASSERT_NE(CVxLearningCenterDlg::Current(), nullptr);
    ASSERT_TRUE(PumpUntil([this] {
        return View().GetReadyState() == vx::html::HtmlReadyState::Complete &&
               View().GetWebView()->GetPageSource().Contains("Welcome to Velox Zenit");
    }));
    // Still running, the timer could fire later and load the offline page over itself.
    EXPECT_FALSE(CVxLearningCenterDlg::Current()->IsLoadTimerRunning());
    auto* box = dynamic_cast<wxCheckBox*>(CVxLearningCenterDlg::Current()->FindWindow(CVxLearningCenterDlg::kHideAtStartupId));
    ASSERT_NE(box, nullptr);
    const bool before = CVxLearningCenterDlg::ShowsAtStartup();
    // The box says hide and the setting says show, so the two are opposites.
    EXPECT_EQ(box->GetValue(), !before);
    // The box held the opposite of this value, so setting it is one click. With the window shown
    // at start-up, before is true and the box goes from clear to ticked.
    box->SetValue(before);
    wxCommandEvent click(wxEVT_CHECKBOX, box->GetId());
    click.SetEventObject(box);
    // Code that sets a check box sends no event, so one is made by hand. It carries the new state
    // as its number, since a handler may read that and not the box.
    click.SetInt(before);
    box->HandleWindowEvent(click);
    EXPECT_EQ(CVxLearningCenterDlg::ShowsAtStartup(), !before);
    // The second click goes the other way. It shows that the choice can be taken back and leaves
    // the setting as it was found.
    box->SetValue(!before);
    click.SetInt(!before);
    box->HandleWindowEvent(click);
    EXPECT_EQ(CVxLearningCenterDlg::ShowsAtStartup(), before);
}

}  // namespace
