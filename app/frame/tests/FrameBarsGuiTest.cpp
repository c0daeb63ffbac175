// The bars around the documents in the program's main window over the real core: the status
// bar's page edit with page labels, the output pane, the info bar's messages, plug-in panes.
#include <wx/textctrl.h>

#include <fstream>
#include <string>
#include <vector>

#include "CVxAVFrameBars.h"
#include "CVxAVInfoBar.h"
#include "CVxAVOutputBar.h"
#include "CVxAVStatusBar.h"
#include "DocumentTest.h"
#include "DockingHost.h"
#include "FileBytes.h"
#include "HostApplication.h"
#include "ObjectPdf.h"
#include "RaisedCoreCode.h"
#include "RibbonStatusBarWindow.h"
#include "Utilities/CCT2ASText.h"
#include "VxTableCells.h"
#include "model/ModuleState.h"
#include "tables/ZevaDoriEntries.h"

namespace {

using vx::panes::DockSide;

// "ZevaDori" slots of entries the program itself does not call.
enum Slot {
    kDockingPaneNew = 742,
    kDockingPaneDestroy = 744,
    kDockingPaneShow = 745,
    kDockingPaneIsActive = 746,
    kOutputBarAddRow = 761,
    kOutputBarShow = 763,
};

class FrameBarsTest : public DocumentTest {
protected:
    static CVxAVFrameBars& Bars() { return *Frame().GetBars(); }
    static CVxAVStatusBar& StatusBar() { return Bars().GetStatusBar(); }
    static CVxAVInfoBar& InfoBar() { return *Bars().GetInfoBar(); }

    template <typename Proc>
    static Proc Entry(int slot)
    {
        return reinterpret_cast<Proc>(gZevaDoriHFT.table[slot]);
    }

    // Ten pages labelled i, ii, iii, iv, then 1 to 6; `firstRange` replaces the first range.
    std::string LabelledPdf(const std::string& name, const std::string& firstRange = "<< /S /r >>")
    {
        std::string kids;
        std::vector<std::string> bodies = {
            "<< /Type /Catalog /Pages 2 0 R /PageLabels << /Nums [0 " + firstRange + " 4 << /S /D >>] >> >>", ""};
        for (int i = 0; i < 10; ++i) {
            kids += std::to_string(i + 3) + " 0 R ";
            bodies.push_back("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 200] >>");
        }
        bodies[1] = "<< /Type /Pages /Kids [" + kids + "] /Count 10 >>";
        const std::string path = PathOf(name);
        EXPECT_TRUE(ObjectPdf::Write(path, bodies));
        return path;
    }

    static std::wstring PageEditText() { return StatusBar().GetPageEdit()->GetEditText(); }

