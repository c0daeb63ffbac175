#pragma once

#include <string>
#include <vector>

#include "RibbonKeyTip.h"
#include "RibbonKeyTipResult.h"

namespace vx::ribbon {

class RibbonBar;

// Keyboard access: the top level shows badges on the main button, the toolbar and the tabs;
// choosing a tab shows the badges of its elements. Elements without keys get keys made from
// their text.
class RibbonKeyTips {
public:
    explicit RibbonKeyTips(RibbonBar& bar) : m_bar(bar) {}

    bool IsShown() const { return m_shown; }
    void ShowTop();
    void ShowCategory(RibbonCategory& category);
    void Hide();
    // Steps back one level; answers whether the tips are still shown.
    bool Back();
    RibbonKeyTipResult OnChar(wchar_t c);
    // Enter: chooses the tip whose keys are exactly what was typed.
    RibbonKeyTipResult ChooseTyped();
    // The badges still reachable with what has been typed so far.
    std::vector<RibbonKeyTip> GetVisibleTips() const;
    const std::vector<RibbonKeyTip>& GetTips() const { return m_tips; }
    RibbonElement* GetChosenElement() const { return m_chosen; }

    // Gives every tip without keys a unique one made from its text (first letter, then two
    // letters, then letter and digit).
    static void AssignMissingKeys(std::vector<RibbonKeyTip>& tips, const std::vector<std::wstring>& texts);

private:
    RibbonKeyTipResult Choose(const RibbonKeyTip& tip);

    RibbonBar& m_bar;
    bool m_shown = false;
    bool m_categoryLevel = false;
    std::wstring m_typed;
    std::vector<RibbonKeyTip> m_tips;
    RibbonElement* m_chosen = nullptr;
};

}  // namespace vx::ribbon
