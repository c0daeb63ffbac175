// Comments under the built-in tools over a real two-page document in the main window: a click
// selects and focuses one, the arrow keys and a drag move the selection, Delete removes it, and
// each step goes back and forth through Undo and Redo; groups leave the selection together; a
// closing document keeps the other's selection; Tab walks the focus in page order.
#include <wx/uiaction.h>

#include <array>
#include <string>
#include <tuple>
#include <vector>

#include "document/CVxAVBuiltInTools.h"
#include "document/CVxAVDocSelectionServerAnnot.h"
#include "document/CVxAVPageViewFocusAnnot.h"
#include "document/CVxAVPageViewInput.h"
#include "document/CVxAVUndoManager.h"
#include "document/CVxAVAddNote.h"
#include "DocumentTest.h"
#include "RaisedCoreCode.h"
#include "VxErrors.h"
#include "host/PlugInTableCells.h"
#include "ObjectPdf.h"
#include "ReplacedEntry.h"
#include "host/HostApplication.h"
#include "Undo/CQzAnnotSelection.h"
#include "VxTableCells.h"
#include "tables/COSTable.h"
#include "tables/CoreTable.h"
#include "tables/PDModelTable.h"
#include "tables/AnnotsTable.h"
#include "tables/ZevaDoriEntries.h"
#include "ProgramCommandIds.h"

namespace {

using View = CVxAVPageView;
using Rect = std::array<double, 4>;

Atom AtomOf(const char* name)
{
    return VX_ENTRY(gCoreHFT, Core_AtomFromString)(name);
}

// The annotation plug-in's note maker: a 20-point note at the point, on the view's page.
// Where the annotation plug-in was asked to make its last note, in device pixels.
wxPoint gNewNoteAt;
PDAnnot NewNoteAtPoint(AVPageView pageView, ASInt32 x, ASInt32 y)
{
    gNewNoteAt = wxPoint(x, y);
    ASDoublePoint at{};
    VX_ENTRY(gZevaDoriHFT, AVPageViewDevicePointToPage_Internal)(pageView, x, y, &at);
    const PDPage page = VX_ENTRY(gZevaDoriHFT, AVPageViewGetPage_Internal)(pageView);
    // Page units grow upward, so the note stands on the point with its top 20 above it. A point at
    // (400, 300) gives left 400, top 320, right 420, bottom 300.
    const ASDoubleRect rect{at.h, at.v + 20, at.h + 20, at.v};
    const PDAnnot note = VX_ENTRY(gPDModelHFT, PDModel_PageCreateAnnot)(page, AtomOf("Text"), &rect);
    VX_ENTRY(gPDModelHFT, PDModel_PageAddAnnot)(page, -2, note);
    return note;
}

// Holds one tool change's rectangles at a time: the test empties it before each change and puts
// RecordInvalidation in the table only while the change runs.
std::vector<AVDevRect> gInvalidated;
void RecordInvalidation(AVPageView, AVDevRect* rect)
{
    gInvalidated.push_back(*rect);
}

// The note last opened for editing. The menu item returns nothing, so this is how the undo test
// gets hold of the note it made.
PDAnnot gEditedNote;
int gNotesEdited = 0;
void EditNote(AVDoc, PDAnnot note)
{
    gEditedNote = note;
    ++gNotesEdited;
}

// A link handler whose answers the test sets: the operation query answers per operation, the
// operation is recorded.
std::array<ASBool, 8> gLinkAnswers{};
// Operations in the order they were performed. Nothing empties the list, so it covers the whole
// run.
std::vector<ASInt32> gLinkOperations;
// The procs are stored as plain function pointers, which only lambdas without captures can become.
// That is why the answers and the recorded operations are globals rather than members of the
// handler.
struct LinkHandler {
    AVAnnotHandlerRecord record;
    LinkHandler()
    {
        record.GetType = [](AVAnnotHandler) { return AtomOf("Link"); };
        // The mask keeps the index within the eight answers: operation 3 reads gLinkAnswers[3].
        record.procs2[kAnnotOperationQueryProc] = reinterpret_cast<void*>(
            +[](AVAnnotHandler, PDAnnot, AVPageView, ASInt32 operation, intptr_t) { return gLinkAnswers[operation & 7]; });
        // Performing an operation is recorded and answers 1 whatever the operation, so a refusal
        // can only come from the query above.
        record.procs2[kAnnotOperationProc] = reinterpret_cast<void*>(+[](AVAnnotHandler, PDAnnot, AVPageView, ASInt32 operation, intptr_t) {
            gLinkOperations.push_back(operation);
            return ASBool{1};
        });
    }
};

// A handler of its own annotation kind that says where its annotations show.
struct FramedHandler {
    static constexpr size_t kViewRectProc = 14;
    // 65 wide and 74 high, so it cannot be mistaken for the converted /Rect of the test's
    // annotation, which is a square of 100 by 100.
    static constexpr AVDevRect kShown{5, 6, 70, 80};
    AVAnnotHandlerRecord record;
    FramedHandler()
    {
        record.GetType = [](AVAnnotHandler) { return AtomOf("VxFramed"); };
        record.procs2[kViewRectProc] = reinterpret_cast<void*>(
            +[](AVAnnotHandler, AVPageView, PDAnnot, AVDevRect* rect) { *rect = kShown; });
    }
};

// Each test writes its own small PDF, opens it, works on it through simulated input, direct calls
// on the selection or function table entries, and compares the annotations' state before and
// after. It ends by discarding the document, so no change reaches the file.
class AnnotSelectionTest : public DocumentTest {
protected:
    // An annotation plug-in that makes notes and opens them for editing.
    static void UseNoteMaker()
    {
        // Static because gAnnotsHFT goes on pointing at it after this returns. The slots not
        // filled stay null. A test that calls this sets the table back to null when done, since
        // AddNoteNeedsTheAnnotationPlugIn starts by expecting no plug-in.
        static HFTEntry annots[7] = {};
        annots[Annots_NewNote_Slot] = reinterpret_cast<HFTEntry>(&NewNoteAtPoint);
        annots[Annots_EditNote_Slot] = reinterpret_cast<HFTEntry>(&EditNote);
        gAnnotsHFT.table = annots;
    }

