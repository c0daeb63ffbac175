#pragma once

#include "RibbonButton.h"

namespace vx::ribbon {

// The application button at the start of the tab row; it opens the backstage view or the
// main panel's menu.
class RibbonMainButton : public RibbonCloneable<RibbonMainButton, RibbonButton> {
public:
    RibbonMainButton() = default;
    explicit RibbonMainButton(const std::wstring& scenicText) { SetScenicText(scenicText); }

    const std::wstring& GetScenicText() const { return GetText(); }
    void SetScenicText(const std::wstring& text) { SetText(text); }
    void SetImageSize(RibbonSize size) { m_imageSize = size; }

    bool CanBeAddedToQAT() const override { return false; }
    void CopyFrom(const RibbonElement& source) override;
    RibbonSize GetIntermediateSize(RibbonCanvas& canvas) override;
    void OnDraw(RibbonCanvas& canvas) override;
    RibbonPopupKind GetPopupKind() const override { return RibbonPopupKind::Menu; }
    RibbonClickAction OnClick(RibbonPoint point) override { return RibbonClickAction::DropDown; }

private:
    RibbonSize m_imageSize{45, 45};
};

}  // namespace vx::ribbon
