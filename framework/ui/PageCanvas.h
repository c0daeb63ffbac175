// A buffered canvas with child scroll bars that carry range, page and position; a corner box
// fills the gap between them. The drawing area is the client area without the bars shown.
#pragma once

#include <wx/scrolbar.h>

#include "model/ScrollRange.h"
#include "ui/BufferedCanvas.h"

namespace vx::fw {

class PageCanvas : public BufferedCanvas {
public:
    PageCanvas(wxWindow* parent, Document* document = nullptr);

    ScrollRange& Range(int orientation) { return orientation == wxHORIZONTAL ? m_hRange : m_vRange; }
    // Sets range, page and position and shows the bar when it has something to scroll.
    void SetScrollInfo(int orientation, int minimum, int maximum, int page, int position);
    void SetScrollPosition(int orientation, int position);
    wxScrollBar* ScrollBarOf(int orientation) const { return orientation == wxHORIZONTAL ? m_hBar : m_vBar; }

protected:
    // A scroll request from a bar; the default moves to the target position.
    virtual void OnScrollRequest(int orientation, ScrollRange::Code code, int target);
    void LayoutChildren() override;

private:
    void OnScroll(wxScrollEvent& event);
    void SyncBar(int orientation);

    wxScrollBar* m_hBar;
    wxScrollBar* m_vBar;
    wxWindow* m_corner;
    ScrollRange m_hRange, m_vRange;
};

}  // namespace vx::fw
