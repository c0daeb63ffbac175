#pragma once

#include <functional>
#include <vector>

#include <wx/popupwin.h>

#include "ribbon/model/RibbonKeyTips.h"

namespace vx::ribbon {

class RibbonElement;

// A button's menu opened by its key tip, drawn by the ribbon with a badge on every item. It
// grabs neither keyboard nor pointer: the keys go on reaching the key tips through the frame.
class RibbonMenuPopup : public wxPopupWindow {
public:
    RibbonMenuPopup(wxWindow* parent, RibbonElement& owner, const RibbonKeyTips& tips);

    RibbonElement& GetOwner() const { return m_owner; }
    // Shows the menu beside the rectangle (screen coordinates) as wxPopupWindow::Position places it.
    void ShowNear(const wxPoint& origin, const wxSize& size);
    wxRect ScreenRectOf(const RibbonElement& item) const;
    void SetClickHandler(std::function<void(RibbonElement&)> handler) { m_click = std::move(handler); }

private:
    void LayoutItems();
    RibbonElement* ItemAt(RibbonPoint point) const;
    void SetHot(RibbonElement* item);
    void OnPaint(wxPaintEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnLeave(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);

    RibbonElement& m_owner;
    const RibbonKeyTips& m_tips;
    std::vector<RibbonElement*> m_items;
    RibbonElement* m_hot = nullptr;
    std::function<void(RibbonElement&)> m_click;
};

}  // namespace vx::ribbon
