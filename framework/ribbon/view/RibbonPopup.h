#pragma once

#include <functional>

#include <wx/popupwin.h>

#include "ribbon/model/RibbonCanvas.h"

namespace vx::ribbon {

// A drop-down drawn through RibbonCanvas; a click inside chooses, a click outside closes it.
class RibbonPopup : public wxPopupTransientWindow {
public:
    explicit RibbonPopup(wxWindow* parent);

    // Shows the popup under the rectangle (screen coordinates) of the element that dropped it.
    void ShowBelow(const wxRect& anchor);
    void SetDismissHandler(std::function<void()> handler) { m_dismissed = std::move(handler); }
    // Closes the popup as a choice does.
    void Close() { CloseAfterChoice(); }

protected:
    virtual wxSize ContentSize() = 0;
    virtual void Draw(RibbonCanvas& canvas, const RibbonRect& client) = 0;
    virtual void OnHover(RibbonPoint point) {}
    // Answers whether the choice closes the popup.
    virtual bool OnChoose(RibbonPoint point) = 0;
    virtual void OnPress(RibbonPoint point) {}
    virtual void OnDrag(RibbonPoint point) {}
    void OnDismiss() override;
    void CloseAfterChoice();

private:
    void OnPaint(wxPaintEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);

    std::function<void()> m_dismissed;
};

}  // namespace vx::ribbon
