/*
 * Maps a slider's position to pixels and the pointer back to a position. GetChannelRect is the
 * shared base: the thumb is placed on it and PosFromX reads from it, so the two directions agree.
 * A press records the part it hit; drags and auto-repeat then act on that recorded part, move the
 * position through SetPos and notify the command.
 */
#include "RibbonSlider.h"

#include <algorithm>

#include "RibbonMetrics.h"
#include "RibbonVisualManager.h"

namespace vx::ribbon {

namespace {

constexpr int kZoomButton = 16;
constexpr int kThumbWidth = 8;

}  // namespace

void RibbonSlider::SetPos(int pos, bool redraw)
{
    m_range.SetPos(pos);
    if (redraw) Redraw();
}

void RibbonSlider::SetZoomButtonToolTips(std::wstring zoomOut, std::wstring zoomIn)
{
    m_zoomOutTip = std::move(zoomOut);
    m_zoomInTip = std::move(zoomIn);
}

std::wstring RibbonSlider::GetToolTipText() const
{
    if (m_hotPart == kSliderZoomOut && !m_zoomOutTip.empty()) return m_zoomOutTip;
    if (m_hotPart == kSliderZoomIn && !m_zoomInTip.empty()) return m_zoomInTip;
    return RibbonElement::GetToolTipText();
}

RibbonRect RibbonSlider::GetZoomOutRect() const
{
    // Empty when the buttons are off, so PartAt can test it without asking.
    if (!m_zoomButtons) return {};
    const RibbonRect r = GetRect();
    return RibbonRect::FromSize(r.left, r.top + (r.Height() - kZoomButton) / 2, kZoomButton, kZoomButton);
}

RibbonRect RibbonSlider::GetZoomInRect() const
{
    if (!m_zoomButtons) return {};
    const RibbonRect r = GetRect();
    return RibbonRect::FromSize(r.right - kZoomButton, r.top + (r.Height() - kZoomButton) / 2, kZoomButton,
                                kZoomButton);
}

RibbonRect RibbonSlider::GetChannelRect() const
{
    RibbonRect r = GetRect();
    // Half a thumb is added so the thumb at either end stays clear of the zoom buttons: with
    // buttons on, the channel starts 20 in and the thumb at the minimum covers 16 to 24.
    const int inset = (m_zoomButtons ? kZoomButton : 0) + kThumbWidth / 2;
    const int middle = r.Centre().y;
    return {r.left + inset, middle - 1, r.right - inset, middle + 1};
}

RibbonRect RibbonSlider::GetThumbRect() const
{
    const RibbonRect channel = GetChannelRect();
    // Multiplied in 64 bits, as position times width may not fit an int; Span is at least 1, so a
    // range of equal ends does not divide by zero.
    const int x = channel.left +
                  static_cast<int>(static_cast<long long>(m_range.Pos() - m_range.Min()) * channel.Width() / m_range.Span());
    const RibbonRect r = GetRect();
    return {x - kThumbWidth / 2, r.top + 3, x + kThumbWidth / 2, r.bottom - 3};
}

int RibbonSlider::PartAt(RibbonPoint point) const
{
    if (GetZoomOutRect().Contains(point)) return kSliderZoomOut;
    if (GetZoomInRect().Contains(point)) return kSliderZoomIn;
    // The thumb lies over the channel, so it must be tested first; the channel takes whatever is
    // left of the slider.
    if (GetThumbRect().Contains(point)) return kSliderThumb;
    return GetRect().Contains(point) ? kSliderChannel : kSliderNone;
}

bool RibbonSlider::OnAutoRepeat()
{
    if (!IsEnabled()) return false;
    // A tenth of the range per repeat, but at least 1: 0 to 100 steps by 10, 0 to 5 by 1.
    const int step = std::max(m_range.Span() / 10, 1);
    if (m_pressedPart == kSliderZoomIn) SetPos(m_range.Pos() + step);
    else if (m_pressedPart == kSliderZoomOut) SetPos(m_range.Pos() - step);
    else return false;
    NotifyCommand();
    return true;
}

void RibbonSlider::CopyFrom(const RibbonElement& source)
{
    RibbonElement::CopyFrom(source);
    const auto* slider = dynamic_cast<const RibbonSlider*>(&source);
    if (!slider) return;
    m_width = slider->m_width;
    m_range = slider->m_range;
    m_zoomButtons = slider->m_zoomButtons;
    m_zoomOutTip = slider->m_zoomOutTip;
    m_zoomInTip = slider->m_zoomInTip;
}

RibbonSize RibbonSlider::GetIntermediateSize(RibbonCanvas& canvas)
{
    return {m_width + (m_zoomButtons ? 2 * kZoomButton : 0), metrics::kRowHeight};
}

void RibbonSlider::OnDraw(RibbonCanvas& canvas)
{
    if (GetRect().IsEmpty()) return;
    RibbonVisualManager& vm = RibbonVisualManager::Default();
    vm.OnDrawSliderChannel(canvas, *this, GetChannelRect());
    if (m_zoomButtons) {
        vm.OnDrawSliderZoomButton(canvas, *this, GetZoomOutRect(), false);
        vm.OnDrawSliderZoomButton(canvas, *this, GetZoomInRect(), true);
    }
    vm.OnDrawSliderThumb(canvas, *this, GetThumbRect());
}

int RibbonSlider::PosFromX(int x) const
{
    const RibbonRect channel = GetChannelRect();
    if (channel.Width() <= 0) return m_range.Min();
    const long long offset = std::clamp(x, channel.left, channel.right) - channel.left;
    const long long span = m_range.Max() - m_range.Min();
    // Adding half the width rounds to the nearest position: with 100 pixels for 0 to 10, offset 14
    // gives 1 and 15 gives 2.
    return m_range.Min() + static_cast<int>((offset * span + channel.Width() / 2) / channel.Width());
}

bool RibbonSlider::OnMouseDown(RibbonPoint point)
{
    if (!IsEnabled()) return false;
    m_pressedPart = PartAt(point);
    switch (m_pressedPart) {
    case kSliderZoomIn:
    case kSliderZoomOut:
        // Only notifies, leaving the position as it is; the handler can read the pressed part.
        // OnAutoRepeat does the stepping.
        NotifyCommand();
        return true;
    case kSliderChannel:
        // Recorded as the thumb before notifying, so that the drags that follow move it.
        m_pressedPart = kSliderThumb;
        SetPos(PosFromX(point.x));
        NotifyCommand();
        return true;
    case kSliderThumb:
        return true;
    default:
        return false;
    }
}

void RibbonSlider::OnMouseDrag(RibbonPoint point)
{
    if (m_pressedPart != kSliderThumb) return;
    const int pos = PosFromX(point.x);
    // Pointer moves that land on the same position send no further command.
    if (pos == m_range.Pos()) return;
    SetPos(pos);
    NotifyCommand();
}

}  // namespace vx::ribbon
