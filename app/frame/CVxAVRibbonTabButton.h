// A button on the ribbon's tab row drawn like a tab: its caption, a 24 by 24 icon at the right
// and a drop-down arrow. It looks hot while hovered or dropped down. With a menu the caption part
// does not fire the command by itself: it drops the menu down; without one the whole button fires it.
#pragma once

#include "ribbon/model/RibbonButton.h"

class CVxAVRibbonTabButton : public vx::ribbon::RibbonCloneable<CVxAVRibbonTabButton, vx::ribbon::RibbonButton> {
public:
    static constexpr int kIconSize = 24;
    static constexpr int kHeight = 26;

    CVxAVRibbonTabButton();
    CVxAVRibbonTabButton(std::uint32_t id, const std::wstring& caption, const vx::ribbon::RibbonImage* icon);

    // The caption as shown: "&&" gives "&", any other "&" goes.
    static std::wstring ShownCaption(const std::wstring& caption);
    // Highlights the button while the point (bar coordinates) is inside it; answers whether that
    // changed.
    bool UpdateHighlight(vx::ribbon::RibbonPoint point);

    vx::ribbon::RibbonClickAction OnClick(vx::ribbon::RibbonPoint point) override;
    vx::ribbon::RibbonSize GetSize(vx::ribbon::RibbonCanvas& canvas) override;
    void OnCalcTextSize(vx::ribbon::RibbonCanvas& canvas) override;
    void OnDraw(vx::ribbon::RibbonCanvas& canvas) override;
    void DrawImage(vx::ribbon::RibbonCanvas& canvas, const vx::ribbon::RibbonRect& rect, bool large) override;

private:
    int Scaled(int size) const;
};
