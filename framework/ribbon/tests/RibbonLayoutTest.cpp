/*
 * Checks the geometry and drawing of the ribbon against a canvas that records what is drawn
 * instead of painting it. Each bar test builds a small bar, calls RecalcLayout with a width and
 * then reads the rectangles, so a change to the bar shows only after another layout. The collapse
 * fixture covers how panels give up space as the width shrinks; the other tests cover image scale,
 * tabs and context captions, the minimised state, the frame title and document tabs.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "RecordingCanvas.h"
#include "ribbon/model/RibbonBar.h"
#include "ribbon/model/RibbonEdit.h"
#include "ribbon/model/RibbonMetrics.h"
#include "ribbon/model/RibbonVisualManager.h"

namespace vx::ribbon {
namespace {

using test::RecordingCanvas;

// Three panels of nine large buttons each.
class RibbonCollapse : public ::testing::Test {
protected:
    // Panel names and button labels have equal lengths throughout, so a panel's place in the row,
    // not longer text, decides when it steps down. The ids run from 100 to 126, and panels keeps
    // the left-to-right order that the expected levels rely on.
    void SetUp() override
    {
        RibbonCategory* home = bar.AddCategory(L"Home");
        std::uint32_t id = 100;
        for (const wchar_t* name : {L"One", L"Two", L"Six"}) {
            RibbonPanel* panel = home->AddPanel(name);
            for (int i = 0; i < 9; ++i)
                panel->Add(std::make_unique<RibbonButton>(id++, L"Command" + std::to_wstring(i), 0, 0));
            panels.push_back(panel);
        }
    }

    // Lays the bar out at the width and returns one level for each panel, left to right. Level 0
    // is the roomiest and 3 the last step.
    std::vector<int> LevelsAt(int width)
    {
        bar.RecalcLayout(canvas, width);
        std::vector<int> levels;
        for (RibbonPanel* panel : panels) levels.push_back(panel->GetLevel());
        return levels;
    }

    RibbonBar bar;
    RecordingCanvas canvas;
    std::vector<RibbonPanel*> panels;
};

TEST_F(RibbonCollapse, PanelsStepDownFromTheRightAsTheWidthShrinks)
{
    std::vector<std::vector<int>> seen;
    // Small steps of 4 pixels keep a level change from being jumped over. Only a change from the
    // previous row is stored, so a panel that grew back while the width shrank would add a row and
    // fail the comparison.
    for (int width = 2000; width >= 100; width -= 4) {
        const std::vector<int> levels = LevelsAt(width);
        if (seen.empty() || seen.back() != levels) seen.push_back(levels);
    }
    // Three panels with three steps each, plus the start, make ten rows. Neighbouring rows differ
    // in one panel by one level, and no panel gets two levels ahead of another.
    const std::vector<std::vector<int>> expected = {
        {0, 0, 0}, {0, 0, 1}, {0, 1, 1}, {1, 1, 1}, {1, 1, 2}, {1, 2, 2}, {2, 2, 2}, {2, 2, 3}, {2, 3, 3}, {3, 3, 3},
    };
    EXPECT_EQ(seen, expected);
}

TEST_F(RibbonCollapse, LayoutFitsAndElementsStayInsideTheirPanel)
{
    for (int width : {1400, 600, 420, 300, 200}) {
        bar.RecalcLayout(canvas, width);
        for (RibbonPanel* panel : panels) {
            EXPECT_LE(panel->GetRect().right, width) << "width " << width;
            for (int i = 0; i < panel->GetCount(); ++i) {
                const RibbonRect r = panel->GetElement(i)->GetRect();
                if (panel->IsCollapsed()) {
                    // A collapsed panel gives its elements no place, so their rectangles are empty
                    // and the bounds below would say nothing about them.
                    EXPECT_TRUE(r.IsEmpty());
                    continue;
                }
                EXPECT_GE(r.left, panel->GetRect().left);
                EXPECT_LE(r.right, panel->GetRect().right);
            }
        }
    }
}

TEST_F(RibbonCollapse, LevelsGiveLargeThenRowsThenIcons)
{
    // Called for its layout, not its result: at 1400 pixels the panels still have their large
    // buttons.
    LevelsAt(1400);
    EXPECT_EQ(panels[0]->GetElement(0)->GetMode(), RibbonElementMode::Large);
    EXPECT_EQ(panels[0]->GetElement(0)->GetRect().Height(), metrics::kPanelContentHeight);
    RibbonPanel& panel = *panels[0];
    const int left = panel.GetRect().left;
    // Calling the panel directly forces a level whatever the bar's width, so one panel can be
    // compared at several levels from the same left edge.
    panel.Layout(canvas, 1, left, 0);
    EXPECT_EQ(panel.GetElement(0)->GetMode(), RibbonElementMode::Intermediate);
    EXPECT_EQ(panel.GetElement(1)->GetRect().top - panel.GetElement(0)->GetRect().top, metrics::kRowHeight)
        << "intermediate elements stack in rows";
    // Layout returns the width the panel took, which lets the two levels be compared without going
    // through the bar.
    const int intermediateWidth = panel.Layout(canvas, 1, left, 0);
    const int compactWidth = panel.Layout(canvas, 2, left, 0);
    EXPECT_EQ(panel.GetElement(0)->GetMode(), RibbonElementMode::Compact);
    EXPECT_LE(compactWidth, intermediateWidth);
}

TEST(RibbonBarLayout, ImageScaleGrowsImagesAndEditWidths)
{
    RecordingCanvas canvas;
    RibbonBar bar;
    RibbonPanel* panel = bar.AddCategory(L"Home")->AddPanel(L"P");
    // The empty label leaves the image as the part of the button that can grow.
    RibbonElement* button = panel->Add(std::make_unique<RibbonButton>(1, L"", 0, 0));
    auto* edit = static_cast<RibbonEdit*>(panel->Add(std::make_unique<RibbonEdit>(2, 40)));
    bar.RecalcLayout(canvas, 800);
    // The plain widths are kept so that only the growth is compared; margins that do not scale
    // cancel out.
    const int plainButton = button->GetRect().Width();
    const int plainEdit = edit->GetEditRect().Width();
    bar.SetImageScale(1.5);
    bar.RecalcLayout(canvas, 800);
    EXPECT_EQ(button->GetRect().Width() - plainButton, 16) << "a 32-pixel image becomes 48";
    // The edit was created 40 wide, and 40 times 1.5 is 60, hence 20 more.
    EXPECT_EQ(edit->GetEditRect().Width() - plainEdit, 20);
}

TEST(RibbonBarLayout, TabsContextCaptionAndMinimise)
{
    RecordingCanvas canvas;
    RibbonBar bar;
    bar.SetMainButton(std::make_unique<RibbonMainButton>(L"File"));
    RibbonCategory* home = bar.AddCategory(L"Home");
    home->AddPanel(L"P")->Add(std::make_unique<RibbonButton>(1, L"One", 0, 0));
    bar.AddCategory(L"Edit");
    RibbonCategory* format = bar.AddContextCategory(L"Format", L"Tools", 5, RibbonCategoryColour::Green);
    bar.EnableMinimizeButton(true);
    // Context categories start hidden and need this before they get a tab to measure.
    bar.ShowContextCategories(5, true);

    const int height = bar.RecalcLayout(canvas, 800);
    EXPECT_EQ(height, metrics::kQatRowHeight + metrics::kTabRowHeight + metrics::kPanelHeight + 2);
    const RibbonContextCaption* caption = bar.GetContextCaption(5);
    // A caption spans the tabs of its own context, which here is the Format tab alone.
    EXPECT_EQ(caption->rect.left, format->GetTabRect().left);
    EXPECT_EQ(caption->rect.right, format->GetTabRect().right);
    bar.SetContextCaption(5, L"A caption much longer than its tab");
    bar.RecalcLayout(canvas, 800);
    // The caption has 34 characters, so at 7 pixels each the tab must be at least 238 wide.
    EXPECT_GE(format->GetTabRect().Width(), 34 * 7) << "the tab widens to show its caption";
    EXPECT_GT(format->GetTabRect().left, home->GetTabRect().right);
    EXPECT_GE(home->GetTabRect().left, bar.GetMainButton()->GetRect().right);

    RibbonHit hit = bar.HitTest(format->GetTabRect().Centre());
    EXPECT_EQ(hit.kind, RibbonHit::Kind::Tab);
    EXPECT_EQ(hit.category, format);
    // The button has a place to hit because it was enabled before the layout.
    EXPECT_EQ(bar.HitTest(bar.GetMinimizeButtonRect().Centre()).kind, RibbonHit::Kind::MinimizeButton);
    EXPECT_EQ(bar.HitTest(home->GetPanel(0)->GetElement(0)->GetRect().Centre()).element,
              home->GetPanel(0)->GetElement(0));

    bar.SetMinimized(true);
    EXPECT_EQ(bar.RecalcLayout(canvas, 800), metrics::kQatRowHeight + metrics::kTabRowHeight);
    // Home is already the active category, yet choosing it on a minimised ribbon must still drop
    // its panels.
    bar.SetActiveCategory(home);
    EXPECT_EQ(bar.GetDroppedCategory(), home) << "a tab of a minimised ribbon drops its panels";
    EXPECT_EQ(bar.RecalcLayout(canvas, 800), metrics::kQatRowHeight + metrics::kTabRowHeight)
        << "the dropped panels lie over the content";
    EXPECT_EQ(bar.GetDroppedRect().top, metrics::kQatRowHeight + metrics::kTabRowHeight);
    RibbonElement* first = home->GetPanel(0)->GetElement(0);
    // Dropped panels add nothing to the bar's height, but their elements are laid out and can be
    // hit below it.
    EXPECT_EQ(bar.HitTest(first->GetRect().Centre()).element, first);
}

TEST(RibbonBarLayout, CaptionAreaShowsTheFrameTitleClearOfToolbarAndContextCaptions)
{
    RecordingCanvas canvas;
    RibbonBar bar;
    bar.AddCategory(L"Home");
    bar.AddContextCategory(L"Format", L"Tools", 5, RibbonCategoryColour::Green);
    bar.ShowContextCategories(5, true);
    bar.SetQuickAccessDefaultState({1});
    bar.SetCaption(L"Report.pdf - Velox", false);
    bar.RecalcLayout(canvas, 800);
    bar.Draw(canvas, {0, 0, 800, bar.GetHeight()});

    // The canvas collects every text of the drawing, tabs included, so the title is searched for
    // by its text and not by position.
    const auto title = std::find_if(canvas.texts.begin(), canvas.texts.end(),
                                    [](const RecordingCanvas::DrawnText& t) { return t.text == L"Report.pdf - Velox"; });
    ASSERT_NE(title, canvas.texts.end());
    // The title must start to the right of the toolbar and of the context caption, whichever
    // reaches further.
    EXPECT_GT(title->rect.left, bar.GetQuickAccessToolbar().GetRect().right);
    EXPECT_GT(title->rect.left, bar.GetContextCaption(5)->rect.right);
    EXPECT_LE(title->rect.bottom, metrics::kQatRowHeight);
    EXPECT_EQ(title->colour, RibbonVisualManager::Default().Roles().disabledText) << "an inactive frame";

    const int images = canvas.images;
    // A 16 by 16 image needs 256 pixels, which is the size of the vector.
    bar.SetCaptionIcon(RibbonImage{16, 16, std::vector<std::uint32_t>(256, 0xFF000000u)});
    bar.RecalcLayout(canvas, 800);
    EXPECT_GE(bar.GetQuickAccessToolbar().GetRect().left, 6 + metrics::kSmallImage) << "the icon comes first";
    bar.Draw(canvas, {0, 0, 800, bar.GetHeight()});
    EXPECT_GT(canvas.images, images);
}

TEST(RibbonDocumentTabs, ActiveTabJoinsTheDocumentsAndKeepsItsColourBarOutside)
{
    RecordingCanvas canvas;
    RibbonDocumentTab tab;
    tab.rect = {10, 10, 110, 40};
    tab.text = L"Report.pdf";
    tab.active = true;
    tab.colour = RibbonColour::Rgb(255, 0, 0);
    RibbonVisualManager::Default().OnDrawTab(canvas, tab);
    ASSERT_EQ(canvas.texts.size(), 1u);
    // With no text colour set on the tab, the active one takes the emphasis role.
    EXPECT_EQ(canvas.texts[0].colour, RibbonVisualManager::Default().Roles().emphasis);
    // The tab's bottom is 40, and the text of a tab at the top moves down by one.
    EXPECT_EQ(canvas.texts[0].rect.bottom, 41) << "one pixel toward the documents";

    tab.textColour = RibbonColour::Rgb(1, 2, 3);
    tab.atBottom = true;
    // Texts pile up across drawings; without this, index 0 would still be the text of the first
    // one.
    canvas.texts.clear();
    RibbonVisualManager::Default().OnDrawTab(canvas, tab);
    EXPECT_EQ(canvas.texts[0].colour, tab.textColour) << "the strip's own text colour";
    // At the bottom the documents lie above, so the same shift goes the other way, from 10 to 9.
    EXPECT_EQ(canvas.texts[0].rect.top, 9);
}

}  // namespace
}  // namespace vx::ribbon
