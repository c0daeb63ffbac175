/*
 * Exercises the keyboard tips of a ribbon bar by typing letters into them and checking both the
 * returned result and the commands that reach the recording target. The fixture builds one bar
 * with a Home and a Review tab; a test then shows the tips, moves through tab, panel and menu
 * levels with OnChar, and leaves them with Back or by running a command. Tips exist only after
 * ShowKeyTips, so a test calls it again after each command. The last two tests need no bar and
 * call the key assignment directly.
 */
#include <clocale>
#include <string>
#include <tuple>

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
    // The width is the one SetUp uses, so a layout the bar asks for in the middle of a test keeps
    // the same geometry.
    void OnRibbonLayoutChanged() override { m_bar.RecalcLayout(m_canvas, 900); }

private:
    RibbonBar& m_bar;
    RibbonCanvas& m_canvas;
};

class RibbonKeyTipsFixture : public ::testing::Test {
protected:
    // Home gets one button with a menu, for the menu tests. Review gets keyed and unkeyed buttons
    // whose order fixes the indices used later: 0 to 2 are the Z buttons, 3 to 5 the R names. The
    // bar owns everything built here; home and review only point into it.
    void SetUp() override
    {
        bar.SetCommandTarget(&target);
        bar.SetObserver(&observer);
        auto file = std::make_unique<RibbonMainButton>(L"File");
        file->SetKeys(L"F");
        bar.SetMainButton(std::move(file));
        home = bar.AddCategory(L"Home");
        home->SetKeys(L"H");
        auto select = std::make_unique<RibbonButton>(33093, L"Select", 0);
        select->SetKeys(L"S");
        // Both keys start with the S that opens the menu itself, so the tests can tell the menu
        // level from the panel level. Text is added first and is therefore sub-item 0.
        for (auto [id, text, keys] : {std::tuple{33094u, L"Text", L"ST"}, std::tuple{33095u, L"Snapshot", L"SS"}}) {
            auto item = std::make_unique<RibbonButton>(id, text);
            item->SetKeys(keys);
            select->AddSubItem(std::move(item));
        }
        // It has neither a command id nor keys, so its tip must be made from its text, and its one
        // item turns it into a submenu.
        auto more = std::make_unique<RibbonButton>(RibbonElement::kNoId, L"More");
        more->AddSubItem(std::make_unique<RibbonButton>(33096, L"Loupe"));
        select->AddSubItem(std::move(more));
        home->AddPanel(L"Tools")->Add(std::move(select));
        review = bar.AddCategory(L"Review");
        RibbonPanel* panel = review->AddPanel(L"View");
        auto zoomIn = std::make_unique<RibbonButton>(33013, L"Zoom In", 0);
        zoomIn->SetKeys(L"ZJ");
        panel->Add(std::move(zoomIn));
        auto zoomOut = std::make_unique<RibbonButton>(33014, L"Zoom Out", 0);
        zoomOut->SetKeys(L"ZK");
        panel->Add(std::move(zoomOut));
        auto zoom = std::make_unique<RibbonButton>(33015, L"Zoom", 0);
        // Z belongs to the button's command and ZM to its menu. With ZJ and ZK beside them, a
        // typed Z is both a complete key and the start of three others.
        zoom->SetKeys(L"Z", L"ZM");
        auto actual = std::make_unique<RibbonButton>(33021, L"Actual Size");
        actual->SetKeys(L"ZA");
        zoom->AddSubItem(std::move(actual));
        zoom->AddSubItem(std::make_unique<RibbonButton>(33099, L"No keys"));
        panel->Add(std::move(zoom));
        // These three have no keys and begin with the same letter, the last in lower case, so the
        // made keys have to be told apart by a second letter.
        panel->Add(std::make_unique<RibbonButton>(1, L"Rotate", 0));
        panel->Add(std::make_unique<RibbonButton>(2, L"Rulers", 0));
        panel->Add(std::make_unique<RibbonButton>(3, L"rotate", 0));
        // Commands 1 and 2 get copies on the toolbar, which is where the tips numbered 1 and 2
        // come from.
        bar.SetQuickAccessDefaultState({1, 2});
        bar.RecalcLayout(canvas, 900);
    }

    // Looks only at the tips of the current level, so a question mark means the element has no tip
    // there. If several tips name the element, the first one is returned.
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
    // The order matters as well as the keys: main button, toolbar numbers, then the tabs from left
    // to right.
    std::vector<std::wstring> keys;
    for (const auto& tip : tips.GetTips()) keys.push_back(tip.keys);
    EXPECT_EQ(keys, (std::vector<std::wstring>{L"F", L"1", L"2", L"H", L"R"})) << "Review gets R from its name";