    static void SetUpTestSuite()
    {
        DocumentTest::SetUpTestSuite();
        CVxAVBuiltInTools::Register();
    }

    // Page 0: a square (index 0), a note (1) with a reply grouped under it (3), a hidden square
    // (2), a highlight (4) and a link (5). Page 1: a polygon.
    CVxAVDoc& OpenCommented(const std::string& name)
    {
        // Objects are numbered from 1 by their place in this list, so the square, fourth, is "4 0
        // R". Putting one in the middle shifts every reference after it, which is why the link
        // comes last as object 12. The index tests use is the place in /Annots instead: the link
        // is at 5 there.
        return OpenObjects(
            name,
            {"<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R 10 0 R] /Count 2 >>",
             "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Annots [4 0 R 5 0 R 6 0 R 7 0 R 8 0 R 12 0 R] >>",
             "<< /Type /Annot /Subtype /Square /Rect [150 450 250 550] /P 3 0 R /AP << /N 9 0 R >> >>",
             "<< /Type /Annot /Subtype /Text /Rect [300 600 320 620] /P 3 0 R >>",
             "<< /Type /Annot /Subtype /Square /F 2 /Rect [50 50 80 80] /P 3 0 R >>",
             "<< /Type /Annot /Subtype /Text /Rect [330 600 350 620] /IRT 5 0 R /RT /Group /P 3 0 R >>",
             "<< /Type /Annot /Subtype /Highlight /Rect [100 300 200 320] /QuadPoints [100 320 200 320 100 300 200 300] /P 3 0 R >>",
             ObjectPdf::Stream("/Type /XObject /Subtype /Form /BBox [0 0 100 100]", "1 0 0 rg 0 0 100 100 re f"),
             "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Annots [11 0 R] >>",
             "<< /Type /Annot /Subtype /Polygon /Rect [100 100 200 200] /Vertices [100 100 200 100 150 200] /P 10 0 R >>",
             "<< /Type /Annot /Subtype /Link /Rect [400 100 500 150] /P 3 0 R >>"});
    }

    // A document of these objects, open and laid out.
    CVxAVDoc& OpenObjects(const std::string& name, const std::vector<std::string>& objects)
    {
        const std::string path = PathOf(name);
        EXPECT_TRUE(ObjectPdf::Write(path, objects));
        CVxAVDoc* doc = Open(path);
        EXPECT_NE(doc, nullptr);
        View& view = ViewOf(*doc);
        // Tests turn page points into window positions as soon as they have the document, so the
        // layout has to be finished first.
        EXPECT_TRUE(PumpUntil([&] { return view.IsUpToDate(); }));
        return *doc;
    }

    // The page is held just for the lookup and released before returning. Tests go on using the
    // annotation handle after that, even while the annotation is off its page.
    static PDAnnot AnnotOf(CVxAVDoc& doc, ASInt32 page, ASInt32 index)
    {
        const PDPage acquired = VX_ENTRY(gPDModelHFT, PDModel_DocAcquirePage)(doc.GetPDDoc(), page);
        const PDAnnot annot = VX_ENTRY(gPDModelHFT, PDModel_PageGetAnnot)(acquired, index);
        VX_ENTRY(gPDModelHFT, PDModel_PageRelease)(acquired);
        return annot;
    }

    // The index comes back negative when the annotation is not in the page's list. This tells a
    // deleted annotation from one that is present, although its handle can still be used in both
    // cases.
    static bool IsOnPage(CVxAVDoc& doc, PDAnnot annot, ASInt32 page)
    {
        const PDPage acquired = VX_ENTRY(gPDModelHFT, PDModel_DocAcquirePage)(doc.GetPDDoc(), page);
        const bool on = VX_ENTRY(gPDModelHFT, PDModel_PageGetAnnotIndex)(acquired, annot) >= 0;
        VX_ENTRY(gPDModelHFT, PDModel_PageRelease)(acquired);
        return on;
    }

    // Element 0 is left, 1 top, 2 right, 3 bottom, with top the larger number: /Rect [150 450 250
    // 550] gives {150, 550, 250, 450}. A move down the page therefore lowers element 1.
    static Rect RectOf(PDAnnot annot)
    {
        ASDoubleRect r{};
        VX_ENTRY(gPDModelHFT, PDModel_AnnotGetRect)(annot, &r);
        return {r.left, r.top, r.right, r.bottom};
    }

