#include <algorithm>
#include <filesystem>
#include <memory>

#include <wx/aui/auibook.h>
#include <wx/button.h>
#include <wx/display.h>
#include <wx/dnd.h>
#include <wx/uiaction.h>

#include "GuiTest.h"
#include "MemorySettingsStore.h"
#include "model/StandardIds.h"
#include "model/WindowPlacement.h"
#include "ui/Application.h"
#include "ui/ControlCommandUi.h"
#include "ui/DocumentFrame.h"
#include "ui/DocumentGroupArea.h"
#include "ui/DocumentManager.h"
#include "ui/DocumentView.h"
#include "ui/MainFrame.h"
#include "ui/VisualTheme.h"
#include "NativePath.h"

using namespace vx::fw;

namespace {

constexpr int ButtonCommand = 5000;
constexpr int ShortcutCommand = 5001;

struct ThemeCalls {
    std::vector<DocumentTabLook> tabs;
    int emptyFills = 0;
};

// Draws tabs and the empty area as the plain look does, noting every call.
class RecordingTheme : public VisualTheme {
public:
    explicit RecordingTheme(std::shared_ptr<ThemeCalls> calls) : m_calls(std::move(calls)) {}
    void FillEmptyArea(wxDC& dc, const wxRect& rect) override
    {
        ++m_calls->emptyFills;
        VisualTheme::FillEmptyArea(dc, rect);
    }
    bool DrawDocumentTab(wxDC&, const wxRect&, const DocumentTabLook& tab) override
    {
        m_calls->tabs.push_back(tab);
        return false;
    }

private:
    std::shared_ptr<ThemeCalls> m_calls;
};

class ButtonView : public DocumentView {
public:
    ButtonView(wxWindow* parent, Document& document) : DocumentView(parent, &document)
    {
        button = new wxButton(this, ButtonCommand, "Run", wxPoint(20, 20), wxSize(120, 40));
    }
    void OnActivateView(bool active) override { activations += active ? 1 : 0; }
    wxButton* button;
    int activations = 0;
};

class FrameTest : public GuiTest {
protected:
    void SetUp() override
    {
        Documents().AddTemplate(std::make_unique<DocumentTemplate>(
            L"PDF Files", L".pdf", [] { return std::make_unique<Document>(); },
            [](wxWindow* parent, Document& d) -> DocumentView* { return new ButtonView(parent, d); }));
        frame = new MainFrame(L"Velox Zenit 9", wxSize(900, 600));
        frame->Show();
        Pump();
    }
    void TearDown() override
    {
        for (const auto& d : Documents().Documents()) d->SetModified(false);
        frame->Close(true);
        Pump();
    }
    static DocumentManager& Documents() { return Application::Get()->Documents(); }
    ButtonView* ViewOf(Document* d) { return static_cast<ButtonView*>(Documents().FrameOf(*d)->GetView()); }
    DocumentFrame* FrameOf(Document* d) { return Documents().FrameOf(*d); }
    // The tab row of the frame's group.
    static wxAuiTabCtrl* RowOf(DocumentFrame* tab)
    {
        for (wxWindow* child : tab->GetParent()->GetChildren())
            if (auto* row = dynamic_cast<wxAuiTabCtrl*>(child)) return row;
        return nullptr;
    }
    // A point of the tab in its row: its middle, or the middle of its close button.
    static wxPoint PointOfTab(wxAuiTabCtrl& row, DocumentFrame* tab, bool closeButton = false)
    {
        const wxRect rect = row.GetPage(row.GetIdxFromWindow(tab)).rect;
        const int y = rect.y + rect.height / 2;
        if (!closeButton) return wxPoint(rect.x + rect.width / 2, y);
        std::vector<int> across;
        for (int x = rect.x; x <= rect.GetRight(); ++x) {
            wxAuiTabContainerButton* button = nullptr;
            if (row.ButtonHitTest(x, y, &button) && button->id == wxAUI_BUTTON_CLOSE) across.push_back(x);
        }
        return across.empty() ? wxDefaultPosition : wxPoint(across[across.size() / 2], y);
    }

