#pragma once

#include "RibbonElement.h"
#include "RibbonRange.h"
#include "RibbonSliderPart.h"

namespace vx::ribbon {

// A horizontal slider with optional zoom-out and zoom-in buttons at its ends.
class RibbonSlider : public RibbonCloneable<RibbonSlider, RibbonElement> {
public:
    RibbonSlider() = default;
    RibbonSlider(std::uint32_t id, int width) : RibbonCloneable(id), width_(width) {}

    int GetRangeMin() const { return range_.Min(); }
    int GetRangeMax() const { return range_.Max(); }
    void SetRange(int minimum, int maximum) { range_.SetRange(minimum, maximum); }
    int GetPos() const { return range_.Pos(); }
    void SetPos(int pos, bool redraw = true);
    bool HasZoomButtons() const { return zoomButtons_; }
    void SetZoomButtons(bool on) { zoomButtons_ = on; }
    int GetWidth() const { return width_; }
    int GetLastPressedPart() const { return pressedPart_; }
    void SetLastPressedPart(int part) { pressedPart_ = part; }
    int GetHotPart() const { return hotPart_; }
    void SetHotPart(int part) { hotPart_ = part; }

    RibbonRect GetZoomOutRect() const;
    RibbonRect GetZoomInRect() const;
    RibbonRect GetChannelRect() const;
    RibbonRect GetThumbRect() const;
    int PartAt(RibbonPoint point) const;
    // Called again and again while a zoom button is held; answers whether to go on.
    virtual bool OnAutoRepeat();

    bool CanBeAddedToQAT() const override { return false; }
    void CopyFrom(const RibbonElement& source) override;
    RibbonSize GetIntermediateSize(RibbonCanvas& canvas) override;
    void OnDraw(RibbonCanvas& canvas) override;
    bool OnMouseDown(RibbonPoint point) override;
    void OnMouseDrag(RibbonPoint point) override;
    RibbonClickAction OnClick(RibbonPoint point) override { return RibbonClickAction::None; }

private:
    int PosFromX(int x) const;

    int width_ = 100;
    RibbonRange range_;
    bool zoomButtons_ = false;
    int pressedPart_ = kSliderNone;
    int hotPart_ = kSliderNone;
};

}  // namespace vx::ribbon