    // Copies the array out as plain numbers, so that a state saved before a change can be compared
    // whole with a later one. For the polygon's "Vertices", item 0 is the first corner's x, 100 in
    // the fixture document.
    static std::vector<double> Numbers(PDAnnot annot, const char* key)
    {
        const CosObj array = VX_ENTRY(gCOSHFT, COS_DictGet)(VX_ENTRY(gPDModelHFT, PDModel_AnnotGetCosObj)(annot), AtomOf(key));
        std::vector<double> numbers;
        for (ASInt32 i = 0; i < VX_ENTRY(gCOSHFT, COS_ArrayLength)(array); ++i)
            numbers.push_back(VX_ENTRY(gCOSHFT, COS_RealValue)(VX_ENTRY(gCOSHFT, COS_ArrayGet)(array, i)));
        return numbers;
    }

    // Simulated input arrives as events, so each step is pumped before the next: the pointer has
    // to reach the point before the click, and the button has to read as up again before the last
    // pump lets the view finish handling it.
    static void ClickAt(View& view, const wxPoint& client)
    {
        wxUIActionSimulator input;
        input.MouseMove(view.ClientToScreen(client));
        Pump();
        input.MouseClick();
        PumpUntil([] { return !wxGetMouseState().LeftIsDown(); });
        Pump();
    }

    // Simulated keys go to whichever window has the keyboard focus, so the view takes it before
    // each press.
    static void Press(View& view, int key, int modifiers = wxMOD_NONE)
    {
        view.SetFocus();
        wxUIActionSimulator().Char(key, modifiers);
        Pump();
    }

    // Passing false asks for the selection as it stands, and the answer can be null, which callers
    // check for. Tests that fill the selection themselves pass true and use the result at once.
    static CQzAnnotSelection* SelectionOf(CVxAVDoc& doc)
    {
        return CQzAnnotSelection::FromDocSelection(doc.Handle(), false);
    }

    static CVxAVUndoManager& Undo(CVxAVDoc& doc) { return *doc.GetCurrentUndoManager(); }

    // Closes without saving the changes.
    static void Discard(CVxAVDoc& doc) { VX_ENTRY(gZevaDoriHFT, AVDocClose_Internal)(doc.Handle(), 1); }
};

}  // namespace

TEST_F(AnnotSelectionTest, AClickSelectsACommentThatKeysMoveAndDeleteAndUndoTakesEachBack)
{
    CVxAVDoc& doc = OpenCommented("click.pdf");
    View& view = ViewOf(doc);
    const PDAnnot square = AnnotOf(doc, 0, 0);
    const Rect before = RectOf(square);
    view.SetPageNum(0);
    // The middle of the square, whose /Rect is [150 450 250 550].
    ClickAt(view, ClientPoint(view, 200, 500));
    CQzAnnotSelection* selection = SelectionOf(doc);
    ASSERT_NE(selection, nullptr);
    ASSERT_EQ(selection->GetSize(), 1);
    EXPECT_TRUE(selection->IsLastSelected(square));
    EXPECT_TRUE(view.FocusAnnot().IsFocusAnnot(square));

    // A device pixel in page units: the moved rectangle lies on whole pixels.
    const double pixel = 72.0 / 96 / view.GetZoom();
    // A plain arrow key moves by five device pixels. The checks allow one pixel either way because
    // the result is fitted to whole pixels; the width and the top edge must stay as they were
    // within the same margin.
    Press(view, WXK_RIGHT);
    const Rect moved = RectOf(square);
    EXPECT_NEAR(moved[0] - before[0], 5 * pixel, pixel);
    EXPECT_NEAR(moved[2] - moved[0], before[2] - before[0], pixel);
    EXPECT_NEAR(moved[1], before[1], pixel);
    {
        // Shift held while the key is handled (a synthetic press lets go of it before).
        const HFTEntry modifiers = gZevaDoriHFT.table[AVSysGetModifiers_Internal_Slot];
        // Only this one press sees the replaced entry. The old one goes back straight after, so
        // that later presses are read with their real modifiers.
        gZevaDoriHFT.table[AVSysGetModifiers_Internal_Slot] = reinterpret_cast<HFTEntry>(+[]() -> ASInt16 { return 1; });
        Press(view, WXK_LEFT);
        gZevaDoriHFT.table[AVSysGetModifiers_Internal_Slot] = modifiers;
    }
    // With Shift the arrow moves a single pixel, so five to the right and one back leave four.
    EXPECT_NEAR(RectOf(square)[0] - before[0], 4 * pixel, pixel);
    // Each key press is a step of its own. Undoing both must give the first rectangle exactly,
    // with no tolerance, and redoing one must give the rectangle after the first press, not the
    // second. The last undo puts the square back before it is deleted.
    ASSERT_EQ(Undo(doc).GetUndoCount(), 2);
    Undo(doc).Undo(2);
    EXPECT_EQ(RectOf(square), before);
    Undo(doc).Redo(1);
    EXPECT_EQ(RectOf(square), moved);
    Undo(doc).Undo(1);

    Press(view, WXK_DELETE);
    EXPECT_FALSE(IsOnPage(doc, square, 0));
    // After the deletion the document may have no annotation selection or an empty one; both count
    // as nothing selected.
    EXPECT_EQ(SelectionOf(doc) ? SelectionOf(doc)->GetSize() : 0, 0);
    Undo(doc).Undo(1);
    EXPECT_TRUE(IsOnPage(doc, square, 0));
    // A note that is off its page carries "VxOpen", as the Add Note test below shows. A square put
    // back by undo must not be left with such a key.
    EXPECT_FALSE(VX_ENTRY(gCOSHFT, COS_DictKnown)(VX_ENTRY(gPDModelHFT, PDModel_AnnotGetCosObj)(square), AtomOf("VxOpen")));
    Undo(doc).Redo(1);
    EXPECT_FALSE(IsOnPage(doc, square, 0));
    Undo(doc).Undo(1);
    Discard(doc);
}