    MainFrame* frame = nullptr;
};

TEST_F(FrameTest, TwoDocumentsInTwoTabGroups)
{
    Document* a = Documents().OpenDocument(L"/tmp/vx-a.pdf");
    Document* b = Documents().OpenDocument(L"/tmp/vx-b.pdf");
    ASSERT_TRUE(a && b);
    EXPECT_EQ(Documents().OpenDocument(L"/tmp/../tmp/vx-a.pdf"), a);  // already open: activated
    EXPECT_EQ(Documents().ActiveDocument(), a);
    EXPECT_EQ(frame->GetTitle(), "vx-a.pdf - Velox Zenit 9");

    DocumentGroupArea* groups = frame->Groups();
    groups->Activate(Documents().FrameOf(*b));
    ASSERT_TRUE(groups->NewVerticalGroup());
    Pump();
    ASSERT_EQ(groups->GroupCount(), 2);
    EXPECT_EQ(groups->GroupOf(Documents().FrameOf(*a)), 0);
    EXPECT_EQ(groups->GroupOf(Documents().FrameOf(*b)), 1);
    EXPECT_FALSE(groups->NewHorizontalGroup());  // one document left in the group, other arrangement
    // Side by side: the second group starts right of the first.
    EXPECT_GT(Documents().FrameOf(*b)->GetScreenPosition().x, Documents().FrameOf(*a)->GetScreenPosition().x + 100);
    EXPECT_EQ(frame->GetTitle(), "vx-b.pdf - Velox Zenit 9");
    EXPECT_GE(ViewOf(b)->activations, 1);

    EXPECT_TRUE(groups->MoveToPreviousGroup());
    EXPECT_EQ(groups->GroupCount(), 1);
    EXPECT_TRUE(groups->NewHorizontalGroup());
    EXPECT_EQ(groups->Arrangement(), wxVERTICAL);
    groups->CollectAll();
    EXPECT_EQ(groups->GroupCount(), 1);
    EXPECT_EQ(groups->FramesIn(0).size(), 2u);
}

// Two documents of one name from two folders: the tabs read alike, their tooltips name the folders.
TEST_F(FrameTest, ATabsTooltipNamesWhereItsDocumentLies)
{
    const std::wstring paths[] = {L"/tmp/vx-caf\u00E9/doc.pdf", L"/tmp/vx-other/doc.pdf"};
    for (const std::wstring& path : paths) {
        Document* document = Documents().OpenDocument(path);
        ASSERT_NE(document, nullptr);
        DocumentFrame* tab = Documents().FrameOf(*document);
        auto* group = dynamic_cast<wxAuiNotebook*>(tab->GetParent());
        ASSERT_NE(group, nullptr);
        EXPECT_EQ(group->GetPageText(group->GetPageIndex(tab)), "doc.pdf");
        EXPECT_EQ(group->GetPageToolTip(group->GetPageIndex(tab)).ToStdWstring(), path);
    }
}

// The pointer over the first tab when it goes into a group of its own (from its tab's menu): no
// tab under the still pointer shows the moved document's file; moved over each tab, the pointer
// shows that tab's file, the moved tab's in its new group too.
TEST_F(FrameTest, AfterANewTabGroupEachTabsTooltipNamesItsOwnDocument)
{
    const std::wstring paths[] = {L"/tmp/vx-tips/a.pdf", L"/tmp/vx-tips/b.pdf", L"/tmp/vx-tips/c.pdf"};
    std::vector<DocumentFrame*> tabs;
    for (const std::wstring& path : paths) {
        Document* document = Documents().OpenDocument(path);
        ASSERT_NE(document, nullptr);
        tabs.push_back(FrameOf(document));
    }
    Pump();
    wxUIActionSimulator mouse;
    const auto hover = [&](DocumentFrame* tab) {
        wxAuiTabCtrl* row = RowOf(tab);
        const wxPoint middle = PointOfTab(*row, tab);
        // Two steps: the row reads a motion within itself.
        mouse.MouseMove(row->ClientToScreen(middle - wxPoint(4, 0)));
        Pump();
        mouse.MouseMove(row->ClientToScreen(middle));
        PumpUntil([&] { return !row->GetToolTipText().empty(); });
        return row->GetToolTipText().ToStdWstring();
    };
    ASSERT_EQ(hover(tabs[0]), paths[0]);
    wxAuiTabCtrl* firstRow = RowOf(tabs[0]);
    frame->Groups()->Activate(tabs[0]);
    ASSERT_TRUE(frame->Groups()->NewHorizontalGroup());
    Pump();
    EXPECT_NE(firstRow->GetToolTipText().ToStdWstring(), paths[0]) << "under the still pointer";
    for (size_t i = 0; i < tabs.size(); ++i) EXPECT_EQ(hover(tabs[i]), paths[i]) << i;
}

TEST_F(FrameTest, ARightClickOnATabAsksForTheMenuOfThatTab)
{
    Document* a = Documents().OpenDocument(L"/tmp/vx-a.pdf");
    Document* b = Documents().OpenDocument(L"/tmp/vx-b.pdf");
    ASSERT_TRUE(a && b);
    std::vector<DocumentFrame*> asked;
    frame->Groups()->SetTabMenuHandler([&](DocumentFrame* tab, const wxPoint&) { asked.push_back(tab); });
    wxAuiTabCtrl* row = RowOf(FrameOf(b));
    ASSERT_NE(row, nullptr);
    Pump();
    const wxRect tab = row->GetPage(row->GetIdxFromWindow(Documents().FrameOf(*b))).rect;
    wxUIActionSimulator click;
    click.MouseMove(row->ClientToScreen(wxPoint(tab.x + 8, tab.y + tab.height / 2)));
    Pump();
    click.MouseClick(wxMOUSE_BTN_RIGHT);
    ASSERT_TRUE(PumpUntil([&] { return !asked.empty(); }));
    EXPECT_EQ(asked, std::vector<DocumentFrame*>{Documents().FrameOf(*b)});
}

// The tab row arms its close button only for a pointer it saw move onto it; a window manager's
// crossing or focus change between that and the press (as under fluxbox) must not lose the click.
// A press that leaves the button before its release closes nothing.
TEST_F(FrameTest, APressAndReleaseOnATabsCloseButtonAsksToCloseItWhateverCameBetween)
{
    ASSERT_TRUE(Documents().OpenDocument(L"/tmp/vx-a.pdf"));
    Document* b = Documents().OpenDocument(L"/tmp/vx-b.pdf");
    ASSERT_TRUE(b);
    std::vector<DocumentFrame*> asked;
    frame->Groups()->SetCloseRequestHandler([&](DocumentFrame* tab) { asked.push_back(tab); });
    wxAuiTabCtrl* row = RowOf(FrameOf(b));
    ASSERT_NE(row, nullptr);
    Pump();
    const wxPoint closeButton = PointOfTab(*row, FrameOf(b), true);
    ASSERT_NE(closeButton, wxDefaultPosition) << "the active tab shows its close button";
    wxUIActionSimulator mouse;

    mouse.MouseMove(row->ClientToScreen(closeButton));
    Pump();
    wxMouseEvent crossing(wxEVT_LEAVE_WINDOW);
    crossing.SetEventObject(row);
    row->ProcessWindowEvent(crossing);
    mouse.MouseClick();
    ASSERT_TRUE(PumpUntil([&] { return !asked.empty(); }));
    EXPECT_EQ(asked, std::vector<DocumentFrame*>{FrameOf(b)});

    asked.clear();
    mouse.MouseDown();
    Pump();
    mouse.MouseMove(row->ClientToScreen(PointOfTab(*row, FrameOf(b))));
    Pump();
    mouse.MouseUp();
    Pump();
    EXPECT_TRUE(asked.empty()) << "let go away from the button";
}

// Three groups side by side: a click on the selected tab of a group that is not active makes
// its document the active one, as a click on its page does.
TEST_F(FrameTest, AClickOnTheSelectedTabOfAnotherGroupActivatesItsDocument)
{
    Document* a = Documents().OpenDocument(L"/tmp/vx-a.pdf");
    Document* b = Documents().OpenDocument(L"/tmp/vx-b.pdf");
    Document* c = Documents().OpenDocument(L"/tmp/vx-c.pdf");
    ASSERT_TRUE(a && b && c);
    DocumentGroupArea* groups = frame->Groups();
    ASSERT_TRUE(groups->NewVerticalGroup());
    groups->Activate(FrameOf(b));
    ASSERT_TRUE(groups->NewVerticalGroup());
    Pump();
    ASSERT_EQ(groups->GroupCount(), 3);
    ASSERT_EQ(groups->ActiveFrame(), FrameOf(b));
    for (Document* clicked : {c, a}) {
        wxAuiTabCtrl* row = RowOf(FrameOf(clicked));
        ClickAt(row, PointOfTab(*row, FrameOf(clicked)));
        EXPECT_TRUE(PumpUntil([&] { return groups->ActiveFrame() == FrameOf(clicked); }));
        EXPECT_EQ(Documents().ActiveDocument(), clicked);
        EXPECT_EQ(frame->GetTitle(), wxString(clicked->Title()) + " - Velox Zenit 9");
    }
}

// Three documents in two groups, one tab dragged along its row: Ctrl+Tab and Ctrl+F6 step to the
// next tab as the tabs show, group after group, Ctrl+Shift+Tab and Ctrl+Shift+F6 back, wrapping
// around; the keyboard goes with the document. A key the shortcut table gives keeps its command,
// and Ctrl+F4 runs the close command.
TEST_F(FrameTest, CtrlTabAndCtrlF6StepThroughTheTabsAcrossGroupsAndCtrlF4RunsTheCloseCommand)
{
    Document* a = Documents().OpenDocument(L"/tmp/vx-a.pdf");
    Document* b = Documents().OpenDocument(L"/tmp/vx-b.pdf");
    Document* c = Documents().OpenDocument(L"/tmp/vx-c.pdf");
    ASSERT_TRUE(a && b && c);
    DocumentGroupArea* groups = frame->Groups();
    groups->Activate(FrameOf(a));
    ASSERT_TRUE(groups->NewVerticalGroup());
    // The first group shows c before b; its pages keep b first.
    wxAuiTabCtrl* row = RowOf(FrameOf(b));
    ASSERT_TRUE(row->MovePage(FrameOf(c), 0));
    Pump();
    ASSERT_EQ(groups->ActiveFrame(), FrameOf(a));
    struct Step {
        int key;
        int modifiers;
        Document* front;
    };
    const Step steps[] = {{WXK_TAB, wxMOD_CONTROL, c},          {WXK_TAB, wxMOD_CONTROL, b},
                          {WXK_F6, wxMOD_CONTROL, a},           {WXK_TAB, wxMOD_CONTROL | wxMOD_SHIFT, b},
                          {WXK_F6, wxMOD_CONTROL | wxMOD_SHIFT, c}, {WXK_TAB, wxMOD_CONTROL | wxMOD_SHIFT, a}};
    for (const Step& step : steps) {
        wxUIActionSimulator().Char(step.key, step.modifiers);
        EXPECT_TRUE(PumpUntil([&] { return Documents().ActiveDocument() == step.front; })) << step.front->Title();
        EXPECT_TRUE(PumpUntil([&] { return wxWindow::FindFocus() == ViewOf(step.front); })) << step.front->Title();
    }

    std::vector<int> commands;
    frame->Commands().On(ShortcutCommand, [&](const CommandEvent& e) { commands.push_back(e.id); });
    frame->Commands().On(StandardIds::FileClose, [&](const CommandEvent& e) { commands.push_back(e.id); });
    frame->Accelerators().Active().Add({Accelerator::VirtualKey | Accelerator::Control, 0x09, ShortcutCommand});
    wxUIActionSimulator().Char(WXK_TAB, wxMOD_CONTROL);
    wxUIActionSimulator().Char(WXK_F4, wxMOD_CONTROL);
    ASSERT_TRUE(PumpUntil([&] { return commands.size() == 2; }));
    EXPECT_EQ(commands, (std::vector<int>{ShortcutCommand, StandardIds::FileClose}));
    EXPECT_EQ(Documents().ActiveDocument(), a);
}

// Whether a button is held, as the idle procedures ask: a press on a view holds until its
// release, and a frame at rest finds nothing held.
TEST_F(FrameTest, AButtonPressedOnAViewIsHeldUntilItsRelease)
{
    Document* a = Documents().OpenDocument(L"/tmp/vx-a.pdf");
    ASSERT_TRUE(a);
    Pump();
    EXPECT_FALSE(frame->IsMouseButtonDown());
    wxUIActionSimulator mouse;
    mouse.MouseMove(ViewOf(a)->ClientToScreen(wxPoint(300, 200)));
    Pump();
    mouse.MouseDown();
    ASSERT_TRUE(PumpUntil([&] { return frame->IsMouseButtonDown(); }));
    Pump();
    EXPECT_TRUE(frame->IsMouseButtonDown());
    mouse.MouseUp();
    EXPECT_TRUE(PumpUntil([&] { return !frame->IsMouseButtonDown(); }));
}

// A save prompt that answers Cancel keeps that document; the other closes.
TEST_F(FrameTest, CloseAllSkipsADocumentWhoseSaveWasCancelled)
{
    ASSERT_TRUE(Documents().OpenDocument(L"/tmp/vx-a.pdf"));
    Document* b = Documents().OpenDocument(L"/tmp/vx-b.pdf");
    b->SetModified();
    b->SetSavePrompt([](Document&) { return Document::SaveAnswer::Cancel; });
    EXPECT_FALSE(Documents().CloseAllDocuments());
    ASSERT_EQ(Documents().Documents().size(), 1u);
    EXPECT_EQ(Documents().Documents().front().get(), b);
    EXPECT_EQ(frame->Groups()->Frames().size(), 1u);
    EXPECT_EQ(frame->GetTitle(), "vx-b.pdf - Velox Zenit 9");
}

// Closing the window asks every changed document before any closes: a Cancel closes none, and a
// document answered once is not asked again.
TEST_F(FrameTest, ClosingTheWindowAsksEveryChangedDocumentBeforeAnyCloses)
{
    ASSERT_TRUE(Documents().OpenDocument(L"/tmp/vx-a.pdf"));
    Document* b = Documents().OpenDocument(L"/tmp/vx-b.pdf");
    Document* c = Documents().OpenDocument(L"/tmp/vx-c.pdf");
    std::vector<Document*> asked;
    Document::SaveAnswer answerOfB = Document::SaveAnswer::Cancel;
    b->SetModified();
    b->SetSavePrompt([&](Document& d) { asked.push_back(&d); return answerOfB; });
    c->SetModified();
    c->SetSavePrompt([&](Document& d) { asked.push_back(&d); return Document::SaveAnswer::Discard; });
    EXPECT_FALSE(frame->CanCloseFrame());
    EXPECT_EQ(Documents().Documents().size(), 3u);
    EXPECT_EQ(asked, std::vector<Document*>{b});

    asked.clear();
    answerOfB = Document::SaveAnswer::Discard;
    EXPECT_TRUE(frame->CanCloseFrame());
    EXPECT_TRUE(Documents().Documents().empty());
    EXPECT_EQ(asked, (std::vector<Document*>{b, c}));
}

TEST_F(FrameTest, CommandReachesHandlerAndUpdateHandlerDisablesIt)
{
    Document* doc = Documents().OpenDocument(L"/tmp/vx-a.pdf");
    ButtonView* view = ViewOf(doc);
    ControlCommandUi controls;
    controls.Add(view->button);
    frame->AddCommandUi(&controls);
    std::vector<CommandOrigin> origins;
    frame->Commands().On(ButtonCommand, [&](const CommandEvent& e) { origins.push_back(e.origin); });
    bool enabled = true;
    doc->Commands().OnUpdate(ButtonCommand, [&](CommandState& s) { s.Enable(enabled); });
    Pump();

    wxUIActionSimulator sim;
    sim.MouseMove(view->button->GetScreenRect().GetPosition() + wxPoint(30, 20));
    Pump();
    sim.MouseClick();
    ASSERT_TRUE(PumpUntil([&] { return !origins.empty(); }));
    EXPECT_EQ(origins.front(), CommandOrigin::Control);

    enabled = false;
    wxWakeUpIdle();
    EXPECT_TRUE(PumpUntil([&] { return !view->button->IsEnabled(); }));
    frame->RemoveCommandUi(&controls);
}

TEST_F(FrameTest, ShortcutRunsItsCommandWithAcceleratorOrigin)
{
    Document* doc = Documents().OpenDocument(L"/tmp/vx-a.pdf");
    std::vector<CommandOrigin> origins;
    frame->Commands().On(ShortcutCommand, [&](const CommandEvent& e) { origins.push_back(e.origin); });
    frame->Accelerators().Active().Add({Accelerator::VirtualKey | Accelerator::Control, 'K', ShortcutCommand});
    ViewOf(doc)->SetFocus();
    PointAt(ViewOf(doc));
    wxUIActionSimulator().Char('k', wxMOD_CONTROL);
    ASSERT_TRUE(PumpUntil([&] { return !origins.empty(); }));
    EXPECT_EQ(origins.front(), CommandOrigin::Accelerator);
}

TEST_F(FrameTest, ClosingTheFocusedDocumentHandsTheFocusToTheNextViewThenToTheEmptyArea)
{
    Document* a = Documents().OpenDocument(L"/tmp/vx-a.pdf");
    Document* b = Documents().OpenDocument(L"/tmp/vx-b.pdf");
    PointAt(ViewOf(b));
    ViewOf(b)->SetFocus();
    ASSERT_TRUE(PumpUntil([&] { return wxWindow::FindFocus() == ViewOf(b); }));

    ASSERT_TRUE(Documents().CloseDocument(*b));
    EXPECT_TRUE(PumpUntil([&] { return wxWindow::FindFocus() == ViewOf(a); }));
    ASSERT_TRUE(Documents().CloseDocument(*a));
    EXPECT_TRUE(PumpUntil([&] { return wxWindow::FindFocus() == frame->Groups()->EmptyArea(); }));

    // Shortcuts still reach the frame.
    std::vector<CommandOrigin> origins;
    frame->Commands().On(ShortcutCommand, [&](const CommandEvent& e) { origins.push_back(e.origin); });
    frame->Accelerators().Active().Add({Accelerator::VirtualKey | Accelerator::Control, 'K', ShortcutCommand});
    wxUIActionSimulator().Char('k', wxMOD_CONTROL);
    EXPECT_TRUE(PumpUntil([&] { return !origins.empty(); }));
}

TEST_F(FrameTest, TheThemeDrawsTheDocumentTabsAndTheEmptyArea)
{
    auto calls = std::make_shared<ThemeCalls>();
    VisualTheme::SetCurrent(std::make_unique<RecordingTheme>(calls));
    Document* a = Documents().OpenDocument(L"/tmp/vx-a.pdf");
    Document* b = Documents().OpenDocument(L"/tmp/vx-b.pdf");
    auto drawn = [&](const wxString& text, bool active) {
        return std::any_of(calls->tabs.begin(), calls->tabs.end(),
                           [&](const DocumentTabLook& t) { return t.text == text && t.active == active; });
    };
    EXPECT_TRUE(PumpUntil([&] { return drawn("vx-b.pdf", true) && drawn("vx-a.pdf", false); }));

    Documents().CloseDocument(*a);
    Documents().CloseDocument(*b);
    calls->emptyFills = 0;
    frame->Refresh();
    EXPECT_TRUE(PumpUntil([&] { return calls->emptyFills > 0; }));
    EXPECT_TRUE(frame->Groups()->EmptyArea()->IsShown());
    VisualTheme::SetCurrent(nullptr);
}

TEST_F(FrameTest, PlacementDroppedFilesAndPostedCommands)
{
    MemorySettingsStore store;
    // A first start takes its size from the screen.
    frame->RestorePlacement(store, L"Settings", L"MainWindow");
    Pump();
    const wxRect screen = wxDisplay(0u).GetClientArea();
    EXPECT_EQ(frame->GetSize(), wxSize(screen.width * 19 / 20, screen.height * 19 / 20));
    store.WriteString(L"Settings", L"MainWindow", L"60,70,640,480,0");
    frame->RestorePlacement(store, L"Settings", L"MainWindow");
    Pump();
    EXPECT_EQ(frame->GetSize(), wxSize(640, 480));
    frame->SetSize(700, 500);
    Pump();
    frame->SavePlacement(store, L"Settings", L"MainWindow");
    auto saved = WindowPlacement::FromText(*store.ReadString(L"Settings", L"MainWindow"));
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->width, 700);
    EXPECT_FALSE(saved->maximized);

