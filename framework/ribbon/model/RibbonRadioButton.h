#pragma once

#include "RibbonCheckBox.h"

namespace vx::ribbon {

// Drawn as a round mark; which radio is on is the update handler's choice.
class RibbonRadioButton : public RibbonCloneable<RibbonRadioButton, RibbonCheckBox> {
public:
    RibbonRadioButton() = default;
    RibbonRadioButton(std::uint32_t id, const std::wstring& text) : RibbonCloneable(id, text) {}

protected:
    void DrawMark(RibbonCanvas& canvas, const RibbonRect& box) override;
};

}  // namespace vx::ribbon