TEST_F(AnnotSelectionTest, ADragMovesTheSelectionAsOneUndoStep)
{
    CVxAVDoc& doc = OpenCommented("drag.pdf");
    View& view = ViewOf(doc);
    const PDAnnot square = AnnotOf(doc, 0, 0);
    const Rect before = RectOf(square);
    view.SetPageNum(0);
    const wxPoint from = ClientPoint(view, 200, 500);
    // Starts in the middle of the square and goes 30 pixels right and 20 down, so the left edge
    // must grow and the top edge must shrink.
    ScriptedDrag(view, from, from + wxPoint(30, 20));
    const Rect after = RectOf(square);
    EXPECT_GT(after[0], before[0]);
    EXPECT_LT(after[1], before[1]) << "down the screen is down the page";
    // The whole drag is one step, whatever mouse moves it was made of, so a single undo brings
    // back the exact starting rectangle.
    ASSERT_EQ(Undo(doc).GetUndoCount(), 1);
    Undo(doc).Undo(1);
    EXPECT_EQ(RectOf(square), before);
    Discard(doc);
}

TEST_F(AnnotSelectionTest, AMoveAcrossPagesUsesEachItemsPageAndRoundTripsThroughUndo)
{
    CVxAVDoc& doc = OpenCommented("pages.pdf");
    CQzAnnotSelection& selection = *CQzAnnotSelection::FromDocSelection(doc.Handle(), true);
    // Nothing selected: an arrow key is left to the view and adds no step (counted below).
    EXPECT_FALSE(selection.NudgeByKey(31));
    // The highlight is only fetched here. It joins the selection at the end, to show that one item
    // that cannot move holds back all the others.
    const PDAnnot square = AnnotOf(doc, 0, 0), polygon = AnnotOf(doc, 1, 0), highlight = AnnotOf(doc, 0, 4);
    selection.AddItem(square, 0);
    selection.AddItem(polygon, 1);
    const Rect squareBefore = RectOf(square), polygonBefore = RectOf(polygon);
    const std::vector<double> verticesBefore = Numbers(polygon, "Vertices");
    const double pixel = 72.0 / 96 / ViewOf(doc).GetZoom();

    // Ten device pixels to the right and none down. At a zoom of 1 a pixel is 0.75 page units, so
    // each item should shift by about 7.5.
    ASSERT_TRUE(selection.Move(10, 0, nullptr));
    const Rect squareAfter = RectOf(square), polygonAfter = RectOf(polygon);
    // Each page's own conversion: the same offset on either page, with the vertices along.
    EXPECT_NEAR(squareAfter[0] - squareBefore[0], 10 * pixel, pixel);
    EXPECT_NEAR(polygonAfter[0] - polygonBefore[0], 10 * pixel, pixel);
    EXPECT_NEAR(Numbers(polygon, "Vertices")[0] - verticesBefore[0], 10 * pixel, pixel);
    // The second pass shows that a redone step can be undone again with the same result. The
    // values are compared exactly, so a rounding error that built up from pass to pass would fail
    // here.
    for (int pass = 0; pass < 2; ++pass) {
        Undo(doc).Undo(1);
        EXPECT_EQ(RectOf(square), squareBefore);
        EXPECT_EQ(RectOf(polygon), polygonBefore);
        EXPECT_EQ(Numbers(polygon, "Vertices"), verticesBefore);
        Undo(doc).Redo(1);
        EXPECT_EQ(RectOf(square), squareAfter);
        EXPECT_EQ(RectOf(polygon), polygonAfter);
    }
    // Past the page's edge, or with text markup selected, nothing moves and no step is added.
    EXPECT_FALSE(selection.Move(-5000, 0, nullptr));
    selection.AddItem(highlight, 0);
    EXPECT_FALSE(selection.Move(1, 0, nullptr));
    // The one step is the successful move. The key press with nothing selected, the move past the
    // edge and the move with the highlight added none.
    EXPECT_EQ(Undo(doc).GetUndoCount(), 1);
    EXPECT_EQ(RectOf(square), squareAfter);
    Discard(doc);
}

