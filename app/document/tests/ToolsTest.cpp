// The built-in tools, selection servers, search and view history over real documents in the
// main window: drag-select and copy, the copy permission, Find, Back and Forward, Snapshot, and
// the page-view entries of the host table.
#include <functional>
#include <string>

#include "CVxAVBuiltInTools.h"
#include "CVxAVDocSelectionServerText.h"
#include "CVxAVPageViewCommands.h"
#include "CVxAVPageViewHistory.h"
#include "CVxAVSearchCommands.h"
#include "CVxAVToolHand.h"
#include "CVxAVToolSelect.h"
#include "CVxAVToolSnapshot.h"
#include "DocumentTest.h"
#include "EncryptedPdf.h"
#include "HostApplication.h"
#include "PageViewChecks.h"
#include "Utilities/CASText2CT.h"
#include "VxErrors.h"
#include "VxTableCells.h"
#include "model/ModuleState.h"
#include "tables/ASExtraTable.h"
#include "tables/CoreTable.h"
#include "tables/PDModelTable.h"
#include "tables/ZevaDoriEntries.h"
#include "ui/ClipboardAccess.h"

namespace {

using vx::fw::ClipboardAccess;

// Alerts with a check box are recorded (their message) instead of shown.
ASInt32 RecordAlertWithParams(AVAlertParams* params)
{
    const CASText2CT text(params->message);
    DocumentTest::s_alerts.push_back(text.Get() ? text.Get() : L"");
    return 1;
}

class ToolsTest : public DocumentTest {
protected:
    static void SetUpTestSuite()
    {
        DocumentTest::SetUpTestSuite();
        CVxAVBuiltInTools::Register();
        gZevaDoriHFT.table[AVAlertWithParams_Internal_Slot] = reinterpret_cast<HFTEntry>(&RecordAlertWithParams);
    }

    void SetUp() override
    {
        DocumentTest::SetUp();
        CVxAVPageViewHistory::Instance().Terminate();
    }

    static void UseTool(CVxAVDoc& doc, const char* type)
    {
        doc.SetActiveTool(TheHostApplication().tools.GetToolByType(VX_ENTRY(gCoreHFT, Core_AtomFromString)(type)), 1);
    }

