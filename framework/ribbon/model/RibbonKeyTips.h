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
    explicit RibbonKeyTips(RibbonBar& bar) : bar_(bar) {}

    bool IsShown() const { return shown_; }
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
    const std::vector<RibbonKeyTip>& GetTips() const { return tips_; }
    RibbonElement* GetChosenElement() const { return chosen_; }

    // Gives every tip without keys a unique one made from its text (first letter, then two
    // letters, then letter and digit).
    static void AssignMissingKeys(std::vector<RibbonKeyTip>& tips, const std::vector<std::wstring>& texts);

private:
    RibbonKeyTipResult Choose(const RibbonKeyTip& tip);

    RibbonBar& bar_;
    bool shown_ = false;
    bool categoryLevel_ = false;
    std::wstring typed_;
    std::vector<RibbonKeyTip> tips_;
    RibbonElement* chosen_ = nullptr;
};

}  // namespace vx::ribbon