TEST_F(AnnotSelectionTest, AnItemWhoseRectCannotBeSetKeepsItThroughUndoAndRedo)
{
    CVxAVDoc& doc = OpenCommented("refused.pdf");
    CQzAnnotSelection& selection = *CQzAnnotSelection::FromDocSelection(doc.Handle(), true);
    const PDAnnot polygon = AnnotOf(doc, 1, 0);
    selection.AddItem(polygon, 1);
    const Rect rectBefore = RectOf(polygon);
    const std::vector<double> verticesBefore = Numbers(polygon, "Vertices");
    {
        // The entry raises only while this object lives, that is, until the closing brace. Undo
        // and redo below run with the real entry, so a rectangle wrongly stored in the step would
        // really be set and would show.
        VXTEST_REPLACE_ENTRY(refused, gPDModelHFT, PDModel, PDModel_AnnotSetRect, +[](PDAnnot, const ASDoubleRect*) {
            VX_ENTRY(gCoreHFT, Core_RaiseError)(kVxErrGeneral, __FILE__, __LINE__, "AnnotSetRect");
        });
        // The move still answers true, since the vertices could be changed even though the
        // rectangle could not.
        ASSERT_TRUE(selection.Move(10, 0, nullptr));
    }
    const std::vector<double> verticesMoved = Numbers(polygon, "Vertices");
    // Without a real change to the vertices, the undo and redo checks below would pass without
    // proving anything.
    ASSERT_NE(verticesMoved, verticesBefore);
    // What did change comes and goes; the rectangle, never changed, stays through both.
    ASSERT_EQ(Undo(doc).GetUndoCount(), 1);
    Undo(doc).Undo(1);
    EXPECT_EQ(Numbers(polygon, "Vertices"), verticesBefore);
    EXPECT_EQ(RectOf(polygon), rectBefore);
    Undo(doc).Redo(1);
    EXPECT_EQ(Numbers(polygon, "Vertices"), verticesMoved);
    EXPECT_EQ(RectOf(polygon), rectBefore);
    Discard(doc);
}

TEST_F(AnnotSelectionTest, AnItemTheCoreRejectsRefusesTheMoveWithoutRaising)
{
    CVxAVDoc& doc = OpenCommented("rejected.pdf");
    CQzAnnotSelection& selection = *CQzAnnotSelection::FromDocSelection(doc.Handle(), true);
    const PDAnnot square = AnnotOf(doc, 0, 0);
    selection.AddItem(square, 0);
    const Rect before = RectOf(square);
    // Starts as true, so that the false expected below can only have come from Move returning it,
    // not from a call that was cut short.
    bool moved = true;
    {
        // The raise does not come back here; the return after it only satisfies the function's
        // type.
        VXTEST_REPLACE_ENTRY(rejected, gPDModelHFT, PDModel, PDModel_AnnotGetSubtype, +[](PDAnnot) -> Atom {
            VX_ENTRY(gCoreHFT, Core_RaiseError)(kVxErrGeneral, __FILE__, __LINE__, "AnnotGetSubtype");
            return kNoAtom;
        });
        // A code of 0 means that nothing was raised: Move has to catch the error from the core
        // itself and turn it into a refusal.
        EXPECT_EQ(RaisedCode([&] { moved = selection.Move(10, 0, nullptr); }), 0);
    }
    EXPECT_FALSE(moved);
    EXPECT_EQ(RectOf(square), before);
    EXPECT_EQ(Undo(doc).GetUndoCount(), 0);
    Discard(doc);
}

TEST_F(AnnotSelectionTest, AGroupLeavesTheSelectionTogetherWhenAMemberLeavesItsPage)
{
    CVxAVDoc& doc = OpenCommented("group.pdf");
    CQzAnnotSelection& selection = *CQzAnnotSelection::FromDocSelection(doc.Handle(), true);
    const PDAnnot square = AnnotOf(doc, 0, 0), note = AnnotOf(doc, 0, 1), reply = AnnotOf(doc, 0, 3);
    PDAnnot partner{};
    int isHead = -1;
    // The reply names the note in /IRT with /RT /Group, which makes the note the head of the group
    // and the reply its partner. isHead starts at -1, so the 1 must have been written by the call.
    ASSERT_TRUE(selection.IsAnnotInGroup(note, &partner, &isHead));
    EXPECT_TRUE(VX_ENTRY(gPDModelHFT, PDModel_AnnotEqual)(partner, reply));
    EXPECT_EQ(isHead, 1);
    for (const PDAnnot annot : {square, note, reply}) selection.AddItem(annot, 0);
    const PDPage page = VX_ENTRY(gPDModelHFT, PDModel_DocAcquirePage)(doc.GetPDDoc(), 0);
    // Only the reply is removed from the page, yet the note has to leave the selection with it:
    // three items become one, the square. The index is looked up because the page wants a
    // position, not a handle.
    VX_ENTRY(gPDModelHFT, PDModel_PageRemoveAnnot)(page, VX_ENTRY(gPDModelHFT, PDModel_PageGetAnnotIndex)(page, reply));
    VX_ENTRY(gPDModelHFT, PDModel_PageRelease)(page);
    ASSERT_EQ(selection.GetSize(), 1);
    EXPECT_TRUE(selection.IsLastSelected(square));
    Discard(doc);
}

