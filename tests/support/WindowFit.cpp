/*
 * Checks window layouts and reports each fault as a line of text. FitFaults walks down the tree of
 * shown windows, comparing each child with its parent's area and controls also with their best
 * size. ScreenFaults works the other way: it starts from chosen windows and climbs through their
 * parents, comparing screen rectangles.
 */
#include "WindowFit.h"

#include <algorithm>

#include <wx/bookctrl.h>
#include <wx/checklst.h>
#include <wx/display.h>
#include <wx/gauge.h>
#include <wx/listbox.h>
#include <wx/listctrl.h>
#include <wx/scrolwin.h>
#include <wx/slider.h>
#include <wx/statbox.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/treectrl.h>

namespace vxtest {

namespace {

std::string Name(const wxWindow& window)
{
    std::string name = wxString(window.GetClassInfo()->GetClassName()).ToStdString();
    const wxString label = window.GetLabel();
    if (!label.empty()) name += " \"" + label.ToStdString(wxConvUTF8) + "\"";
    return name;
}

std::string SizeText(const wxSize& size) { return std::to_string(size.x) + "x" + std::to_string(size.y); }

std::string RectText(const wxRect& rect)
{
    return std::to_string(rect.x) + "," + std::to_string(rect.y) + " " + SizeText(rect.GetSize());
}

// The part of the screen a window shows its children in.
wxRect ClientOnScreen(const wxWindow& window)
{
    return wxRect(window.ClientToScreen(wxPoint(0, 0)), window.GetClientSize());
}

// Controls whose content scrolls or stretches: any size shows them whole.
bool SizedByContent(const wxWindow& window)
{
    // The best size of these controls says little about whether they fit, so only their position
    // is checked.
    if (dynamic_cast<const wxTextCtrl*>(&window) || dynamic_cast<const wxListBox*>(&window) ||
        dynamic_cast<const wxListCtrl*>(&window) || dynamic_cast<const wxSlider*>(&window) || dynamic_cast<const wxGauge*>(&window) ||
        dynamic_cast<const wxStaticLine*>(&window) || dynamic_cast<const wxStaticBox*>(&window) ||
        dynamic_cast<const wxBookCtrlBase*>(&window))
        return true;
    // Static text counts only with an ellipsize flag, since it then shortens its label; plain text
    // would be cut off.
    const auto* text = dynamic_cast<const wxStaticText*>(&window);
    return text && text->HasFlag(wxST_ELLIPSIZE_START | wxST_ELLIPSIZE_MIDDLE | wxST_ELLIPSIZE_END);
}

// The area a child must lie in: what the parent shows, or all it can scroll to.
wxRect ParentArea(const wxWindow& parent)
{
    // A step of 0 means the window does not scroll in that direction, which is also the case for a
    // parent that is no scroll helper.
    int xStep = 0, yStep = 0;
    if (const auto* scrolled = dynamic_cast<const wxScrollHelper*>(&parent)) scrolled->GetScrollPixelsPerUnit(&xStep, &yStep);
    const wxSize client = parent.GetClientSize();
    const wxSize virtualSize = parent.GetVirtualSize();
    // With a client area of 300x200, a virtual size of 300x500 and only a vertical step, the area
    // is 300x500.
    return wxRect(0, 0, xStep ? std::max(client.x, virtualSize.x) : client.x, yStep ? std::max(client.y, virtualSize.y) : client.y);
}

void Walk(wxWindow& parent, std::vector<std::string>& faults)
{
    const wxRect area = ParentArea(parent);
    for (wxWindow* child : parent.GetChildren()) {
        // Top-level children such as dialogs are not laid out inside the parent, and skipping a
        // hidden child skips all it holds.
        if (child->IsTopLevel() || !child->IsShown()) continue;
        wxRect rect = child->GetRect();
        // Child positions move with the scrolling while the area starts at 0,0: scrolled down by
        // 40, a child at y -30 is really at 10.
        if (const auto* scrolled = dynamic_cast<const wxScrollHelper*>(&parent))
            rect.SetPosition(scrolled->CalcUnscrolledPosition(rect.GetPosition()));
        if (!area.Contains(rect))
            faults.push_back(Name(*child) + " at " + std::to_string(rect.x) + "," + std::to_string(rect.y) + " " +
                             SizeText(rect.GetSize()) + " lies outside " + Name(parent) + " " + SizeText(area.GetSize()));
        // Panels and other plain windows are not controls, so they are checked for position alone.
        if (dynamic_cast<wxControl*>(child) && !SizedByContent(*child)) {
            const wxSize best = child->GetBestSize();
            // A tree scrolls down its entries but shows each of them whole.
            const bool scrollsDown = dynamic_cast<const wxTreeCtrl*>(child);
            if (best.x > rect.width || (!scrollsDown && best.y > rect.height))
                faults.push_back(Name(*child) + " is " + SizeText(rect.GetSize()) + " but needs " + SizeText(best));
        }
        // The walk goes on below a faulty child, so one call reports the faults at every level.
        Walk(*child, faults);
    }
}

}  // namespace

std::vector<std::string> FitFaults(wxWindow& top)
{
    std::vector<std::string> faults;
    // The top window itself is not measured, only what it holds.
    Walk(top, faults);
    return faults;
}

std::vector<std::string> ScreenFaults(wxWindow& top, const std::vector<wxWindow*>& inView)
{
    std::vector<std::string> faults;
    const int display = wxDisplay::GetFromWindow(&top);
    // Without a display there is no rectangle to compare with, so this is the only line returned.
    if (display == wxNOT_FOUND) return {Name(top) + " lies on no display"};
    const wxRect screen = wxDisplay(static_cast<unsigned>(display)).GetGeometry();
    if (!screen.Contains(top.GetScreenRect()))
        faults.push_back(Name(top) + " at " + RectText(top.GetScreenRect()) + " leaves the screen " + RectText(screen));
    for (wxWindow* window : inView) {
        // A null entry counts as not shown, so a test can pass the result of a failed search
        // directly.
        if (!window || !window->IsShownOnScreen()) {
            faults.push_back((window ? Name(*window) : std::string("a control")) + " is not shown");
            continue;
        }
        const wxRect rect = window->GetScreenRect();
        if (!screen.Contains(rect)) faults.push_back(Name(*window) + " at " + RectText(rect) + " leaves the screen");
        for (wxWindow* holder = window->GetParent(); holder; holder = holder->GetParent()) {
            // The whole rectangle must be inside each holder's client area; every holder that cuts
            // it off adds its own line.
            if (!ClientOnScreen(*holder).Contains(rect))
                faults.push_back(Name(*window) + " at " + RectText(rect) + " is not in view in " + Name(*holder));
            // Leaving after the comparison means top's own client area is checked too, but nothing
            // above it.
            if (holder == &top) break;
        }
    }
    return faults;
}

}  // namespace vxtest