    static void PutText(const std::wstring& text) { ClipboardAccess::Put({text, std::nullopt, std::nullopt}); }
};

TEST_F(ToolsTest, ToolsAreRegisteredHandFirstAndTheCommandsChooseThem)
{
    const CVxAVToolRegistry& tools = TheHostApplication().tools;
    ASSERT_GE(tools.GetSize(), 4);
    EXPECT_EQ(tools.GetDefaultTool(), CVxAVToolHand::Record());
    CVxAVDoc* doc = Open(TextPdf("a.pdf", {"Hello"}));
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(doc->GetActiveTool(), CVxAVToolHand::Record());
    Frame().ExecuteCommand({CVxAVPageViewCommands::kSelectTool, vx::fw::CommandOrigin::Accelerator});
    EXPECT_EQ(doc->GetActiveTool(), CVxAVToolSelect::Record());
    Frame().ExecuteCommand({CVxAVPageViewCommands::kSnapshotTool, vx::fw::CommandOrigin::Accelerator});
    EXPECT_EQ(doc->GetActiveTool(), CVxAVToolSnapshot::Record());
    Frame().ExecuteCommand({CVxAVPageViewCommands::kHandTool, vx::fw::CommandOrigin::Accelerator});
    EXPECT_EQ(doc->GetActiveTool(), CVxAVToolHand::Record());
}

TEST_F(ToolsTest, DragSelectThenCopyPutsTheTextAndRichTextOnTheClipboard)
{
    CVxAVDoc* doc = Open(TextPdf("a.pdf", {"Hello world again"}));
    ASSERT_NE(doc, nullptr);
    CVxAVPageView& view = ViewOf(*doc);
    Pump();
    UseTool(*doc, "Select");
    view.SetPageNum(0);
    // 48 pt Helvetica from (72, 700): "Hello world" ends near x = 330.
    ScriptedDrag(view, ClientPoint(view, 74, 712), ClientPoint(view, 325, 712));
    ASSERT_EQ(doc->GetSelectionType(), CVxAVDocSelectionServerText::Type());
    PutText(L"before");
    view.SetFocus();
    Frame().ExecuteCommand({CVxAVPageViewCommands::kCopy, vx::fw::CommandOrigin::Accelerator});
    const vx::fw::ClipboardContent copied = ClipboardAccess::Get();
    ASSERT_TRUE(copied.text);
    EXPECT_EQ(*copied.text, L"Hello world");
    ASSERT_TRUE(copied.rtf);
    EXPECT_NE(copied.rtf->find("Hello"), std::string::npos);
    EXPECT_NE(copied.rtf->find("\\fs96"), std::string::npos);  // 48 pt
}

TEST_F(ToolsTest, CopyIsRefusedOnANoCopyDocumentEvenWithAnotherDocumentInFront)
{
    const std::string locked = PathOf("locked.pdf");
    ASSERT_TRUE(vxtest::WriteEncryptedPdf(locked, vxtest::StandardRevision::R4, "", "owner",
                                          vxtest::kAllPermissions & ~0x10));
    CVxAVDoc* noCopy = Open(locked);
    ASSERT_NE(noCopy, nullptr);
    CVxAVDoc* open = Open(TextPdf("open.pdf", {"Free text"}));
    ASSERT_NE(open, nullptr);
    Activate(*open);
    Pump();
    ASSERT_EQ(TheHostApplication().frontDocument, open->Handle());
    PDText secret = CVxAVDocSelectionServerText::SelectAll(*noCopy);
    ASSERT_NE(secret, nullptr);
    EXPECT_EQ(CVxAVDocSelectionServerText::CanCopy(noCopy->Handle(), secret), 0);
    PutText(L"before");
    noCopy->CopySelection();
    EXPECT_EQ(ClipboardAccess::Get().text, std::wstring(L"before"));
    ASSERT_NE(CVxAVDocSelectionServerText::SelectAll(*open), nullptr);
    open->CopySelection();
    EXPECT_EQ(ClipboardAccess::Get().text, std::wstring(L"Free text"));
}

TEST_F(ToolsTest, FindWalksTheMatchesTellsTheEndAndWraps)
{
    CVxAVDoc* doc = Open(TextPdf("cats.pdf", {"cat one", "no match", "two cat"}));
    ASSERT_NE(doc, nullptr);
    Pump();
    std::wstring text = L"cat";
    CVxAVSearchCommands::SetFindBox({[&] { return text; }, nullptr});
    const auto findNext = [&] {
        CVxAVSearchCommands::OnSearchID(CVxAVSearchCommands::kFindNext);
        Pump();
        return doc->GetSelectionType() == CVxAVDocSelectionServerText::Type()
                   ? VX_ENTRY(gPDModelHFT, PDModel_PDTextGetPageNumber)(static_cast<PDText>(doc->GetSelection()))
                   : -1;
    };
    EXPECT_EQ(findNext(), 0);
    EXPECT_EQ(findNext(), 2);
    EXPECT_TRUE(s_alerts.empty());
    findNext();
    ASSERT_EQ(s_alerts.size(), 1u);
    EXPECT_EQ(s_alerts.back(), vx::fw::ModuleState::String(226));
    EXPECT_EQ(findNext(), 0);
    text = L"dog";
    findNext();
    EXPECT_EQ(s_alerts.back(), vx::fw::ModuleState::String(227));
    CVxAVSearchCommands::SetFindBox({});
}

TEST_F(ToolsTest, BackAndForwardGoAcrossDocumentsAndReopenAClosedOne)
{
    const std::string first = TextPdf("first.pdf", {"1", "2", "3"});
    CVxAVDoc* a = Open(first);
    ASSERT_NE(a, nullptr);
    Pump();
    CVxAVPageViewCommands::Execute(CVxAVPageViewCommands::kLastPage);
    Pump();
    ASSERT_EQ(ViewOf(*a).GetCurrentPageByPosition(), 2);
    CVxAVDoc* b = Open(TextPdf("second.pdf", {"x", "y"}));
    ASSERT_NE(b, nullptr);
    Pump();
    CVxAVPageViewHistory& history = CVxAVPageViewHistory::Instance();
    ASSERT_TRUE(history.CanMovePrev());
    Frame().ExecuteCommand({CVxAVPageViewCommands::kPreviousView, vx::fw::CommandOrigin::Accelerator});
    Pump();
    EXPECT_EQ(TheHostApplication().frontDocument, a->Handle());
    EXPECT_EQ(ViewOf(*a).GetCurrentPageByPosition(), 2);
    // The document that was left closes; going forward opens it again.
    Close(*b);
    Pump();
    ASSERT_TRUE(history.CanMoveNext());
    Frame().ExecuteCommand({CVxAVPageViewCommands::kNextView, vx::fw::CommandOrigin::Accelerator});
    Pump();
    const AVDoc front = TheHostApplication().frontDocument;
    ASSERT_NE(front, nullptr);
    EXPECT_NE(front, a->Handle());
    EXPECT_EQ(CVxAVDoc::FromHandle(front)->Title(), L"second");
}

TEST_F(ToolsTest, ASnapshotDragPutsABitmapOfTheAreaOnTheClipboard)
{
    CVxAVDoc* doc = Open(TextPdf("snap.pdf", {"Snap"}));
    ASSERT_NE(doc, nullptr);
    CVxAVPageView& view = ViewOf(*doc);
    Pump();
    UseTool(*doc, "Snapshot");
    view.SetPageNum(0);
    PutText(L"before");
    const wxPoint from = ClientPoint(view, 100, 600);
    ScriptedDrag(view, from, from + wxPoint(60, 40));
    ASSERT_TRUE(ClipboardAccess::HasBitmap());
    const vx::fw::ClipboardContent copied = ClipboardAccess::Get();
    ASSERT_TRUE(copied.bitmap);
    EXPECT_EQ(copied.bitmap->GetWidth(), 60);
    EXPECT_EQ(copied.bitmap->GetHeight(), 40);
    ASSERT_EQ(s_alerts.size(), 1u);
    EXPECT_EQ(s_alerts.back(), vx::fw::ModuleState::String(524));
}

TEST_F(ToolsTest, EveryPageViewEntryRefusesANullHandle)
{
    const AVDevRect rect{0, 0, 10, 10};
    AVDevRect out{};
    ASInt32 x = 0, y = 0;
    AVColorValue color;
    PageViewDestInfo info;
    const std::function<void()> calls[] = {
        [&] { VX_ENTRY(gZevaDoriHFT, AVPageViewGetColor_Internal)(nullptr, &color); },
        [&] { VX_ENTRY(gZevaDoriHFT, AVPageViewGoBack_Internal)(nullptr); },
        [&] { VX_ENTRY(gZevaDoriHFT, AVPageViewGoForward_Internal)(nullptr); },
        [&] { VX_ENTRY(gZevaDoriHFT, AVPageViewHighlightText_Internal)(nullptr, nullptr); },
        [&] { VX_ENTRY(gZevaDoriHFT, AVPageViewUseDestInfo_Internal)(nullptr, &info); },
        [&] { VX_ENTRY(gZevaDoriHFT, AVPageViewInvertRect_Internal)(nullptr, &rect, 1); },
        [&] { VX_ENTRY(gZevaDoriHFT, AVPageViewDrawRect_Internal)(nullptr, &rect); },
        [&] { VX_ENTRY(gZevaDoriHFT, AVPageViewDragOutNewRect_Internal)(nullptr, 0, 0, &out); },
        [&] { VX_ENTRY(gZevaDoriHFT, AVPageViewTrackText_Internal)(nullptr, 0, 0, nullptr); },
        [&] { VX_ENTRY(gZevaDoriHFT, AVPageViewPointInText_Internal)(nullptr, 0, 0, nullptr); },
        [&] { VX_ENTRY(gZevaDoriHFT, AVPageViewSnapPoint_Internal)(nullptr, &x, &y, 0); },
        [&] { VX_ENTRY(gZevaDoriHFT, AVPageViewShowTooltip_Internal)(nullptr, 0, 0, nullptr, nullptr, 0); },
        [&] { VX_ENTRY(gZevaDoriHFT, AVPageViewHideTooltip_Internal)(nullptr); },
        [&] { VX_ENTRY(gZevaDoriHFT, AVPageViewDrawInvertedRect_Internal)(nullptr, &rect); },
        [&] { VX_ENTRY(gZevaDoriHFT, AVPageViewHighlightImage_Internal)(nullptr, nullptr); },
    };
    for (size_t i = 0; i < std::size(calls); ++i) EXPECT_EQ(RaisedBy(calls[i]), kVxErrBadParameter) << "call " << i;
    CVxAVDoc* doc = Open(TextPdf("a.pdf", {"Hello"}));
    ASSERT_NE(doc, nullptr);
    Pump();
    const AVPageView view = ViewOf(*doc).Handle();
    EXPECT_EQ(VX_ENTRY(gZevaDoriHFT, AVPageViewPointInText_Internal)(view, 0, 0, nullptr), 0);
    EXPECT_EQ(RaisedBy([&] { VX_ENTRY(gZevaDoriHFT, AVPageViewUseDestInfo_Internal)(view, nullptr); }),
              kVxErrBadParameter);
}

}  // namespace