TEST_F(AnnotSelectionTest, ClosingOneDocumentKeepsTheOthersSelection)
{
    CVxAVDoc& kept = OpenCommented("kept.pdf");
    // Both documents get a selected square of their own before one closes, so a clean-up that
    // reached beyond the closing document would empty this selection too.
    CQzAnnotSelection::FromDocSelection(kept.Handle(), true)->AddItem(AnnotOf(kept, 0, 0), 0);
    CVxAVDoc& closed = OpenCommented("closed.pdf");
    CQzAnnotSelection::FromDocSelection(closed.Handle(), true)->AddItem(AnnotOf(closed, 0, 0), 0);
    Discard(closed);
    ASSERT_NE(SelectionOf(kept), nullptr);
    EXPECT_EQ(SelectionOf(kept)->GetSize(), 1);
    Discard(kept);
}

TEST_F(AnnotSelectionTest, ChoosingOrLeavingTheSelectToolDrawsTheFormFieldsAgainAndOnlyThem)
{
    const std::string path = PathOf("form.pdf");
    ASSERT_TRUE(ObjectPdf::Write(
        path, {"<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
               "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Annots [4 0 R 5 0 R] >>",
               "<< /Type /Annot /Subtype /Square /Rect [150 450 250 550] /P 3 0 R >>",
               "<< /Type /Annot /Subtype /Widget /FT /Tx /T (name) /Rect [100 100 300 130] /P 3 0 R >>"}));
    CVxAVDoc* doc = Open(path);
    ASSERT_NE(doc, nullptr);
    View& view = ViewOf(*doc);
    ASSERT_TRUE(PumpUntil([&] { return view.IsUpToDate(); }));
    AVDevRect field{};
    // Where the view shows the form field, index 1 on the page, taken before any tool change as
    // the rectangle every redraw must match.
    view.GetAnnotRect(AnnotOf(*doc, 0, 1), &field);
    const ASInt32 page = view.GetPageNum();

    // Entering the Select tool, then leaving it for the Zoom tool.
    for (const char* tool : {"Select", "Zoom"}) {
        gInvalidated.clear();
        {
            // While this object lives, redraw requests for a rectangle are recorded instead of
            // carried out. The braces end it right after the tool change, so nothing from
            // elsewhere gets into the list.
            const ReplacedEntry invalidate(gZevaDoriHFT, kZevaDoriSlotCount, AVPageViewInvalidateRect_Internal_Slot,
                                           reinterpret_cast<HFTEntry>(&RecordInvalidation));
            doc->SetActiveTool(TheHostApplication().tools.GetToolByType(AtomOf(tool)), 1);
        }
        // Leaving the Hand tool runs the Select tool's leaving too: the field may be drawn twice.
        EXPECT_FALSE(gInvalidated.empty()) << tool;
        for (const AVDevRect& drawn : gInvalidated)
            EXPECT_EQ(std::tie(drawn.left, drawn.top, drawn.right, drawn.bottom),
                      std::tie(field.left, field.top, field.right, field.bottom))
                << tool << ": the field, not the square";
        // Changing the tool must not scroll the view to another page.
        EXPECT_EQ(view.GetPageNum(), page);
    }
    doc->SetActiveTool(TheHostApplication().tools.GetToolByType(AtomOf("Hand")), 1);
    Discard(*doc);
}

TEST_F(AnnotSelectionTest, TabWalksTheFocusInPageOrderPastHiddenOnesAndShiftTabGoesBack)
{
    CVxAVDoc& doc = OpenCommented("tab.pdf");
    View& view = ViewOf(doc);
    // Square, note, reply (the hidden square skipped), highlight, then the polygon on the next
    // page, then round to the square.
    const std::array<PDAnnot, 5> order{AnnotOf(doc, 0, 0), AnnotOf(doc, 0, 1), AnnotOf(doc, 0, 3),
                                       AnnotOf(doc, 0, 4), AnnotOf(doc, 1, 0)};
    // One press more than there are annotations: at step 5 the index is 5 % 5 = 0, so the sixth
    // Tab must come round to the square. The link at index 5 of the page is not in the list, as
    // Tab passes it by as well.
    for (size_t step = 0; step <= order.size(); ++step) {
        Press(view, WXK_TAB);
        EXPECT_TRUE(view.FocusAnnot().IsFocusAnnot(order[step % order.size()])) << "step " << step;
    }
    // Back from the first page's first to the last page's last, then on backwards.
    Press(view, WXK_TAB, wxMOD_SHIFT);
    EXPECT_TRUE(view.FocusAnnot().IsFocusAnnot(order[4]));
    Press(view, WXK_TAB, wxMOD_SHIFT);
    EXPECT_TRUE(view.FocusAnnot().IsFocusAnnot(order[3]));
    Discard(doc);
}

TEST_F(AnnotSelectionTest, TabOnTheOnlyAnnotationThatCanTakeTheFocusLeavesIt)
{
    CVxAVDoc& doc = OpenObjects(
        "only.pdf", {"<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
                     "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Annots [4 0 R 5 0 R] >>",
                     "<< /Type /Annot /Subtype /Square /Rect [150 450 250 550] /P 3 0 R >>",
                     "<< /Type /Annot /Subtype /Square /F 2 /Rect [50 50 80 80] /P 3 0 R >>"});
    View& view = ViewOf(doc);
    Press(view, WXK_TAB);
    ASSERT_TRUE(view.FocusAnnot().IsFocusAnnot(AnnotOf(doc, 0, 0)));
    // The only other annotation is hidden, so the walk finds nowhere to go. The focus is then
    // cleared rather than kept on the square.
    Press(view, WXK_TAB);
    PDAnnot focused{};
    EXPECT_FALSE(view.FocusAnnot().GetFocusAnnot(&focused)) << "no other takes it, and it is left all the same";
    Discard(doc);
}

