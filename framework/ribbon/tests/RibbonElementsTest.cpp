/*
 * Checks ribbon elements and the visual manager without a window. Each fixture test puts elements
 * on the single panel of a new bar and calls their methods directly in place of mouse and keyboard
 * input. Commands end up in the recording target, so a test can check both an element's state and
 * what it sent. Tests that use an element's rectangles run RecalcLayout first, since the layout is
 * what places the elements.
 */
#include <gtest/gtest.h>

#include "RecordingCanvas.h"
#include "RecordingTarget.h"
#include "ribbon/model/RibbonBar.h"
#include "ribbon/model/RibbonColourButton.h"
#include "ribbon/model/RibbonEdit.h"
#include "ribbon/model/RibbonFloaty.h"
#include "ribbon/model/RibbonFontComboBox.h"
#include "ribbon/model/RibbonHyperlink.h"
#include "ribbon/model/RibbonPaletteButton.h"
#include "ribbon/model/RibbonSlider.h"
#include "ribbon/model/RibbonUndoButton.h"
#include "ribbon/model/RibbonVisualManager.h"

namespace vx::ribbon {
namespace {

using test::RecordingCanvas;
using test::RecordingTarget;

// GoogleTest builds a new fixture for each test, so the command counts below start from zero.
class RibbonElements : public ::testing::Test {
protected:
    void SetUp() override
    {
        bar.SetCommandTarget(&target);
        panel = bar.AddCategory(L"Home")->AddPanel(L"P");
    }

    template <class T>
    T* Add(std::unique_ptr<T> element)
    {
        // The panel takes ownership and the test keeps a plain pointer. The cast is right only
        // while Add returns the very element it was given.
        return static_cast<T*>(panel->Add(std::move(element)));
    }

