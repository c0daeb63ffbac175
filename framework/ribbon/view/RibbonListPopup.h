#pragma once

#include <string>
#include <vector>

#include "RibbonPopup.h"

namespace vx::ribbon {

// A scrolling list of texts. In range mode hovering marks every entry down to the cursor
// (the undo history) and a footer names the count.
class RibbonListPopup : public RibbonPopup {
public:
    static constexpr int kRowHeight = 20;

    RibbonListPopup(wxWindow* parent, std::vector<std::wstring> items, int width, int maxHeight);

    // Selects the entry and scrolls it into view.
    void SetSelection(int index);
    void SetChooseHandler(std::function<void(int)> handler) { m_choose = std::move(handler); }
    void EnableRangeMode(std::function<std::wstring(int)> footer) { m_footer = std::move(footer); }
    // The grip at the bottom right lets the user change the height; the handler hears the new size.
    void EnableResize(std::function<void(wxSize)> handler) { m_resized = std::move(handler); }
    // The row under a client point, -1 when none.
    int RowAt(RibbonPoint point) const;
    RibbonRect RowRect(int index) const;

protected:
    wxSize ContentSize() override;
    void Draw(RibbonCanvas& canvas, const RibbonRect& client) override;
    void OnHover(RibbonPoint point) override;
    bool OnChoose(RibbonPoint point) override;
    void OnPress(RibbonPoint point) override { m_resizing = GripRect().Contains(point); }
    void OnDrag(RibbonPoint point) override;

private:
    void OnWheel(wxMouseEvent& event);
    int VisibleRows() const;
    int FooterHeight() const { return m_footer ? kRowHeight : 0; }
    RibbonRect GripRect() const;

    std::vector<std::wstring> m_items;
    int m_listWidth;
    int m_listHeight;
    int m_firstShown = 0;
    int m_hot = -1;
    int m_selected = -1;
    bool m_resizing = false;
    std::function<void(int)> m_choose;
    std::function<std::wstring(int)> m_footer;
    std::function<void(wxSize)> m_resized;
};

}  // namespace vx::ribbon
