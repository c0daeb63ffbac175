#pragma once

#include "RibbonButton.h"

namespace vx::ribbon {

// A check box whose state comes from the command's update handler.
class RibbonCheckBox : public RibbonCloneable<RibbonCheckBox, RibbonButton> {
public:
    RibbonCheckBox() = default;
    RibbonCheckBox(std::uint32_t id, const std::wstring& text) : RibbonCloneable(id, text) {}

    bool CanBeLarge() const override { return false; }
    bool CanBeCompact() const override { return false; }
    RibbonSize GetIntermediateSize(RibbonCanvas& canvas) override;
    void OnDraw(RibbonCanvas& canvas) override;

protected:
    virtual void DrawMark(RibbonCanvas& canvas, const RibbonRect& box);
};

}  // namespace vx::ribbon
