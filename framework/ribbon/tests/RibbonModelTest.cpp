/*
 * Tests the ribbon's object tree without any drawing: categories hold panels, panels hold
 * elements, and elements may hold sub-items. The tests add, insert, replace and remove at each
 * level, then check order, parent links, the active category and lookup by id. Others follow
 * commands to the target and notices to the observer. Ownership moves into the tree with each add,
 * so the tests keep raw pointers for comparing and must not use one after its object is removed.
 */
#include <gtest/gtest.h>

#include "RecordingCanvas.h"
#include "RecordingTarget.h"
#include "ribbon/model/RibbonBar.h"
#include "ribbon/model/RibbonButtonsGroup.h"
#include "ribbon/model/RibbonCheckBox.h"
#include "ribbon/model/RibbonLayoutBatch.h"
#include "ribbon/model/RibbonSeparator.h"

namespace vx::ribbon {
namespace {

using test::RecordingCanvas;
using test::RecordingTarget;

// Gives the tests an owning pointer that can be passed straight to the calls that take elements
// over.
std::unique_ptr<RibbonButton> Button(std::uint32_t id, const std::wstring& text)
{
    return std::make_unique<RibbonButton>(id, text);
}

TEST(RibbonBarModel, CategoriesAddInsertRemoveKeepOrderAndActive)
{
    RibbonBar bar;
    RibbonCategory* home = bar.AddCategory(L"Home");
    RibbonCategory* review = bar.AddCategory(L"Review");
    // Inserting at index 1 puts Edit before Review and moves Review to 2.
    RibbonCategory* edit = bar.AddCategory(L"Edit", RibbonImageList(), RibbonImageList({32, 32}), 1);
    // An index past the end appends: 99 becomes 3 with three categories present.
    RibbonCategory* tail = bar.AddCategory(L"Tail", RibbonImageList(), RibbonImageList({32, 32}), 99);

    EXPECT_EQ(bar.GetCategoryCount(), 4);
    EXPECT_EQ(bar.GetCategoryIndex(edit), 1);
    EXPECT_EQ(bar.GetCategoryIndex(review), 2);
    EXPECT_EQ(bar.GetCategoryIndex(tail), 3);
    EXPECT_EQ(bar.GetActiveCategory(), home);

    EXPECT_TRUE(bar.SetActiveCategory(review));
    // Index 2 is Review, the active one, so its pointer is not used from here on.
    EXPECT_TRUE(bar.RemoveCategory(2));
    EXPECT_EQ(bar.GetCategoryCount(), 3);
    EXPECT_EQ(bar.GetActiveCategory(), home) << "removing the active category activates the first tab";
    // Only indices 0 to 2 are left; one out of range is refused and changes nothing.
    EXPECT_FALSE(bar.RemoveCategory(7));

    // Hiding the active category has to hand activity on, and Edit is the next one that is
    // visible.
    bar.ShowCategory(0, false);
    EXPECT_EQ(bar.GetActiveCategory(), edit);
    EXPECT_FALSE(bar.SetActiveCategory(home)) << "a hidden category cannot become active";
}

TEST(RibbonBarModel, ContextCategoriesShowActivateCaptionAndHide)
{
    RibbonBar bar;
    RibbonCategory* home = bar.AddCategory(L"Home");
    RibbonCategory* format = bar.AddContextCategory(L"Format", L"Drawing Tools", 23301, RibbonCategoryColour::Orange);
    // It shares the id of Format, so both belong to one context and are shown and hidden together.
    RibbonCategory* layout = bar.AddContextCategory(L"Layout", L"ignored", 23301, RibbonCategoryColour::Orange);

    EXPECT_FALSE(format->IsVisible());
    EXPECT_FALSE(bar.SetActiveCategory(format));
    ASSERT_NE(bar.GetContextCaption(23301), nullptr);
    EXPECT_EQ(bar.GetContextCaption(23301)->text, L"Drawing Tools") << "the first caption of a context stays";

    EXPECT_TRUE(bar.ShowContextCategories(23301, true));
    EXPECT_TRUE(layout->IsVisible());
    EXPECT_EQ(bar.GetActiveCategory(), home) << "showing does not activate";

    // A context with several categories activates its first, here Format and not Layout.
    EXPECT_TRUE(bar.ActivateContextCategory(23301));
    EXPECT_EQ(bar.GetActiveCategory(), format);
    EXPECT_TRUE(bar.SetContextCaption(23301, L"Picture"));
    EXPECT_EQ(bar.GetContextCaption(23301)->text, L"Picture");
    EXPECT_FALSE(bar.SetContextCaption(1, L"none"));

    // Format is active when it is hidden, so the bar must fall back to an ordinary category.
    EXPECT_TRUE(bar.HideAllContextCategories());
    EXPECT_FALSE(format->IsVisible());
    EXPECT_EQ(bar.GetActiveCategory(), home);
    EXPECT_FALSE(bar.ShowContextCategories(999, true));
}

TEST(RibbonBarModel, PanelsAndElementsAddInsertReplaceRemove)
{
    RibbonBar bar;
    RibbonCategory* home = bar.AddCategory(L"Home");
    RibbonPanel* view = home->AddPanel(L"View");
    // Position 0 puts Tools in front of View although it is added later.
    RibbonPanel* tools = home->AddPanel(L"Tools", std::nullopt, 0);
    EXPECT_EQ(home->GetPanelIndex(tools), 0);
    EXPECT_EQ(home->GetPanelIndex(view), 1);

    view->Add(Button(1, L"Hand"));
    view->Add(Button(3, L"Fit"));
    RibbonElement* zoom = view->Insert(Button(2, L"Zoom"), 1);
    // Three elements are present, so index 40 is cut to the end and the element lands at 3.
    view->Insert(Button(4, L"Rotate"), 40);
    EXPECT_EQ(view->GetCount(), 4);
    EXPECT_EQ(view->GetIndex(zoom), 1);
    EXPECT_EQ(view->GetElement(3)->GetID(), 4u);
    // The links upward are set by inserting; a button on its own knows no panel, category or bar.
    EXPECT_EQ(zoom->GetPanel(), view);
    EXPECT_EQ(zoom->GetCategory(), home);
    EXPECT_EQ(zoom->GetBar(), &bar);

    auto replacement = Button(2, L"Zoom Tool");
    // Taken before the move below, which leaves the owning pointer empty.
    RibbonElement* replaced = replacement.get();
    // The replacement takes over slot 1 and its panel link, so neighbours keep their indices. The
    // old zoom pointer is not used after this.
    EXPECT_TRUE(view->ReplaceByID(2, std::move(replacement)));
    EXPECT_EQ(view->GetIndex(replaced), 1);
    EXPECT_EQ(replaced->GetPanel(), view);
    EXPECT_FALSE(view->ReplaceByID(77, Button(77, L"x")));

    // Hand goes from slot 0, and the replacement moves down from 1 to fill it.
    EXPECT_TRUE(view->DeleteAt(0));
    EXPECT_FALSE(view->DeleteAt(9));
    EXPECT_EQ(view->GetElement(0), replaced);

    // Panel 0 is Tools, so View becomes the first and only panel.
    EXPECT_TRUE(home->RemovePanel(0));
    EXPECT_EQ(home->GetPanelCount(), 1);
    EXPECT_EQ(home->GetPanel(0), view);
}

TEST(RibbonBarModel, LookupByIdReachesSubItemsHiddenTabRowAndCopies)
{
    RibbonBar bar;
    RibbonCategory* home = bar.AddCategory(L"Home");
    RibbonCategory* edit = bar.AddCategory(L"Edit");
    auto zoom = Button(33015, L"Zoom");
    // The returned pointer stays good when zoom moves into the panel, because only ownership
    // changes hands and the object stays where it is.
    RibbonElement* zoomIn = zoom->AddSubItem(Button(33013, L"Zoom In"));
    home->AddPanel(L"View")->Add(std::move(zoom));
    auto group = std::make_unique<RibbonButtonsGroup>();
    RibbonElement* grouped = group->AddButton(Button(40, L"Bold"));
    edit->AddPanel(L"Font")->Add(std::move(group));
    // A hidden element is in no panel but can still be found by its id and copied to the toolbar.
    RibbonElement* undo = home->AddHidden(Button(57643, L"Undo"));
    RibbonElement* tabButton = bar.AddToTabs(Button(500, L"Account"));
    // This repeats the id of the sub-item in Home on purpose: a single lookup must return the
    // earlier one, and the list must return both.
    edit->AddPanel(L"Other")->Add(Button(33013, L"Zoom In again"));

    EXPECT_EQ(bar.FindByID(33013), zoomIn);
    EXPECT_EQ(bar.FindByID(40), grouped);
    // The second argument limits the search to the active category, which is Home.
    EXPECT_EQ(bar.FindByID(40, true), nullptr) << "Edit is not active";
    EXPECT_EQ(bar.FindByID(57643), undo);
    EXPECT_EQ(bar.FindByID(500), tabButton);
    EXPECT_EQ(bar.FindByID(9999), nullptr);
    EXPECT_EQ(grouped->GetParentElement(), bar.FindByID(40)->GetParentElement());

    bar.SetQuickAccessDefaultState({57643});
    const std::vector<RibbonElement*> all = bar.GetElementsByID(57643);
    ASSERT_EQ(all.size(), 2u);
    // The original comes before the toolbar's copy, so code that takes the first match gets the
    // real element.
    EXPECT_EQ(all[0], undo);
    EXPECT_TRUE(all[1]->IsQATMode()) << "the toolbar's copy";
    EXPECT_EQ(bar.GetElementsByID(33013).size(), 2u);
}

TEST(RibbonBarModel, CopiesKeepContentAndClass)
{
    RibbonCheckBox check(52, L"Show Grid");
    check.SetToolTipText(L"tip");
    check.SetKeys(L"G");
    std::unique_ptr<RibbonElement> copy = check.Clone();
    // Clone returns the base class, so the cast is what shows that a check box was not cut down to
    // a plain element.
    ASSERT_NE(dynamic_cast<RibbonCheckBox*>(copy.get()), nullptr);
    EXPECT_EQ(copy->GetID(), 52u);
    EXPECT_EQ(copy->GetText(), L"Show Grid");
    EXPECT_EQ(copy->GetToolTipText(), L"tip");
    EXPECT_EQ(copy->GetKeys(), L"G");

    RibbonButton split(7, L"Select", 0, 0);
    split.AddSubItem(Button(8, L"Text"));
    split.AddSubItem(std::make_unique<RibbonSeparator>(true));
    auto splitCopy = split.Clone();
    ASSERT_EQ(splitCopy->GetChildCount(), 2u);
    EXPECT_NE(splitCopy->GetChild(0), split.GetChild(0)) << "sub-items are copied, not shared";
    // A copied sub-item must point to the copy as its parent; a link to the original would be left
    // hanging once that is destroyed.
    EXPECT_EQ(splitCopy->GetChild(0)->GetParentElement(), splitCopy.get());
    EXPECT_TRUE(splitCopy->GetChild(1)->IsSeparator());
}

TEST(RibbonBarModel, CommandsRouteThroughTargetUnlessNotPermitted)
{
    RibbonBar bar;
    RecordingTarget target;
    bar.SetCommandTarget(&target);
    RibbonPanel* panel = bar.AddCategory(L"Home")->AddPanel(L"P");
    RibbonElement* open = panel->Add(Button(327, L"Open"));
    RibbonElement* save = panel->Add(Button(57603, L"Save"));

    open->NotifyCommand();
    bar.SetNonPermittedCommands({57603});
    save->NotifyCommand();
    // The list holds only 327, which shows that the command of the forbidden Save was dropped
    // before it reached the target.
    EXPECT_EQ(target.commands, std::vector<std::uint32_t>{327});

    // The target answers what is checked, and UpdateCommandStates carries that answer over to the
    // elements.
    target.checked.insert(327);
    bar.UpdateCommandStates();
    EXPECT_TRUE(open->IsChecked());
    EXPECT_FALSE(save->IsEnabled()) << "a non-permitted command shows disabled";
    bar.SetNonPermittedCommands({});
    // The list is empty again, and this pass brings Save up to date with it.
    bar.UpdateCommandStates();
    EXPECT_TRUE(save->IsEnabled());
}

// Records which elements the bar reports gone and how often it asked for a layout.
class RecordingObserver : public RibbonBarObserver {
public:
    void OnRibbonInvalidate(const RibbonRect&) override {}
    void OnRibbonLayoutChanged() override { ++layouts; }
    // Keeps the address for comparison only; the element is on its way out and must not be used
    // later.
    void OnRibbonElementGone(RibbonElement& element) override { gone.push_back(&element); }
    std::vector<RibbonElement*> gone;
    int layouts = 0;
};

TEST(RibbonBarModel, LayoutsAskedForInABatchComeAsOneAtItsEnd)
{
    RecordingObserver observer;
    RibbonBar bar;
    bar.SetObserver(&observer);
    {
        // Batches nest: the inner one ends first and passes nothing on, and the single layout
        // comes when this one goes out of scope.
        RibbonLayoutBatch outer(bar);
        {
            RibbonLayoutBatch inner(bar);
            // Five requests must count as one.
            for (int i = 0; i < 5; ++i) bar.ForceRecalcLayout();
        }
        EXPECT_EQ(observer.layouts, 0) << "the outer batch still holds them";
    }
    EXPECT_EQ(observer.layouts, 1);
    { RibbonLayoutBatch unused(bar); }
    EXPECT_EQ(observer.layouts, 1) << "a batch nothing asked in lays nothing out";
    bar.ForceRecalcLayout();
    EXPECT_EQ(observer.layouts, 2) << "outside a batch, at once";
}

TEST(RibbonBarModel, DestroyedElementsAreReportedToTheView)
{
    RecordingObserver observer;  // outlives the bar, which tells it when it goes
    RibbonBar bar;
    bar.SetObserver(&observer);
    RibbonPanel* panel = bar.AddCategory(L"Home")->AddPanel(L"P");
    RibbonElement* button = panel->Add(Button(1, L"One"));
    auto* split = static_cast<RibbonButton*>(panel->Add(Button(2, L"Two")));
    RibbonElement* item = split->AddSubItem(Button(3, L"Three"));
    // Removing slot 0 destroys One and moves Two there, which is why the later Detach also uses
    // index 0.
    panel->DeleteAt(0);
    // Sub-items are reported just like panel elements, in the order they go.
    split->RemoveAllSubItems();
    EXPECT_EQ(observer.gone, (std::vector<RibbonElement*>{button, item}));
    // Detaching hands ownership back to the caller and cuts the tie to the bar, so destroying the
    // button afterwards adds no third entry.
    std::unique_ptr<RibbonElement> detached = panel->Detach(0);
    detached.reset();
    EXPECT_EQ(observer.gone.size(), 2u) << "a detached element belongs to no bar";
}

}  // namespace
}  // namespace vx::ribbon
