/*
 * Keeps a bar's position inside its range, wrapping it when the bar is infinite, and leaves the
 * drawing to the shared visual manager.
 */
#include "RibbonProgressBar.h"

#include <algorithm>

#include "RibbonVisualManager.h"

namespace vx::ribbon {

void RibbonProgressBar::SetPos(int pos, bool redraw)
{
    // An infinite bar wraps around so it keeps moving.
    const int min = m_range.Min();
    // The + 1 keeps the maximum reachable: with a range of 0 to 100, 100 stays 100 and 101 becomes
    // 0.
    m_range.SetPos(m_infinite ? min + (pos - min) % (m_range.Max() - min + 1) : pos);
    if (redraw) Redraw();
}

void RibbonProgressBar::CopyFrom(const RibbonElement& source)
{
    RibbonElement::CopyFrom(source);
    const auto* bar = dynamic_cast<const RibbonProgressBar*>(&source);
    if (!bar) return;
    m_width = bar->m_width;
    m_height = bar->m_height;
    m_range = bar->m_range;
    m_infinite = bar->m_infinite;
}

void RibbonProgressBar::OnDraw(RibbonCanvas& canvas)
{
    RibbonVisualManager::Default().OnDrawProgress(canvas, *this, GetRect());
}

}  // namespace vx::ribbon
