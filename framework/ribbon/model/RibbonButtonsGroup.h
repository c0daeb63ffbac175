/*
 * Declares a container that owns its buttons and shows them as children, while it takes no click,
 * tab stop or toolbar place itself. Its size call prepares the widths that its placing step uses.
 */
#pragma once

#include "RibbonElement.h"

namespace vx::ribbon {

// Small buttons side by side on one row, drawn as one strip.
class RibbonButtonsGroup : public RibbonCloneable<RibbonButtonsGroup, RibbonElement> {
public:
    RibbonButtonsGroup() = default;

    RibbonElement* AddButton(std::unique_ptr<RibbonElement> button);
    void RemoveAll() { m_buttons.clear(); }

    size_t GetChildCount() const override { return m_buttons.size(); }
    RibbonElement* GetChild(size_t index) const override { return m_buttons[index].get(); }
    bool IsTabStop() const override { return false; }
    bool CanBeAddedToQAT() const override { return false; }
    void CopyFrom(const RibbonElement& source) override;
    RibbonSize GetIntermediateSize(RibbonCanvas& canvas) override;
    void OnAfterChangeRect() override;
    void OnDraw(RibbonCanvas& canvas) override;
    RibbonClickAction OnClick(RibbonPoint point) override { return RibbonClickAction::None; }

private:
    std::vector<std::unique_ptr<RibbonElement>> m_buttons;
    // One width for each button, in the same order, as of the last GetIntermediateSize; adding or
    // removing buttons does not update it.
    std::vector<int> m_widths;
};

}  // namespace vx::ribbon
