/*
 * Lets a test run layout and drawing code and then read public lists of what was drawn. The lists
 * only grow, in call order, so a test that compares one exactly clears it just before the drawing
 * it checks.
 */
#pragma once

#include <string>
#include <vector>

#include "ribbon/model/RibbonCanvas.h"

namespace vx::ribbon::test {

// A canvas without a display: every character is 7 by 14 pixels; texts, fills and frames drawn
// are kept.
class RecordingCanvas : public RibbonCanvas {
public:
    struct DrawnText {
        std::wstring text;
        RibbonRect rect;
        RibbonColour colour;
    };
    struct Frame {
        RibbonRect rect;
        RibbonColour colour;
        // Lets whole frame lists be compared at once, by place and colour.
        bool operator==(const Frame&) const = default;
    };

    RibbonSize TextExtent(const std::wstring& text, unsigned format) override;
    int DrawText(const std::wstring& text, const RibbonRect& rect, RibbonColour colour, unsigned format) override;
    // Keeps the colour only, so a fill's place cannot be checked.
    void FillRect(const RibbonRect& rect, RibbonColour colour) override { fills.push_back(colour); }
    void FrameRect(const RibbonRect& rect, RibbonColour colour) override { frames.push_back({rect, colour}); }
    // Lines, polygons and ellipses leave no trace here.
    void DrawLine(RibbonPoint from, RibbonPoint to, RibbonColour colour) override {}
    void FillPolygon(const std::vector<RibbonPoint>& points, RibbonColour colour) override {}
    void FillEllipse(const RibbonRect& rect, RibbonColour fill, RibbonColour outline) override {}
    void DrawImage(const RibbonImage& image, const RibbonRect& rect, bool disabled) override { ++images; }

    bool HasText(const std::wstring& text) const;

    std::vector<DrawnText> texts;
    std::vector<RibbonColour> fills;
    std::vector<Frame> frames;
    int images = 0;
};

}  // namespace vx::ribbon::test