TEST_F(AnnotSelectionTest, AddNoteNeedsTheAnnotationPlugInAndItsNoteComesAndGoesWithUndo)
{
    CVxAVDoc& doc = OpenCommented("note.pdf");
    View& view = ViewOf(doc);
    // Has to be asked before UseNoteMaker fills the table, as the command's state follows from
    // whether the plug-in is there.
    EXPECT_FALSE(Frame().QueryCommand(ProgramCommandIds::kAddNote).IsEnabled()) << "no annotation plug-in";
    UseNoteMaker();
    EXPECT_TRUE(Frame().QueryCommand(ProgramCommandIds::kAddNote).IsEnabled());
    view.SetPageNum(0);
    ASInt32 x = 0, y = 0;
    const ASDoublePoint where{400, 300};
    // RememberPoint takes device pixels, so the page point is converted first, after the view has
    // been put on page 0.
    view.PointToDevice(&where, &x, &y);
    CVxAVAddNote::RememberPoint(x, y);
    // The Hand tool's own menu item.
    const AVMenuItem addNote = VX_ENTRY(gZevaDoriHFT, AVMenubarAcquireMenuItemByName_Internal)("AddNote");
    // Not an ASSERT, which would leave the test at once and skip resetting gAnnotsHFT.table below,
    // so later tests would find a plug-in.
    EXPECT_NE(addNote, nullptr);
    if (addNote) VX_ENTRY(gZevaDoriHFT, AVMenuItemExecute_Internal)(addNote);
    if (addNote) VX_ENTRY(gZevaDoriHFT, AVMenuItemRelease_Internal)(addNote);
    gAnnotsHFT.table = nullptr;
    const PDAnnot note = gEditedNote;
    ASSERT_TRUE(VX_ENTRY(gPDModelHFT, PDModel_AnnotIsValid)(note));
    EXPECT_TRUE(IsOnPage(doc, note, 0));
    // Taken once while the note is on its page and read again after undo and redo, as the note
    // keeps the same dictionary while it is off the page.
    const CosObj dict = VX_ENTRY(gPDModelHFT, PDModel_AnnotGetCosObj)(note);
    const auto entry = [&](const char* key) { return VX_ENTRY(gCOSHFT, COS_DictGet)(dict, AtomOf(key)); };
    ASSERT_EQ(Undo(doc).GetUndoNames().back(), L"Add Note");
    Undo(doc).Undo(1);
    EXPECT_FALSE(IsOnPage(doc, note, 0));
    // While the note is off the page, its open state is kept under "VxOpen".
    EXPECT_TRUE(VX_ENTRY(gCOSHFT, COS_BooleanValue)(entry("VxOpen")));
    // Closes the note while it is off the page, so that "Open" being true after the redo can only
    // come from the kept state. The redo also has to remove the "VxOpen" key.
    VX_ENTRY(gPDModelHFT, PDModel_AnnotSetOpen)(note, 0);
    Undo(doc).Redo(1);
    EXPECT_TRUE(IsOnPage(doc, note, 0));
    EXPECT_FALSE(VX_ENTRY(gCOSHFT, COS_DictKnown)(dict, AtomOf("VxOpen")));
    EXPECT_TRUE(VX_ENTRY(gCOSHFT, COS_BooleanValue)(entry("Open"))) << "the note opens again";
    Discard(doc);
}

TEST_F(AnnotSelectionTest, TheAddNoteCommandHandsThePlugInThePointersPlaceAndDoesNothingMore)
{
    CVxAVDoc& doc = OpenCommented("pointer-note.pdf");
    View& view = ViewOf(doc);
    view.SetPageNum(0);
    const wxPoint client = ClientPoint(view, 300, 400);
    wxUIActionSimulator().MouseMove(view.ClientToScreen(client));
    // The command reads the real pointer position, so the test waits until the pointer has arrived
    // before noting where it is.
    ASSERT_TRUE(PumpUntil([&] { return view.ScreenToClient(wxGetMousePosition()) == client; }));
    ASInt32 x = 0, y = 0;
    view.GetMousePosition(&x, &y);
    // A right-click elsewhere before does not place it.
    CVxAVAddNote::RememberPoint(x + 50, y + 50);
    UseNoteMaker();
    // A place the pointer cannot give, so a plug-in that was never asked is noticed. The edit
    // count is reset as well, because the test before this one may have raised it.
    gNewNoteAt = wxPoint(-1, -1);
    gNotesEdited = 0;
    const size_t steps = Undo(doc).GetUndoNames().size();
    Frame().ExecuteCommand({ProgramCommandIds::kAddNote, vx::fw::CommandOrigin::Mouse});
    gAnnotsHFT.table = nullptr;
    EXPECT_EQ(gNewNoteAt, wxPoint(x, y));
    EXPECT_EQ(gNotesEdited, 0) << "the note is not opened for editing";
    EXPECT_EQ(Undo(doc).GetUndoNames().size(), steps) << "nor made an undo step";
    Discard(doc);
}

