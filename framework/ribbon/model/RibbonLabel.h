/*
 * Defines a button stripped of its button behaviour: it takes no focus stop, ignores clicks and
 * stays off the quick access toolbar.
 */
#pragma once

#include "RibbonButton.h"

namespace vx::ribbon {

// Text without a command; a multi-line label takes the full panel height.
class RibbonLabel : public RibbonCloneable<RibbonLabel, RibbonButton> {
public:
    RibbonLabel() = default;
    RibbonLabel(const std::wstring& text, bool multiLine) : RibbonCloneable(kNoId, text), m_multiLine(multiLine) {}

    bool IsMultiLine() const { return m_multiLine; }
    bool IsTabStop() const override { return false; }
    bool CanBeAddedToQAT() const override { return false; }
    // With IsAlwaysLarge this fixes the mode in RibbonPanel::ModeFor: a multi-line label is Large
    // at each level, a single-line one Intermediate, since it can be neither large nor compact.
    bool CanBeLarge() const override { return m_multiLine; }
    bool IsAlwaysLarge() const override { return m_multiLine; }
    bool CanBeCompact() const override { return false; }
    void CopyFrom(const RibbonElement& source) override;
    RibbonSize GetRegularSize(RibbonCanvas& canvas) override;
    RibbonSize GetIntermediateSize(RibbonCanvas& canvas) override;
    void OnDraw(RibbonCanvas& canvas) override;
    RibbonClickAction OnClick(RibbonPoint point) override { return RibbonClickAction::None; }

private:
    bool m_multiLine = false;
};

}  // namespace vx::ribbon