    // A layout makes the toolbar's copies anew; no badge may point at the old ones.
    bar.RecalcLayout(canvas, 900);
    for (const auto& tip : tips.GetVisibleTips()) EXPECT_FALSE(tip.element && tip.element->IsQATMode()) << tip.keys;
}

TEST_F(RibbonKeyTipsFixture, LettersOpenACategoryThenRunACommand)
{
    bar.ShowKeyTips();
    RibbonKeyTips& tips = bar.GetKeyTips();
    // A letter that starts no tip leaves the level as it was, so the R that follows still opens
    // Review.
    EXPECT_EQ(tips.OnChar(L'q'), RibbonKeyTipResult::Ignored);
    EXPECT_EQ(tips.OnChar(L'r'), RibbonKeyTipResult::CategoryOpened);
    EXPECT_EQ(bar.GetActiveCategory(), review);

    // Three names start with R: none may take R alone, or the others could never be typed.
    EXPECT_EQ(KeysOf(review->GetPanel(0)->GetElement(3)), L"RO");
    EXPECT_EQ(KeysOf(review->GetPanel(0)->GetElement(4)), L"RU");
    // The second rotate finds RO taken by the first and goes on to its next letter, T.
    EXPECT_EQ(KeysOf(review->GetPanel(0)->GetElement(5)), L"RT");
    EXPECT_EQ(tips.GetVisibleTips().size(), tips.GetTips().size()) << "menu items wait for their menu";

    EXPECT_EQ(tips.OnChar(L'z'), RibbonKeyTipResult::Narrowed);
    EXPECT_EQ(tips.GetVisibleTips().size(), 4u) << "ZJ, ZK, Z and ZM";
    // Z and then K complete ZK, which runs 33014 and takes the tips down.
    EXPECT_EQ(tips.OnChar(L'k'), RibbonKeyTipResult::Executed);
    EXPECT_FALSE(tips.IsShown());
    EXPECT_EQ(target.commands, std::vector<std::uint32_t>{33014});
}

TEST_F(RibbonKeyTipsFixture, AButtonsKeysOpenItsMenuWhoseItemsTakeTheirOwnKeys)
{
    RibbonKeyTips& tips = bar.GetKeyTips();
    RibbonElement* select = bar.FindByID(33093);
    bar.ShowKeyTips();
    tips.OnChar(L'h');
    EXPECT_EQ(tips.OnChar(L's'), RibbonKeyTipResult::MenuOpened) << "its items' keys wait for the menu";
    EXPECT_EQ(tips.GetMenus(), std::vector<RibbonElement*>{select});
    std::vector<std::wstring> keys;
    for (const auto& tip : tips.GetTips()) keys.push_back(tip.keys);
    EXPECT_EQ(keys, (std::vector<std::wstring>{L"ST", L"SS", L"M"})) << "the given keys, one made from the text";
    EXPECT_TRUE(target.commands.empty());

    // Menus nest as a list with the outermost first: after S and M it holds Select and then More,
    // and Back removes the last.
    EXPECT_EQ(tips.OnChar(L'm'), RibbonKeyTipResult::MenuOpened) << "a submenu, one level deeper";
    EXPECT_EQ(tips.GetMenus().size(), 2u);
    EXPECT_TRUE(tips.Back()) << "Escape closes the submenu alone";
    EXPECT_EQ(tips.GetMenus(), std::vector<RibbonElement*>{select});
    // Inside the menu S starts both ST and SS, so it only narrows; the second S completes SS and
    // runs 33095.
    EXPECT_EQ(tips.OnChar(L's'), RibbonKeyTipResult::Narrowed);
    EXPECT_EQ(tips.OnChar(L's'), RibbonKeyTipResult::Executed);
    EXPECT_EQ(target.commands, std::vector<std::uint32_t>{33095});
    EXPECT_FALSE(tips.IsShown());
    EXPECT_TRUE(tips.GetMenus().empty());

    // Menu keys of its own open the menu; the button's keys then run its command.
    bar.ShowKeyTips();
    tips.OnChar(L'r');
    tips.OnChar(L'z');
    EXPECT_EQ(tips.OnChar(L'm'), RibbonKeyTipResult::MenuOpened);
    // One match is not enough to run it: ZA is the only item left after Z, yet it waits for its A.
    EXPECT_EQ(tips.OnChar(L'z'), RibbonKeyTipResult::Narrowed);
    EXPECT_EQ(tips.OnChar(L'a'), RibbonKeyTipResult::Executed);
    EXPECT_EQ(target.commands.back(), 33021u);

    bar.ShowKeyTips();
    tips.OnChar(L'r');
    tips.OnChar(L'z');
    // Z alone stays pending after typing because ZJ, ZK and ZM could still follow, so something
    // other than a letter has to settle it.
    EXPECT_EQ(tips.ChooseTyped(), RibbonKeyTipResult::Executed) << "Enter takes Z itself";
    EXPECT_EQ(target.commands.back(), 33015u);
}