    // Puts the text into the page edit's field and commits it as Enter does.
    static void TypePage(const std::wstring& text)
    {
        wxTextCtrl* field = Bars().GetStatusBarWindow()->GetField(*StatusBar().GetPageEdit());
        ASSERT_NE(field, nullptr);
        field->SetValue(text);
        wxCommandEvent enter(wxEVT_TEXT_ENTER, field->GetId());
        enter.SetEventObject(field);
        enter.SetString(text);
        field->ProcessWindowEvent(enter);
        Pump();
    }
};

TEST_F(FrameBarsTest, ThePageEditShowsLabelsAndGoesToTheTypedPage)
{
    CVxAVDoc* doc = Open(LabelledPdf("labels.pdf"));
    ASSERT_NE(doc, nullptr);
    Pump();
    EXPECT_TRUE(Bars().GetStatusBarWindow()->IsShown());
    EXPECT_EQ(PageEditText(), L"i (1 OF 10)");

    TypePage(L"7");
    EXPECT_TRUE(PumpUntil([&] { return ViewOf(*doc).GetPageNum() == 6; }));
    EXPECT_EQ(PageEditText(), L"3 (7 OF 10)");
    // Replacing the label number goes to the page with that label in the same range.
    TypePage(L"5 (7 OF 10)");
    EXPECT_TRUE(PumpUntil([&] { return ViewOf(*doc).GetPageNum() == 8; }));
    TypePage(L"iv (4 OF 10)");
    EXPECT_TRUE(PumpUntil([&] { return ViewOf(*doc).GetPageNum() == 3; }));
    EXPECT_EQ(PageEditText(), L"iv (4 OF 10)");
    for (const wchar_t* refused : {L"0", L"11", L"abc"}) {
        TypePage(refused);
        EXPECT_EQ(ViewOf(*doc).GetPageNum(), 3) << refused;
        EXPECT_EQ(PageEditText(), L"iv (4 OF 10)") << refused;
    }
    Close(*doc);
    Pump();
    EXPECT_FALSE(Bars().GetStatusBarWindow()->IsShown()) << "no document, no status bar";
}

TEST_F(FrameBarsTest, CraftedLabelStartNumbersAreClamped)
{
    for (const char* range : {"<< /S /A /St 2147483647 >>", "<< /S /R /St -5 >>"}) {
        CVxAVDoc* doc = Open(LabelledPdf("crafted.pdf", range));
        ASSERT_NE(doc, nullptr);
        Pump();
        const std::wstring text = PageEditText();
        EXPECT_LT(text.size(), 5000u) << range;
        EXPECT_NE(text.find(L"(1 OF 10)"), std::wstring::npos) << range;
        Close(*doc);
        Pump();
    }
}

TEST_F(FrameBarsTest, TheOutputPaneAppearsWithItsFirstRowAndHidesOnClear)
{
    void* output = Entry<void* (*)()>(AVAppGetOutputBar_Internal_Slot)();
    ASSERT_NE(output, nullptr);
    CVxAVOutputBar& bar = *Bars().GetOutputBar();
    const int paneId = bar.GetPane().GetID();
    EXPECT_EQ(paneId, 23551) << "the first bottom pane";
    vx::panes::VerticalTabBar* tabs = Bars().GetDockingHost()->GetTabBar(DockSide::Bottom);
    ASSERT_NE(tabs->Strip().Find(paneId), nullptr);
    EXPECT_TRUE(tabs->Strip().Find(paneId)->hidden);

    const CCT2ASText line(L"Script error: x is not defined");
    Entry<void (*)(void*, ASText, ASInt32)>(AVOutputBarAddRowWithASText_Internal_Slot)(output, line.Get(), 0);
    Entry<void (*)(void*, const char*, ASInt32)>(kOutputBarAddRow)(output, "second", 0);
    EXPECT_FALSE(tabs->Strip().Find(paneId)->hidden);
    EXPECT_EQ(bar.GetText(), L"Script error: x is not defined\nsecond\n");
    Entry<void (*)(void*, ASInt32)>(kOutputBarShow)(nullptr, 1);
    Pump();
    EXPECT_TRUE(Bars().GetDockingHost()->IsPaneShown(paneId));

    // The Clear button of the pane's tool bar.
    const int clear = 23701;
    ASSERT_NE(Bars().FindPanelToolBarButton(clear), nullptr);
    EXPECT_TRUE(Frame().QueryCommand(clear).IsEnabled());
    Frame().ExecuteCommand({clear, vx::fw::CommandOrigin::Mouse});
    Pump();
    EXPECT_TRUE(bar.GetText().empty());
    EXPECT_TRUE(tabs->Strip().Find(paneId)->hidden);
    EXPECT_FALSE(Bars().GetDockingHost()->IsPaneShown(paneId));
    EXPECT_FALSE(Frame().QueryCommand(clear).IsEnabled()) << "nothing to clear";
}

TEST_F(FrameBarsTest, InfoBarMessagesOfTheFrontDocumentCycleAndClose)
{
    CVxAVDoc* doc = Open(LabelledPdf("messages.pdf"));
    ASSERT_NE(doc, nullptr);
    Pump();
    void* handle = Entry<void* (*)()>(AVAppGetInfoBar_Internal_Slot)();
    ASSERT_EQ(CVxAVInfoBar::FromHandle(handle), &InfoBar());
    const auto add = Entry<ASInt32 (*)(void*, AVDoc, ASText, ASInt32)>(AVInfoBarAddTextWithASText_Internal_Slot);
    const CCT2ASText first(L"Checked out from the server");
    const CCT2ASText second(L"Signed by someone");
    const int webdav = add(handle, doc->Handle(), first.Get(), 4);
    EXPECT_TRUE(InfoBar().IsShown());
    EXPECT_EQ(InfoBar().GetText(), L"Checked out from the server");
    EXPECT_FALSE(InfoBar().IsNextArrowShown());
    add(handle, doc->Handle(), second.Get(), 12);
    EXPECT_EQ(InfoBar().GetText(), L"Signed by someone");
    EXPECT_TRUE(InfoBar().IsNextArrowShown());
    InfoBar().NextMessage();
    EXPECT_EQ(InfoBar().GetText(), L"Checked out from the server");
    InfoBar().NextMessage();
    EXPECT_EQ(InfoBar().GetText(), L"Signed by someone");

    // The close box keeps the bar closed for the document until a message goes.
    const wxRect close = InfoBar().GetCloseBoxRect();
    ClickAt(&InfoBar(), close.GetPosition() + wxPoint(close.width / 2, close.height / 2));
    ASSERT_TRUE(PumpUntil([&] { return !InfoBar().IsShown(); }));
    EXPECT_EQ(doc->GetInfoBarMessageID(0), -1);
    Entry<void (*)(void*, ASInt32)>(AVInfoBarRemoveText_Internal_Slot)(handle, webdav);
    EXPECT_TRUE(InfoBar().IsShown());
    EXPECT_EQ(InfoBar().GetText(), L"Signed by someone");
    EXPECT_FALSE(InfoBar().IsNextArrowShown());

    // Bad arguments are refused.
    EXPECT_EQ(RaisedCode([&] { add(nullptr, doc->Handle(), first.Get(), 2); }), 0x40000003);
    EXPECT_EQ(RaisedCode([&] { add(handle, nullptr, first.Get(), 2); }), 0x40000003);
    Close(*doc);
    Pump();
    EXPECT_FALSE(InfoBar().IsShown());
}

TEST_F(FrameBarsTest, RepairedAndPdfADocumentsSayWhatTheyAre)
{
    // A broken cross-reference position is repaired while the file opens.
    std::string bytes = vxtest::FileBytes(TextPdf("whole.pdf", {"A", "B"}));
    bytes = bytes.substr(0, bytes.rfind("startxref\n")) + "startxref\n12\n%%EOF\n";
    std::ofstream(PathOf("broken.pdf"), std::ios::binary) << bytes;
    if (CVxAVDoc* doc = Open(PathOf("broken.pdf"))) {
        Pump();
        EXPECT_NE(doc->GetInfoBarMessageID(CVxAVInfoBar::kRepaired), -1);
        EXPECT_EQ(InfoBar().GetText(), vx::fw::ModuleState::String(567));
        Close(*doc);
        Pump();
    }

    const std::string packet =
        "<?xpacket begin=\"\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?><x:xmpmeta xmlns:x=\"adobe:ns:meta/\">"
        "<rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\"><rdf:Description rdf:about=\"\" "
        "xmlns:pdfaid=\"http://www.aiim.org/pdfa/ns/id/\" pdfaid:part=\"1\" pdfaid:conformance=\"B\"/>"
        "</rdf:RDF></x:xmpmeta><?xpacket end=\"w\"?>";
    ASSERT_TRUE(ObjectPdf::Write(PathOf("pdfa.pdf"),
                                 {"<< /Type /Catalog /Pages 2 0 R /Metadata 4 0 R >>",
                                  "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
                                  "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 200] >>",
                                  ObjectPdf::Stream("/Type /Metadata /Subtype /XML", packet)}));
    CVxAVDoc* doc = Open(PathOf("pdfa.pdf"));
    ASSERT_NE(doc, nullptr);
    Pump();
    EXPECT_NE(doc->GetInfoBarMessageID(CVxAVInfoBar::kPdfA), -1);
    EXPECT_TRUE(InfoBar().IsShown());
    EXPECT_EQ(InfoBar().GetText(), vx::fw::ModuleState::String(297));
    Close(*doc);
    Pump();
}

TEST_F(FrameBarsTest, PluginPanesAreCreatedSwitchedAndDestroyed)
{
    using NewPane = void* (*)(Atom, Atom, const char*, ASInt32, AVRibbonIcon, const char*, ASInt32, ASInt32,
                              void (*)(void*), void*);
    const auto make = Entry<NewPane>(kDockingPaneNew);
    int activations = 0;
    const auto count = [](void* data) { ++*static_cast<int*>(data); };
    void* outline = make(0, 0, "Outline", 0, nullptr, "Document outline", 10, 0, count, &activations);
    void* pages = make(0, 0, "Pages", 0, nullptr, "Page thumbnails", 20, 1, nullptr, nullptr);
    ASSERT_NE(outline, nullptr);
    const int outlineId = CVxAVDockingControlBar::FromHandle(outline)->GetID();
    const int pagesId = CVxAVDockingControlBar::FromHandle(pages)->GetID();
    EXPECT_EQ(pagesId, outlineId + 1);
    EXPECT_GE(outlineId, 23501);
    EXPECT_LT(pagesId, 23551);
    EXPECT_FALSE(Frame().QueryCommand(outlineId).IsEnabled()) << "needs a document";
    EXPECT_TRUE(Frame().QueryCommand(pagesId).IsEnabled()) << "works without one";
    EXPECT_EQ(RaisedCode([&] { make(0, 0, "Nowhere", 3, nullptr, "", 0, 0, nullptr, nullptr); }), 0x40000003);

    CVxAVDoc* doc = Open(LabelledPdf("panes.pdf"));
    ASSERT_NE(doc, nullptr);
    Pump();
    const auto show = Entry<void (*)(void*, ASInt32)>(kDockingPaneShow);
    const auto active = Entry<ASInt32 (*)(void*)>(kDockingPaneIsActive);
    show(outline, 1);
    Pump();
    EXPECT_TRUE(active(outline));
    EXPECT_GT(activations, 0);
    Frame().ExecuteCommand({pagesId, vx::fw::CommandOrigin::Mouse});
    Pump();
    EXPECT_TRUE(active(pages));
    EXPECT_FALSE(active(outline)) << "one pane per side";

    Entry<void (*)(void*)>(kDockingPaneDestroy)(pages);
    Entry<void (*)(void*)>(kDockingPaneDestroy)(outline);
    Pump();
    EXPECT_EQ(Bars().FindPane(pagesId), nullptr);
    EXPECT_EQ(Bars().GetDockingHost()->GetTabBar(DockSide::Left)->Strip().Find(outlineId), nullptr);
    Frame().ExecuteCommand({outlineId, vx::fw::CommandOrigin::Mouse});
    Close(*doc);
    Pump();
}

}  // namespace
