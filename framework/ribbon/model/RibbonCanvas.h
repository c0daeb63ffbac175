#pragma once

#include <string>
#include <vector>

#include "RibbonColour.h"
#include "RibbonImage.h"
#include "RibbonRect.h"

namespace vx::ribbon {

// What the ribbon draws with; the view backs it with a wx device context, tests with a recorder.
class RibbonCanvas {
public:
    virtual ~RibbonCanvas() = default;

    virtual RibbonSize TextExtent(const std::wstring& text, unsigned format = 0) = 0;
    // Answers the height used (word-broken text may take several lines).
    virtual int DrawText(const std::wstring& text, const RibbonRect& rect, RibbonColour colour, unsigned format) = 0;
    virtual void FillRect(const RibbonRect& rect, RibbonColour colour) = 0;
    virtual void FrameRect(const RibbonRect& rect, RibbonColour colour) = 0;
    virtual void DrawLine(RibbonPoint from, RibbonPoint to, RibbonColour colour) = 0;
    virtual void FillPolygon(const std::vector<RibbonPoint>& points, RibbonColour colour) = 0;
    virtual void FillEllipse(const RibbonRect& rect, RibbonColour fill, RibbonColour outline) = 0;
    // Scales the image into the rectangle; disabled images are drawn greyed.
    virtual void DrawImage(const RibbonImage& image, const RibbonRect& rect, bool disabled) = 0;
};

}  // namespace vx::ribbon