TEST_F(RibbonKeyTipsFixture, EscapeInAMenuGoesBackToTheTabsTipsAndAGoingItemClosesThem)
{
    RibbonKeyTips& tips = bar.GetKeyTips();
    bar.ShowKeyTips();
    tips.OnChar(L'h');
    tips.OnChar(L's');
    ASSERT_EQ(tips.GetMenus().size(), 1u);
    EXPECT_TRUE(tips.Back());
    EXPECT_TRUE(tips.GetMenus().empty());
    EXPECT_EQ(KeysOf(bar.FindByID(33093)), L"S") << "Home's tips again";
    EXPECT_EQ(tips.OnChar(L's'), RibbonKeyTipResult::MenuOpened);

    // The cast holds because SetUp created 33093 as a RibbonButton; sub-items are removed through
    // that class.
    auto* select = static_cast<RibbonButton*>(bar.FindByID(33093));
    // Sub-item 0 is Text, whose ST tip is showing in the open menu at this moment.
    select->RemoveSubItem(0);
    EXPECT_FALSE(tips.IsShown()) << "no tip may point at an item that went";
    EXPECT_TRUE(tips.GetMenus().empty());
}

TEST_F(RibbonKeyTipsFixture, EscapeStepsBackAndToolbarNumbersRun)
{
    bar.ShowKeyTips();
    RibbonKeyTips& tips = bar.GetKeyTips();
    tips.OnChar(L'H');
    EXPECT_TRUE(tips.Back()) << "back to the tabs";
    // The five are F, 1, 2, H and R, the same set as when the tips were first shown.
    EXPECT_EQ(tips.GetTips().size(), 5u);
    EXPECT_EQ(tips.OnChar(L'2'), RibbonKeyTipResult::Executed);
    EXPECT_EQ(target.commands, std::vector<std::uint32_t>{2});
    bar.ShowKeyTips();
    // At the top level there is nothing to go back to, so Back returns false and hides the tips.
    EXPECT_FALSE(tips.Back());
    EXPECT_FALSE(tips.IsShown());
}

TEST(RibbonKeyTipAssignment, KeepsGivenKeysAndMakesUniqueOnes)
{
    std::vector<RibbonKeyTip> tips(5);
    tips[0].keys = L"s";
    // Labels match tips by position. The given s becomes S; Save then skips S for A, and Snapshot
    // takes N. The label S has no other letter and gets B, the first one free after A, while a
    // label without letters gets X.
    RibbonKeyTips::AssignMissingKeys(tips, {L"", L"Save", L"Snapshot", L"S", L"&%"});
    std::vector<std::wstring> keys;
    for (const auto& tip : tips) keys.push_back(tip.keys);
    EXPECT_EQ(keys, (std::vector<std::wstring>{L"S", L"A", L"N", L"B", L"X"})) << "given S blocks every S key";
}

// A label's letters outside ASCII give no key, whatever the locale calls a letter: the program runs
// with the user's character type, and no keyboard types "保".
TEST(RibbonKeyTipAssignment, TakesOnlyAsciiLettersFromALabelInAnyLocale)
{
    // The text setlocale returns may be overwritten by the next call, so it is copied before the
    // locale changes. The setting is process-wide and would otherwise carry over into other tests.
    const std::string previous = std::setlocale(LC_CTYPE, nullptr);
    for (const char* locale : {"C", "C.UTF-8"}) {
        ASSERT_NE(std::setlocale(LC_CTYPE, locale), nullptr) << locale;
        std::vector<RibbonKeyTip> tips(2);
        // The first label has no ASCII letter and falls to X; the second skips its leading letter
        // and takes the f after it.
        RibbonKeyTips::AssignMissingKeys(tips, {L"\u4FDD\u5B58", L"\u00D6ffnen"});
        EXPECT_EQ(tips[0].keys, L"X") << locale;
        EXPECT_EQ(tips[1].keys, L"F") << locale;
    }
    std::setlocale(LC_CTYPE, previous.c_str());
}

}  // namespace
}  // namespace vx::ribbon
