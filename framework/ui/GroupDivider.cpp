/*
 * Reports mouse drags on the bar to its owner through the handler and does not move itself. A
 * press stores the grip and captures the mouse, motion under that capture reports the new edge,
 * and the release ends it.
 */
#include "ui/GroupDivider.h"

#include <utility>

#include <wx/dcclient.h>

#include "ui/VisualTheme.h"

namespace vx::fw {

namespace {

constexpr int kThickness = 5;

}  // namespace

GroupDivider::GroupDivider(wxWindow* parent, int arrangement, DragHandler onDrag)
    : wxWindow(parent, wxID_ANY), m_arrangement(arrangement), m_onDrag(std::move(onDrag))
{
    SetMinSize(FromDIP(wxSize(kThickness, kThickness)));
    SetCursor(wxCursor(arrangement == wxHORIZONTAL ? wxCURSOR_SIZEWE : wxCURSOR_SIZENS));
    // No separate erasing takes place, so OnPaint has to fill the whole client area.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &GroupDivider::OnPaint, this);
    Bind(wxEVT_LEFT_DOWN, &GroupDivider::OnLeftDown, this);
    Bind(wxEVT_MOTION, &GroupDivider::OnMotion, this);
    Bind(wxEVT_LEFT_UP, &GroupDivider::OnLeftUp, this);
    Bind(wxEVT_MOUSE_CAPTURE_LOST, &GroupDivider::OnCaptureLost, this);
}

void GroupDivider::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    // The room between the groups, as the area looks without documents.
    VisualTheme::Current().FillEmptyArea(dc, GetClientRect());
}

void GroupDivider::OnLeftDown(wxMouseEvent& event)
{
    m_grip = Along(event.GetPosition());
    // The bar is thin: without capture, motion would stop arriving once the pointer left it.
    if (!HasCapture()) CaptureMouse();
}

void GroupDivider::OnMotion(wxMouseEvent& event)
{
    // Adding the bar's position gives parent coordinates: a bar at 200 gripped at 2, with the
    // pointer at 30 inside it, reports 200 + 30 - 2 = 228.
    if (HasCapture() && event.LeftIsDown()) m_onDrag(*this, Along(GetPosition() + event.GetPosition()) - m_grip);
}

void GroupDivider::OnLeftUp(wxMouseEvent&)
{
    if (HasCapture()) ReleaseMouse();
}

void GroupDivider::OnCaptureLost(wxMouseCaptureLostEvent&)
{
    // The divider stays where the drag left it.
}

}  // namespace vx::fw
