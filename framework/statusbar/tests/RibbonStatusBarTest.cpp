/*
 * Checks the status bar's layout without a window, measuring and placing elements on a recording
 * canvas. The fixture fills a bar with three left elements and one extended element, and each test
 * lays it out at chosen widths and reads the rectangles back. An empty rectangle means that the
 * element was dropped. Expected positions are built from measured widths, so they do not depend on
 * the size of any text. A last test replaces the layout with one of its own.
 */
#include <memory>

#include <gtest/gtest.h>

#include "RecordingCanvas.h"
#include "ribbon/model/RibbonButton.h"
#include "ribbon/model/RibbonButtonsGroup.h"
#include "ribbon/model/RibbonProgressBar.h"
#include "statusbar/model/RibbonStatusBar.h"

namespace vx::ribbon {
namespace {

constexpr int kHeight = 24;

// A label, a two-button group and a short label on the left; one element on the right.
class StatusBarLayout : public ::testing::Test {
protected:
    StatusBarLayout()
    {
        // Without the grip the elements get the whole client width, which keeps the sums in the
        // tests simple. The second test turns it on again.
        bar.SetSizeGrip(false);
        first = bar.AddElement(std::make_unique<RibbonButton>(1, L"Label text"), L"");
        auto group = std::make_unique<RibbonButtonsGroup>();
        group->SetID(10);
        group->AddButton(std::make_unique<RibbonButton>(11, L""));
        group->AddButton(std::make_unique<RibbonButton>(12, L""));
        navigation = bar.AddElement(std::move(group), L"Navigation");
        last = bar.AddElement(std::make_unique<RibbonButton>(3, L"x"), L"Short");
        zoom = bar.AddExtendedElement(std::make_unique<RibbonButton>(4, L"Zoom"), L"Zoom");
    }

    // Measures on the same canvas that Layout uses, so expected and actual widths agree.
    int Width(RibbonElement* element) { return element->GetSize(canvas).width; }
    void Layout(int width) { bar.RecalcLayout(canvas, {0, 0, width, kHeight}); }
    static bool Placed(const RibbonElement* element) { return !element->GetRect().IsEmpty(); }

