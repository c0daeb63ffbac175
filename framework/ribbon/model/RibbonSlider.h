#pragma once

#include "RibbonElement.h"
#include "RibbonRange.h"
#include "RibbonSliderPart.h"

namespace vx::ribbon {

// A horizontal slider with optional zoom-out and zoom-in buttons at its ends.
class RibbonSlider : public RibbonCloneable<RibbonSlider, RibbonElement> {
public:
    RibbonSlider() = default;
    RibbonSlider(std::uint32_t id, int width) : RibbonCloneable(id), m_width(width) {}

    int GetRangeMin() const { return m_range.Min(); }
    int GetRangeMax() const { return m_range.Max(); }
    void SetRange(int minimum, int maximum) { m_range.SetRange(minimum, maximum); }
    int GetPos() const { return m_range.Pos(); }
    void SetPos(int pos, bool redraw = true);
    void SetZoomButtons(bool on) { m_zoomButtons = on; }
    int GetWidth() const { return m_width; }
    int GetLastPressedPart() const { return m_pressedPart; }
    void SetLastPressedPart(int part) { m_pressedPart = part; }
    int GetHotPart() const { return m_hotPart; }
    void SetHotPart(int part) { m_hotPart = part; }
    // What the zoom buttons say while the pointer is over them; elsewhere the slider's own tip.
    void SetZoomButtonToolTips(std::wstring zoomOut, std::wstring zoomIn);
    std::wstring GetToolTipText() const override;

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
    bool TakesDoubleClickAsPress() const override { return true; }
    void OnMouseDrag(RibbonPoint point) override;
    RibbonClickAction OnClick(RibbonPoint point) override { return RibbonClickAction::None; }

private:
    int PosFromX(int x) const;

    int m_width = 100;
    RibbonRange m_range;
    bool m_zoomButtons = false;
    int m_pressedPart = kSliderNone;
    int m_hotPart = kSliderNone;
    std::wstring m_zoomOutTip;
    std::wstring m_zoomInTip;
};

}  // namespace vx::ribbon
