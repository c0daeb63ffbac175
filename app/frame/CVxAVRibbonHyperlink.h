// A ribbon hyperlink whose tooltip is the text set for it, never its link.
#pragma once

#include "ribbon/model/RibbonHyperlink.h"

class CVxAVRibbonHyperlink : public vx::ribbon::RibbonCloneable<CVxAVRibbonHyperlink, vx::ribbon::RibbonHyperlink> {
public:
    CVxAVRibbonHyperlink() = default;
    CVxAVRibbonHyperlink(std::uint32_t id, const std::wstring& text, const std::wstring& link)
        : RibbonCloneable(id, text, link)
    {
    }

    std::wstring GetToolTipText() const override { return RibbonElement::GetToolTipText(); }
};
