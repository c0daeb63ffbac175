#pragma once

#include "ribbon/model/RibbonPanel.h"
#include "RibbonPopup.h"

namespace vx::ribbon {

// A collapsed panel dropped down in full.
class RibbonPanelPopup : public RibbonPopup {
public:
    RibbonPanelPopup(wxWindow* parent, RibbonPanel& panel);

    RibbonPanel& GetPanel() const { return m_panel; }

    // The handler gets the clicked element, what the click asks for and the element's
    // rectangle on the screen.
    void SetClickHandler(std::function<void(RibbonElement&, RibbonClickAction, const wxRect&)> handler) { m_click = std::move(handler); }
    // The handler hears of the element under the cursor (null when none) with its screen rectangle.
    void SetHoverHandler(std::function<void(RibbonElement*, const wxRect&)> handler) { m_hover = std::move(handler); }

protected:
    wxSize ContentSize() override;
    void Draw(RibbonCanvas& canvas, const RibbonRect& client) override;
    void OnHover(RibbonPoint point) override;
    bool OnChoose(RibbonPoint point) override;
    // Sliders take the mouse on press and follow it while it is held.
    void OnPress(RibbonPoint point) override;
    void OnDrag(RibbonPoint point) override;

private:
    wxRect ScreenRectOf(const RibbonElement& element) const;

    RibbonPanel& m_panel;
    RibbonElement* m_hot = nullptr;
    RibbonElement* m_captured = nullptr;
    std::function<void(RibbonElement&, RibbonClickAction, const wxRect&)> m_click;
    std::function<void(RibbonElement*, const wxRect&)> m_hover;
};

}  // namespace vx::ribbon
