#pragma once

#include <string>
#include <vector>

#include "RibbonKeyTip.h"
#include "RibbonKeyTipResult.h"

namespace vx::ribbon {

class RibbonBar;

// Keyboard access: the top level shows badges on the main button, the toolbar and the tabs;
// choosing a tab shows the badges of its elements; choosing a button with a menu opens the menu
// and shows the badges of its items. Elements without keys get keys made from their text.
class RibbonKeyTips {
public:
    explicit RibbonKeyTips(RibbonBar& bar) : m_bar(bar) {}

    bool IsShown() const { return m_shown; }
    void ShowTop();
    void ShowCategory(RibbonCategory& category);
    // One level deeper: the element's menu is open and its items have the tips.
    void ShowMenu(RibbonElement& owner);
    void Hide();
    // Steps back one level; answers whether the tips are still shown.
    bool Back();
    RibbonKeyTipResult OnChar(wchar_t c);
    // Enter: chooses the tip whose keys are exactly what was typed.
    RibbonKeyTipResult ChooseTyped();
    // A click on an item of a menu opened by keys chooses it as its keys do.
    RibbonKeyTipResult ChooseItem(RibbonElement& item);
    // The menus opened by keys, outermost first.
    const std::vector<RibbonElement*>& GetMenus() const { return m_menus; }
    // An element that goes takes its badge with it, and the menus that show it.
    void Forget(const RibbonElement& element);
    // The badges still reachable with what has been typed so far.
    std::vector<RibbonKeyTip> GetVisibleTips() const;
    const std::vector<RibbonKeyTip>& GetTips() const { return m_tips; }
    RibbonElement* GetChosenElement() const { return m_chosen; }

    // Gives every tip without keys a unique one made from its text (first letter, then two
    // letters, then letter and digit).
    static void AssignMissingKeys(std::vector<RibbonKeyTip>& tips, const std::vector<std::wstring>& texts);

private:
    RibbonKeyTipResult Choose(const RibbonKeyTip& tip);
    void CollectMenuTips();
    void SetTips(std::vector<RibbonKeyTip> tips, const std::vector<std::wstring>& texts);

    RibbonBar& m_bar;
    bool m_shown = false;
    // The tab whose tips show, or under whose menus they show; null at the top level.
    RibbonCategory* m_category = nullptr;
    std::vector<RibbonElement*> m_menus;
    std::wstring m_typed;
    std::vector<RibbonKeyTip> m_tips;
    RibbonElement* m_chosen = nullptr;
};

}  // namespace vx::ribbon
