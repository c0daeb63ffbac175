#pragma once

#include <memory>
#include <string>
#include <vector>

#include "RibbonCategoryColour.h"
#include "RibbonImageList.h"
#include "RibbonPanel.h"

namespace vx::ribbon {

// One tab of the ribbon with its panels, its hidden elements and the image lists its
// elements draw from. A context category belongs to a context id and shows only with it.
class RibbonCategory {
public:
    RibbonCategory(const std::wstring& name, RibbonImageList smallImages = RibbonImageList({16, 16}),
                   RibbonImageList largeImages = RibbonImageList({32, 32}));

    const std::wstring& GetName() const { return m_name; }
    void SetName(const std::wstring& name) { m_name = name; }
    const std::wstring& GetKeys() const { return m_keys; }
    void SetKeys(const std::wstring& keys) { m_keys = keys; }
    RibbonCategoryColour GetTabColour() const { return m_colour; }
    void SetTabColour(RibbonCategoryColour colour) { m_colour = colour; }
    int GetContextID() const { return m_contextId; }
    void SetContextID(int id) { m_contextId = id; }
    bool IsVisible() const { return m_visible; }
    void SetVisible(bool visible) { m_visible = visible; }
    RibbonBar* GetBar() const { return m_bar; }
    void SetBar(RibbonBar* bar);

    RibbonImageList& GetImageList(bool large) { return large ? m_largeImages : m_smallImages; }
    const RibbonImageList& GetImageList(bool large) const { return large ? m_largeImages : m_smallImages; }

    RibbonPanel* AddPanel(const std::wstring& name, std::optional<RibbonImage> icon = std::nullopt, int index = -1);
    bool RemovePanel(int index);
    int GetPanelCount() const { return static_cast<int>(m_panels.size()); }
    RibbonPanel* GetPanel(int index) const;
    int GetPanelIndex(const RibbonPanel* panel) const;

    // Elements that belong to the category without a place in a panel (the toolbar copies them).
    RibbonElement* AddHidden(std::unique_ptr<RibbonElement> element);

    RibbonElement* FindByID(std::uint32_t id, bool withHidden = true) const;
    void CollectByID(std::uint32_t id, std::vector<RibbonElement*>& found) const;

    // Lays the panels out in the area, stepping panels down from the right until they fit.
    void Layout(RibbonCanvas& canvas, const RibbonRect& area);
    const RibbonRect& GetTabRect() const { return m_tabRect; }
    void SetTabRect(const RibbonRect& rect) { m_tabRect = rect; }
    const RibbonRect& GetRect() const { return m_rect; }
    bool IsTabHighlighted() const { return m_tabHighlighted; }
    void SetTabHighlighted(bool on) { m_tabHighlighted = on; }
    void Draw(RibbonCanvas& canvas);
    RibbonElement* HitTest(RibbonPoint point);
    bool UpdateState(RibbonCommandTarget& target);
    std::vector<RibbonElement*> GetKeyTipElements();

private:
    int WidthAt(RibbonCanvas& canvas, const std::vector<int>& levels);
    bool StepDown(std::vector<int>& levels) const;

    std::wstring m_name;
    std::wstring m_keys;
    RibbonCategoryColour m_colour = RibbonCategoryColour::None;
    int m_contextId = 0;
    bool m_visible = true;
    bool m_tabHighlighted = false;
    RibbonImageList m_smallImages;
    RibbonImageList m_largeImages;
    std::vector<std::unique_ptr<RibbonPanel>> m_panels;
    std::vector<std::unique_ptr<RibbonElement>> m_hidden;
    RibbonBar* m_bar = nullptr;
    RibbonRect m_tabRect;
    RibbonRect m_rect;
};

}  // namespace vx::ribbon
