#pragma once

#include "RibbonButton.h"

namespace vx::ribbon {

// Underlined text that opens its link through the bar's command target.
class RibbonHyperlink : public RibbonCloneable<RibbonHyperlink, RibbonButton> {
public:
    RibbonHyperlink() = default;
    RibbonHyperlink(std::uint32_t id, const std::wstring& text, const std::wstring& link)
        : RibbonCloneable(id, text), m_link(link)
    {
    }

    const std::wstring& GetLink() const { return m_link; }
    void SetLink(const std::wstring& link) { m_link = link; }
    // The link is the tooltip unless one was set.
    std::wstring GetToolTipText() const override;
    bool OpenLink();

    bool CanBeLarge() const override { return false; }
    bool CanBeCompact() const override { return false; }
    void CopyFrom(const RibbonElement& source) override;
    RibbonSize GetIntermediateSize(RibbonCanvas& canvas) override;
    void OnDraw(RibbonCanvas& canvas) override;
    RibbonClickAction OnClick(RibbonPoint point) override;
    // Over the whole element, where a click follows the link.
    bool ShowsHandCursor() const override { return IsEnabled(); }
    void NotifyCommand() override;

private:
    std::wstring m_link;
};

}  // namespace vx::ribbon