TEST_F(AnnotSelectionTest, AnAnnotationsHandlerSaysWhereItShowsElseItsRectDoes)
{
    // Static because the application is given the record's address and nothing here takes the
    // registration back.
    static FramedHandler framed;
    VX_ENTRY(gZevaDoriHFT, AVAppRegisterAnnotHandler_Internal)(&framed.record);
    // Both annotations have the same /Rect, so any difference between the two answers comes from
    // the handler.
    CVxAVDoc* doc = &OpenObjects(
        "framed.pdf", {"<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
                       "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Annots [4 0 R 5 0 R] >>",
                       "<< /Type /Annot /Subtype /VxFramed /Rect [150 450 250 550] /P 3 0 R >>",
                       "<< /Type /Annot /Subtype /Square /Rect [150 450 250 550] /P 3 0 R >>"});
    View& view = ViewOf(*doc);
    view.SetPageNum(0);
    AVDevRect framedRect{}, squareRect{}, fromRect{};
    VX_ENTRY(gZevaDoriHFT, AVPageViewGetAnnotRect_Internal)(view.Handle(), AnnotOf(*doc, 0, 0), &framedRect);
    VX_ENTRY(gZevaDoriHFT, AVPageViewGetAnnotRect_Internal)(view.Handle(), AnnotOf(*doc, 0, 1), &squareRect);
    // The same box as the /Rect, in the order left, top, right, bottom. Converted by the view, it
    // is what an annotation without such a handler should report.
    const ASDoubleRect box{150, 550, 250, 450};
    view.RectToDevice(&box, &fromRect);
    EXPECT_EQ(std::make_tuple(framedRect.left, framedRect.top, framedRect.right, framedRect.bottom),
              std::make_tuple(5, 6, 70, 80));
    EXPECT_EQ(std::make_tuple(squareRect.left, squareRect.top, squareRect.right, squareRect.bottom),
              std::make_tuple(fromRect.left, fromRect.top, fromRect.right, fromRect.bottom));
    Discard(*doc);
}

TEST_F(AnnotSelectionTest, TheFocusEntriesAskTheHandlerAndARemovedAnnotationLosesTheFocus)
{
    static LinkHandler links;
    VX_ENTRY(gZevaDoriHFT, AVAppRegisterAnnotHandler_Internal)(&links.record);
    CVxAVDoc& doc = OpenCommented("focus.pdf");
    const AVPageView pageView = ViewOf(doc).Handle();
    const PDAnnot hidden = AnnotOf(doc, 0, 2), link = AnnotOf(doc, 0, 5);
    EXPECT_EQ(RaisedCode([&] { VX_ENTRY(gZevaDoriHFT, AVPageViewGetFocusAnnot_Internal)(pageView, nullptr); }),
              kVxErrBadParameter);
    EXPECT_FALSE(VX_ENTRY(gZevaDoriHFT, AVPageViewSetFocusAnnot_Internal)(pageView, hidden, 0));
    EXPECT_FALSE(VX_ENTRY(gZevaDoriHFT, AVPageViewSetFocusAnnot_Internal)(pageView, link, 0)) << "the handler refuses";
    // The handler now agrees to operations 0 and 3 and refuses the rest. Before this every answer
    // was 0, which is why the link was turned down above.
    gLinkAnswers = {1, 0, 0, 1};
    ASSERT_TRUE(VX_ENTRY(gZevaDoriHFT, AVPageViewSetFocusAnnot_Internal)(pageView, link, 0));
    PDAnnot focus{};
    ASSERT_TRUE(VX_ENTRY(gZevaDoriHFT, AVPageViewGetFocusAnnot_Internal)(pageView, &focus));
    EXPECT_TRUE(VX_ENTRY(gZevaDoriHFT, AVPageViewIsFocusAnnot_Internal)(pageView, link));
    EXPECT_TRUE(VX_ENTRY(gZevaDoriHFT, AVPageViewFocusAnnotPerformOp_Internal)(pageView, 3));
    EXPECT_FALSE(VX_ENTRY(gZevaDoriHFT, AVPageViewFocusAnnotPerformOp_Internal)(pageView, 2));
    EXPECT_FALSE(VX_ENTRY(gZevaDoriHFT, AVPageViewClearFocusAnnot_Internal)(pageView)) << "the handler keeps it";
    EXPECT_TRUE(VX_ENTRY(gZevaDoriHFT, AVPageViewIsFocusAnnot_Internal)(pageView, link));
    // Taking the focus performed operation 0, and 3 was performed on request. The refused
    // operation 2 and the refused clearing never got as far as the operation proc.
    EXPECT_EQ(gLinkOperations, (std::vector<ASInt32>{0, 3}));
    const PDPage page = VX_ENTRY(gPDModelHFT, PDModel_DocAcquirePage)(doc.GetPDDoc(), 0);
    VX_ENTRY(gPDModelHFT, PDModel_PageRemoveAnnot)(page, 5);
    VX_ENTRY(gPDModelHFT, PDModel_PageRelease)(page);
    EXPECT_FALSE(VX_ENTRY(gZevaDoriHFT, AVPageViewGetFocusAnnot_Internal)(pageView, &focus)) << "gone with its page";
    // The handler stays registered after this test, so its answers go back to refusing everything.
    gLinkAnswers = {};
    Discard(doc);
}