    test::RecordingCanvas canvas;
    RibbonStatusBar bar;
    RibbonElement* first = nullptr;
    RibbonElement* navigation = nullptr;
    RibbonElement* last = nullptr;
    RibbonElement* zoom = nullptr;
};

TEST_F(StatusBarLayout, ElementsThatDoNotFitAreDroppedFromTheEndOfTheLeftRow)
{
    constexpr int gap = 2;
    // The room the right side takes from the left row: the element and the gap in front of it. The
    // sum below is then the narrowest bar that holds everything.
    const int right = Width(zoom) + gap;
    const int all = Width(first) + Width(navigation) + Width(last) + 2 * gap + right;
    struct Case {
        int width;
        bool first, navigation, last, zoom;
    };
    // The widths sit on the edges of the rules. At all - 1 the last label would end one pixel past
    // the limit and is dropped. At Width(first) + right the first label ends exactly on the limit
    // and stays. At Width(zoom) the extended element starts at 0, and the gap after it puts the
    // limit at -2, so the left row gets nothing.
    const Case cases[] = {
        {all + 50, true, true, true, true},
        {all - 1, true, true, false, true},
        // The short label would fit where the group did not, but order is kept.
        {Width(first) + gap + Width(last) + right + 1, true, false, false, true},
        {Width(first) + right, true, false, false, true},
        {Width(zoom), false, false, false, true},
        {Width(zoom) - 1, false, false, false, false},
    };
    for (const Case& c : cases) {
        Layout(c.width);
        SCOPED_TRACE(c.width);
        EXPECT_EQ(Placed(first), c.first);
        EXPECT_EQ(Placed(navigation), c.navigation);
        EXPECT_EQ(Placed(last), c.last);
        EXPECT_EQ(Placed(zoom), c.zoom);
    }
}

TEST_F(StatusBarLayout, PlacesExtendedElementsAtTheRightAndReportsTheSpaceBetween)
{
    Layout(1000);
    EXPECT_EQ(zoom->GetRect().right, 1000);
    EXPECT_EQ(first->GetRect().left, 0);
    // Children use the bar's coordinates, not the group's, so the first button shares the group's
    // left edge.
    EXPECT_EQ(navigation->GetChild(0)->GetRect().left, navigation->GetRect().left);
    // Both gaps are taken off: the one before the extended element and the one after the last left
    // element.
    EXPECT_EQ(bar.GetSpace(), zoom->GetRect().left - 2 - (last->GetRect().right + 2));
    EXPECT_EQ(bar.GetDisplayName(1), L"Navigation");
    EXPECT_EQ(bar.FindByID(12), navigation->GetChild(1));

    bar.SetSizeGrip(true);
    Layout(1000);
    EXPECT_EQ(bar.GetSizeGripRect().Width(), kHeight);
    EXPECT_EQ(zoom->GetRect().right, 1000 - kHeight);
}

TEST_F(StatusBarLayout, HiddenElementsTakeNoRoom)
{
    Layout(1000);
    // Saved before hiding, because the next layout empties the group's rectangle.
    const RibbonPoint wasThere{navigation->GetRect().left + 1, navigation->GetRect().top + 1};
    navigation->SetVisible(false);
    Layout(1000);
    EXPECT_FALSE(Placed(navigation));
    EXPECT_EQ(last->GetRect().left, first->GetRect().right + 2);
    // The last label moves left into the freed room and may now be hit here, so the test only
    // rules out the hidden group's button instead of expecting null.
    EXPECT_NE(bar.HitTest(wasThere), navigation->GetChild(0));
}

TEST_F(StatusBarLayout, DynamicElementsComeAndGoByIdAfterTheLeftElements)
{
    RibbonElement* progress = bar.AddDynamicElement(std::make_unique<RibbonProgressBar>(32870, 120));
    Layout(1000);
    // The dynamic element is last in the list, behind the extended one, yet is placed in the left
    // row: list order only counts within a row.
    EXPECT_TRUE(bar.IsDynamic(bar.GetCount() - 1));
    EXPECT_EQ(progress->GetRect().left, last->GetRect().right + 2);
    // Elements are centred vertically, so half the bar's height falls inside one of any height.
    EXPECT_EQ(bar.HitTest({progress->GetRect().left + 1, kHeight / 2}), progress);

    EXPECT_TRUE(bar.RemoveElement(32870));
    EXPECT_FALSE(bar.RemoveElement(32870));
    EXPECT_EQ(bar.FindByID(32870), nullptr);
    EXPECT_EQ(bar.GetCount(), 4u);
}

// Layout overrides are how a program drops groups in its own order.
class CentredStatusBar : public RibbonStatusBar {
public:
    void RecalcLayout(RibbonCanvas& canvas, const RibbonRect& client) override
    {
        // Empties every rectangle first, so an element this layout does not place keeps none from
        // an earlier one and is neither drawn nor hit.
        for (size_t i = 0; i < GetCount(); ++i) Drop(*GetElement(i));
        RibbonElement& only = *GetElement(0);
        const int width = only.GetSize(canvas).width;
        if (width <= client.Width()) Place(canvas, only, (client.Width() - width) / 2, client);
    }
};

TEST(StatusBarOverride, TheProgramsLayoutDecides)
{
    test::RecordingCanvas canvas;
    CentredStatusBar bar;
    RibbonElement* button = bar.AddElement(std::make_unique<RibbonButton>(1, L"Centre"), L"");
    bar.AddElement(std::make_unique<RibbonButton>(2, L"Never"), L"");
    bar.RecalcLayout(canvas, {0, 0, 400, kHeight});
    const int width = button->GetSize(canvas).width;
    EXPECT_EQ(button->GetRect().left, (400 - width) / 2);
    EXPECT_TRUE(bar.GetElement(1)->GetRect().IsEmpty());
}

}  // namespace
}  // namespace vx::ribbon