    std::vector<std::wstring> dropped;
    frame->SetDropHandler([&](const std::vector<std::wstring>& paths) { dropped = paths; });
    // Names as the toolkit decodes what the desktop drops: one in another script, one whose byte
    // is not UTF-8 (Latin-1 "é"), which comes to the program as the name's own bytes.
    wxArrayString files;
    for (const char* name : {"/tmp/a b.pdf", "/tmp/caf\xC3\xA9-\xE6\x97\xA5.pdf", "/tmp/caf\xE9.pdf"})
        files.Add(wxString(name, *wxConvFileName));
    ASSERT_TRUE(static_cast<wxFileDropTarget*>(frame->GetDropTarget())->OnDropFiles(0, 0, files));
    EXPECT_EQ(dropped, (std::vector<std::wstring>{L"/tmp/a b.pdf", L"/tmp/caf\u00E9-\u65E5.pdf",
                                                  vx::NativePath::FromBytes("/tmp/caf\xE9.pdf")}));

    std::vector<CommandOrigin> origins;
    frame->Commands().On(32843, [&](const CommandEvent& e) { origins.push_back(e.origin); });
    frame->PostCommand(32843);
    EXPECT_TRUE(origins.empty());  // not before the current event is done
    ASSERT_TRUE(PumpUntil([&] { return !origins.empty(); }));
    EXPECT_EQ(origins.front(), CommandOrigin::Program);
}

}  // namespace