    RibbonBar bar;
    RecordingTarget target;
    RecordingCanvas canvas;
    RibbonPanel* panel = nullptr;
};

TEST_F(RibbonElements, ComboItemsWithDataSelectionAndCompletion)
{
    auto* combo = Add(std::make_unique<RibbonComboBox>(21000, true, 80, L"Size", -1, true));
    EXPECT_EQ(combo->AddItem(L"12", 12), 0);
    EXPECT_EQ(combo->AddItem(L"10", 10), 0) << "sorted combo inserts in order";
    EXPECT_EQ(combo->AddItem(L"14", 14), 2);
    // "10" went in front, so "12" moved from index 0 to 1 and took its data along.
    EXPECT_EQ(combo->GetItemData(1), 12u);

    EXPECT_TRUE(combo->SelectItemByData(14));
    EXPECT_EQ(combo->GetCurSel(), 2);
    EXPECT_EQ(combo->GetEditText(), L"14");
    // With three items index 7 is out of range; the call reports failure instead of clamping.
    EXPECT_FALSE(combo->SelectItem(7));
    EXPECT_TRUE(combo->SelectItem(L"10"));
    // "10" was selected at index 0; inserting "08" before it moves the selection to 1.
    EXPECT_EQ(combo->AddItem(L"08", 8), 0);
    EXPECT_EQ(combo->GetCurSel(), 1) << "the selection follows its item";
    // The list is now 08, 10, 12, 14, so the first item starting with "1" is at index 1.
    EXPECT_EQ(combo->FindCompletion(L"1"), 1);
    EXPECT_EQ(combo->FindCompletion(L"9"), -1);

    combo->OnSelectItem(3);
    // Exactly one command: the earlier SelectItem calls from code sent none, only OnSelectItem,
    // the user's choice, did.
    EXPECT_EQ(target.commands, std::vector<std::uint32_t>{21000});
    combo->RemoveAllItems();
    EXPECT_EQ(combo->GetCurSel(), -1);
    EXPECT_EQ(combo->GetEditText(), L"");
}

TEST_F(RibbonElements, FontComboKeepsTypedTextAndSortsNames)
{
    auto* fonts = Add(std::make_unique<RibbonFontComboBox>(21001, 7, 1, 0, 120));
    // The text is set before there is any list to match it; filling the list must then find and
    // select it.
    fonts->SetEditText(L"Serif");
    fonts->SetFontNames({L"Sans", L"Serif", L"Mono", L"Sans"});
    // Four names with "Sans" twice leave three, sorted as Mono, Sans, Serif, which puts the typed
    // "Serif" at index 2.
    EXPECT_EQ(fonts->GetCount(), 3);
    EXPECT_EQ(fonts->GetItem(0)->text, L"Mono");
    EXPECT_EQ(fonts->GetCurSel(), 2);
    EXPECT_TRUE(fonts->IsAutoComplete());
}

TEST_F(RibbonElements, EditCommitAndSpinStayInRange)
{
    auto* edit = Add(std::make_unique<RibbonEdit>(32872, 50, L"Zoom"));
    edit->EnableSpinButtons(1, 5);
    edit->OnCommit(L"4");
    // The first step goes from 4 to 5; the second meets the upper limit and stays at 5.
    edit->OnSpin(1);
    edit->OnSpin(1);
    EXPECT_EQ(edit->GetEditText(), L"5");
    // One commit and two spins make three commands, so the step stopped by the limit is reported
    // too.
    EXPECT_EQ(target.commands.size(), 3u);

    bar.RecalcLayout(canvas, 800);
    const RibbonRect spin = edit->GetSpinRect();
    ASSERT_FALSE(spin.IsEmpty());
    EXPECT_TRUE(edit->GetEditRect().left >= edit->GetRect().left);
    // Two pixels above the bottom edge falls in the lower button, which steps down from 5 to 4.
    edit->OnClick({spin.Centre().x, spin.bottom - 2});
    EXPECT_EQ(edit->GetEditText(), L"4");
    EXPECT_TRUE(edit->FilterPaste(L"anything"));
}

TEST_F(RibbonElements, SliderReportsPressedPartAndDragsThePosition)
{
    auto* slider = Add(std::make_unique<RibbonSlider>(32868, 100));
    slider->SetZoomButtons(true);
    slider->SetRange(0, 1000);
    slider->SetPos(500);
    bar.RecalcLayout(canvas, 800);

    EXPECT_TRUE(slider->OnMouseDown(slider->GetZoomInRect().Centre()));
    EXPECT_EQ(slider->GetLastPressedPart(), kSliderZoomIn);
    EXPECT_TRUE(slider->OnMouseDown(slider->GetZoomOutRect().Centre()));
    EXPECT_EQ(slider->GetLastPressedPart(), kSliderZoomOut);
    // The zoom presses only record which part was hit and send the command; moving the position is
    // up to the command's receiver.
    EXPECT_EQ(slider->GetPos(), 500) << "zoom buttons leave the thumb to the handler";

    slider->OnMouseDown(slider->GetThumbRect().Centre());
    // Fifty pixels past the channel's end is held at the range's maximum, 1000.
    slider->OnMouseDrag({slider->GetChannelRect().right + 50, 0});
    EXPECT_EQ(slider->GetPos(), 1000);
    slider->OnMouseDrag({slider->GetChannelRect().left, 0});
    EXPECT_EQ(slider->GetPos(), 0);
    // Five mouse calls were made but only four commands were sent, so a press or drag does not
    // always report.
    EXPECT_EQ(target.commands.size(), 4u);
}

TEST_F(RibbonElements, UndoListCountsTheChosenActions)
{
    auto* undo = Add(std::make_unique<RibbonUndoButton>(57643, L"Undo", 0));
    // With no actions recorded there is nothing to list, so the button offers no drop-down.
    EXPECT_FALSE(undo->HasDropDown());
    undo->AddUndoAction(L"Typing");
    undo->AddUndoAction(L"Delete");
    undo->AddUndoAction(L"Move");
    undo->ChooseActions(2);
    EXPECT_EQ(undo->GetActionNumber(), 2);
    // The count is put into a plural text; SetListTexts replaces the text for one action and the
    // %d pattern for several.
    EXPECT_EQ(undo->GetListText(2), L"Undo 2 Actions");
    undo->SetListTexts(L"Redo one", L"Redo %d actions");
    EXPECT_EQ(undo->GetListText(1), L"Redo one");
    undo->NotifyCommand();
    // A plain click stands for one action, so it resets the 2 chosen from the list before.
    EXPECT_EQ(undo->GetActionNumber(), 1);
    // Nine is more than the three actions held, and the total stays at two commands.
    undo->ChooseActions(9);
    EXPECT_EQ(target.commands.size(), 2u);
}

TEST_F(RibbonElements, ColourPaletteAndHyperlinkReportTheirChoice)
{
    auto* colour = Add(std::make_unique<RibbonColourButton>(21002, L"Colour", 0, RibbonColour::Rgb(1, 2, 3)));
    colour->EnableAutomaticButton(L"No Color", RibbonColour::None());
    // Even without a default command, picking a colour still sends the button's id, as the command
    // list at the end shows.
    colour->SetDefaultCommand(false);
    colour->PickColour(RibbonColour::None());
    EXPECT_TRUE(colour->GetColour().IsNone());
    EXPECT_TRUE(colour->HasAutomaticButton());

    auto* palette = Add(std::make_unique<RibbonPaletteButton>(21003, L"Stamps", 0, 0, RibbonSize{16, 16}));
    RibbonImageList icons({16, 16});
    // Each image needs 16 × 16 = 256 pixels.
    for (int i = 0; i < 5; ++i) icons.Append({16, 16, std::vector<std::uint32_t>(256, 0xFF000000u + i)});
    // Five images come with only two names and two data values; the items are counted by image,
    // and item 4 gets an empty name.
    palette->ReplacePalette(icons, {L"a", L"b"}, {7, 8});
    EXPECT_EQ(palette->GetItemCount(), 5);
    EXPECT_EQ(palette->GetItemData(1), 8u);
    EXPECT_EQ(palette->GetItemName(4), L"");
    palette->OnPickItem(3);
    EXPECT_EQ(palette->GetSelectedItem(), 3);

    auto* link = Add(std::make_unique<RibbonHyperlink>(RibbonElement::kNoId, L"Help", L"https://example.org"));
    // Until a tooltip is set, the link's address serves as one.
    EXPECT_EQ(link->GetToolTipText(), L"https://example.org");
    link->SetToolTipText(L"Open help");
    EXPECT_EQ(link->GetToolTipText(), L"Open help");
    bar.RecalcLayout(canvas, 800);
    ASSERT_EQ(link->OnClick(link->GetRect().Centre()), RibbonClickAction::Command);
    link->NotifyCommand();
    EXPECT_EQ(target.links, std::vector<std::wstring>{L"https://example.org"});
    // The link has no command id, so following it adds to the links but not to the commands. The
    // extra parentheses keep the macro from splitting its argument at the comma inside the braces.
    EXPECT_EQ(target.commands, (std::vector<std::uint32_t>{21002, 21003}));
}

TEST_F(RibbonElements, SplitButtonSeparatesCommandAndMenuParts)
{
    auto* split = Add(std::make_unique<RibbonButton>(33015, L"Zoom", 0, 0));
    split->AddSubItem(std::make_unique<RibbonButton>(33013, L"In"));
    bar.RecalcLayout(canvas, 800);
    EXPECT_EQ(split->OnClick(split->GetCommandRect().Centre()), RibbonClickAction::Command);
    EXPECT_EQ(split->OnClick(split->GetMenuRect().Centre()), RibbonClickAction::DropDown);
    // Without a default command the whole button opens the menu, even where the command part was.
    split->SetDefaultCommand(false);
    EXPECT_EQ(split->OnClick(split->GetRect().Centre()), RibbonClickAction::DropDown);
    split->SetEnabled(false);
    EXPECT_EQ(split->OnClick(split->GetRect().Centre()), RibbonClickAction::None);
}

// A hot split button fills the part under the mouse and frames the other in the frame colour;
// an edit box frames itself faintly around label and field, and its field by its state.
TEST_F(RibbonElements, SplitButtonsAndEditBoxesAreFramedByPart)
{
    // The expected rectangles are copied into the tables below, so the layout has to run before
    // they are built.
    auto* split = Add(std::make_unique<RibbonButton>(33015, L"Zoom", 0, 0));
    split->AddSubItem(std::make_unique<RibbonButton>(33013, L"In"));
    auto* edit = Add(std::make_unique<RibbonEdit>(21004, 60, L"Size"));
    bar.RecalcLayout(canvas, 800);
    RibbonVisualManager vm;
    const RibbonRoleColours& roles = vm.Roles();
    split->SetHighlighted(true);
    const struct {
        bool menuHot;
        RibbonRect framed;
    } splits[] = {{false, split->GetMenuRect()}, {true, split->GetCommandRect()}};
    for (const auto& c : splits) {
        split->SetMenuAreaHighlighted(c.menuHot);
        canvas.frames.clear();
        vm.OnFillRibbonButton(canvas, *split);
        EXPECT_EQ(canvas.frames, (std::vector<RecordingCanvas::Frame>{{c.framed, roles.frame}})) << c.menuHot;
    }
    const RibbonColour faint = vm.Globals().lightBorder;
    const struct {
        bool enabled;
        bool highlighted;
        // Being disabled picks the disabled text colour for the field, while a highlight picks the
        // accent; the outer frame stays faint in all three rows.
        RibbonColour field;
    } edits[] = {{true, false, roles.editBorder}, {true, true, vm.GetAccentColour()}, {false, false, roles.disabledText}};
    for (const auto& c : edits) {
        edit->SetEnabled(c.enabled);
        edit->SetHighlighted(c.highlighted);
        canvas.frames.clear();
        vm.OnDrawRibbonButtonBorder(canvas, *edit);
        // Order counts in this comparison: the frame around label and field is drawn first, then
        // the field's own.
        EXPECT_EQ(canvas.frames, (std::vector<RecordingCanvas::Frame>{{edit->GetRect(), faint}, {edit->GetEditRect(), c.field}}))
            << c.enabled << c.highlighted;
    }
}

TEST_F(RibbonElements, FloatyCopiesCommandsAndFadesWithDistance)
{
    Add(std::make_unique<RibbonButton>(1, L"Bold", 0));
    Add(std::make_unique<RibbonButton>(2, L"Italic", 0));
    RibbonFloaty floaty;
    floaty.SetCommands(bar, {1, 0, 2, 99});
    // Id 0 becomes a separator and 99, which no element on the bar has, is dropped, so four ids
    // give three elements.
    ASSERT_EQ(floaty.GetElements().size(), 3u);
    EXPECT_TRUE(floaty.GetElements()[1]->IsSeparator());
    EXPECT_GT(floaty.Layout(canvas).width, 0);

    const RibbonRect window{100, 100, 200, 130};
    EXPECT_FALSE(floaty.OnUpdateTransparency(window, {150, 110}));
    // Moving the mouse from y 110 down to 230 fades the window but keeps it open; at 600 it asks
    // to be closed.
    EXPECT_TRUE(floaty.OnUpdateTransparency(window, {150, 230}));
    EXPECT_LT(floaty.GetAlpha(), 255);
    EXPECT_FALSE(floaty.IsCloseRequested());
    floaty.OnUpdateTransparency(window, {150, 600});
    EXPECT_TRUE(floaty.IsCloseRequested());
}

TEST(RibbonVisualManagerStyles, PaletteFollowsStyleAndAccent)
{
    RibbonVisualManager vm;
    vm.SetStyle(RibbonVisualStyle::DarkGray);
    // The dark style still writes dark text, 38, on a light face, 222; what makes it count as dark
    // is the style itself.
    EXPECT_EQ(vm.Globals().text, RibbonColour::Rgb(38, 38, 38));
    EXPECT_EQ(vm.Globals().face, RibbonColour::Rgb(222, 222, 222));
    EXPECT_TRUE(vm.IsDarkTheme());
    vm.SetStyle(RibbonVisualStyle::LightGray);
    vm.SetAccentColour(RibbonColour::Rgb(240, 71, 28));
    EXPECT_EQ(vm.Roles().emphasis, RibbonColour::Rgb(240, 71, 28));
    // The tint matches 85 percent of each accent channel, rounded down: 240 gives 204, 71 gives
    // 60.35 and so 60, 28 gives 23.8 and so 23.
    EXPECT_EQ(vm.Roles().accentTint, RibbonColour::Rgb(204, 60, 23));
    EXPECT_FALSE(vm.IsDarkTheme());
}

}  // namespace
}  // namespace vx::ribbon
