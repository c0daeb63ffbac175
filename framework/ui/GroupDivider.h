// The bar between two neighbouring tab groups. The mouse drags it along the groups'
// arrangement, and the pointer shows the way it moves while over it.
#pragma once

#include <functional>

#include <wx/window.h>

namespace vx::fw {

class GroupDivider : public wxWindow {
public:
    // Told where the divider's leading edge is dragged to, along the arrangement, in the
    // parent's client coordinates.
    using DragHandler = std::function<void(GroupDivider& divider, int edge)>;

    // wxHORIZONTAL when the groups stand side by side.
    GroupDivider(wxWindow* parent, int arrangement, DragHandler onDrag);

    bool AcceptsFocus() const override { return false; }
    // The coordinate of the point along the arrangement.
    int Along(const wxPoint& point) const { return m_arrangement == wxHORIZONTAL ? point.x : point.y; }
    int Along(const wxSize& size) const { return m_arrangement == wxHORIZONTAL ? size.x : size.y; }

private:
    void OnPaint(wxPaintEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);

    int m_arrangement;
    DragHandler m_onDrag;
    // Where the pointer took hold of the divider, from its leading edge.
    int m_grip = 0;
};

}  // namespace vx::fw
