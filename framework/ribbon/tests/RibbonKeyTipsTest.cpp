#include <gtest/gtest.h>

#include "RecordingCanvas.h"
#include "RecordingTarget.h"
#include "ribbon/model/RibbonBar.h"

namespace vx::ribbon {
namespace {

using test::RecordingCanvas;
using test::RecordingTarget;

// Lays the bar out again whenever it asks, as the window does.
class RelayoutObserver : public RibbonBarObserver {
public:
    RelayoutObserver(RibbonBar& bar, RibbonCanvas& canvas) : m_bar(bar), m_canvas(canvas) {}
    void OnRibbonInvalidate(const RibbonRect& rect) override {}
    void OnRibbonLayoutChanged() override { m_bar.RecalcLayout(m_canvas, 900); }

private:
    RibbonBar& m_bar;
    RibbonCanvas& m_canvas;
};

class RibbonKeyTipsFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        bar.SetCommandTarget(&target);
        bar.SetObserver(&observer);
        auto file = std::make_unique<RibbonMainButton>(L"File");
        file->SetKeys(L"F");
        bar.SetMainButton(std::move(file));
        home = bar.AddCategory(L"Home");
        home->SetKeys(L"H");
        review = bar.AddCategory(L"Review");
        RibbonPanel* panel = review->AddPanel(L"View");
        auto zoomIn = std::make_unique<RibbonButton>(33013, L"Zoom In", 0);
        zoomIn->SetKeys(L"ZJ");
        panel->Add(std::move(zoomIn));
        auto zoomOut = std::make_unique<RibbonButton>(33014, L"Zoom Out", 0);
        zoomOut->SetKeys(L"ZK");
        panel->Add(std::move(zoomOut));
        auto zoom = std::make_unique<RibbonButton>(33015, L"Zoom", 0);
        zoom->SetKeys(L"Z", L"ZM");
        auto actual = std::make_unique<RibbonButton>(33021, L"Actual Size");
        actual->SetKeys(L"ZA");
        zoom->AddSubItem(std::move(actual));
        zoom->AddSubItem(std::make_unique<RibbonButton>(33099, L"No keys"));
        panel->Add(std::move(zoom));
        panel->Add(std::make_unique<RibbonButton>(1, L"Rotate", 0));
        panel->Add(std::make_unique<RibbonButton>(2, L"Rulers", 0));
        panel->Add(std::make_unique<RibbonButton>(3, L"rotate", 0));
        bar.SetQuickAccessDefaultState({1, 2});
        bar.RecalcLayout(canvas, 900);
    }

    std::wstring KeysOf(const RibbonElement* element)
    {
        for (const auto& tip : bar.GetKeyTips().GetTips())
            if (tip.element == element) return tip.keys;
        return L"?";
    }

    RibbonBar bar;
    RecordingTarget target;
    RecordingCanvas canvas;
    RelayoutObserver observer{bar, canvas};
    RibbonCategory* home = nullptr;
    RibbonCategory* review = nullptr;
};

TEST_F(RibbonKeyTipsFixture, TopLevelNamesMainButtonToolbarAndTabs)
{
    bar.ShowKeyTips();
    RibbonKeyTips& tips = bar.GetKeyTips();
    ASSERT_TRUE(tips.IsShown());
    std::vector<std::wstring> keys;
    for (const auto& tip : tips.GetTips()) keys.push_back(tip.keys);
    EXPECT_EQ(keys, (std::vector<std::wstring>{L"F", L"1", L"2", L"H", L"R"})) << "Review gets R from its name";
}

TEST_F(RibbonKeyTipsFixture, LettersOpenACategoryThenRunACommand)
{
    bar.ShowKeyTips();
    RibbonKeyTips& tips = bar.GetKeyTips();
    EXPECT_EQ(tips.OnChar(L'q'), RibbonKeyTipResult::Ignored);
    EXPECT_EQ(tips.OnChar(L'r'), RibbonKeyTipResult::CategoryOpened);
    EXPECT_EQ(bar.GetActiveCategory(), review);

    // Three names start with R: none may take R alone, or the others could never be typed.
    EXPECT_EQ(KeysOf(review->GetPanel(0)->GetElement(3)), L"RO");
    EXPECT_EQ(KeysOf(review->GetPanel(0)->GetElement(4)), L"RU");
    EXPECT_EQ(KeysOf(review->GetPanel(0)->GetElement(5)), L"RT");
    EXPECT_EQ(tips.GetVisibleTips().size(), tips.GetTips().size() - 1) << "the menu item's badge waits";

    EXPECT_EQ(tips.OnChar(L'z'), RibbonKeyTipResult::Narrowed);
    EXPECT_EQ(tips.GetVisibleTips().size(), 5u) << "ZJ, ZK, Z, ZM and the menu item ZA";
    EXPECT_EQ(tips.OnChar(L'k'), RibbonKeyTipResult::Executed);
    EXPECT_FALSE(tips.IsShown());
    EXPECT_EQ(target.commands, std::vector<std::uint32_t>{33014});
}

TEST_F(RibbonKeyTipsFixture, MenuItemsMenuKeysAndPrefixKeys)
{
    RibbonKeyTips& tips = bar.GetKeyTips();
    RibbonElement* zoom = bar.FindByID(33015);
    bar.ShowKeyTips();
    tips.OnChar(L'r');
    EXPECT_EQ(tips.OnChar(L'z'), RibbonKeyTipResult::Narrowed);
    EXPECT_EQ(tips.OnChar(L'a'), RibbonKeyTipResult::Executed) << "a menu item typed from the category";
    EXPECT_EQ(target.commands.back(), 33021u);

    bar.ShowKeyTips();
    tips.OnChar(L'r');
    tips.OnChar(L'z');
    EXPECT_EQ(tips.OnChar(L'm'), RibbonKeyTipResult::DropDown);
    EXPECT_EQ(tips.GetChosenElement(), zoom);

    bar.ShowKeyTips();
    tips.OnChar(L'r');
    tips.OnChar(L'z');
    EXPECT_EQ(tips.ChooseTyped(), RibbonKeyTipResult::Executed) << "Enter takes Z itself";
    EXPECT_EQ(target.commands.back(), 33015u);
}

TEST_F(RibbonKeyTipsFixture, EscapeStepsBackAndToolbarNumbersRun)
{
    bar.ShowKeyTips();
    RibbonKeyTips& tips = bar.GetKeyTips();
    tips.OnChar(L'H');
    EXPECT_TRUE(tips.Back()) << "back to the tabs";
    EXPECT_EQ(tips.GetTips().size(), 5u);
    EXPECT_EQ(tips.OnChar(L'2'), RibbonKeyTipResult::Executed);
    EXPECT_EQ(target.commands, std::vector<std::uint32_t>{2});
    bar.ShowKeyTips();
    EXPECT_FALSE(tips.Back());
    EXPECT_FALSE(tips.IsShown());
}

TEST(RibbonKeyTipAssignment, KeepsGivenKeysAndMakesUniqueOnes)
{
    std::vector<RibbonKeyTip> tips(5);
    tips[0].keys = L"s";
    RibbonKeyTips::AssignMissingKeys(tips, {L"", L"Save", L"Snapshot", L"S", L"&%"});
    std::vector<std::wstring> keys;
    for (const auto& tip : tips) keys.push_back(tip.keys);
    EXPECT_EQ(keys, (std::vector<std::wstring>{L"S", L"A", L"N", L"B", L"X"})) << "given S blocks every S key";
}

}  // namespace
}  // namespace vx::ribbon
