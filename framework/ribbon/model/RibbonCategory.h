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

    const std::wstring& GetName() const { return name_; }
    void SetName(const std::wstring& name) { name_ = name; }
    const std::wstring& GetKeys() const { return keys_; }
    void SetKeys(const std::wstring& keys) { keys_ = keys; }
    RibbonCategoryColour GetTabColour() const { return colour_; }
    void SetTabColour(RibbonCategoryColour colour) { colour_ = colour; }
    int GetContextID() const { return contextId_; }
    void SetContextID(int id) { contextId_ = id; }
    bool IsVisible() const { return visible_; }
    void SetVisible(bool visible) { visible_ = visible; }
    RibbonBar* GetBar() const { return bar_; }
    void SetBar(RibbonBar* bar);

    RibbonImageList& GetImageList(bool large) { return large ? largeImages_ : smallImages_; }
    const RibbonImageList& GetImageList(bool large) const { return large ? largeImages_ : smallImages_; }

    RibbonPanel* AddPanel(const std::wstring& name, std::optional<RibbonImage> icon = std::nullopt, int index = -1);
    std::unique_ptr<RibbonPanel> DetachPanel(int index);
    bool RemovePanel(int index);
    int GetPanelCount() const { return static_cast<int>(panels_.size()); }
    RibbonPanel* GetPanel(int index) const;
    int GetPanelIndex(const RibbonPanel* panel) const;

    // Elements that belong to the category without a place in a panel (the toolbar copies them).
    RibbonElement* AddHidden(std::unique_ptr<RibbonElement> element);
    const std::vector<std::unique_ptr<RibbonElement>>& GetHiddenElements() const { return hidden_; }

    RibbonElement* FindByID(std::uint32_t id, bool withHidden = true) const;
    void CollectByID(std::uint32_t id, std::vector<RibbonElement*>& found) const;

    // Lays the panels out in the area, stepping panels down from the right until they fit.
    void Layout(RibbonCanvas& canvas, const RibbonRect& area);
    const RibbonRect& GetTabRect() const { return tabRect_; }
    void SetTabRect(const RibbonRect& rect) { tabRect_ = rect; }
    const RibbonRect& GetRect() const { return rect_; }
    bool IsTabHighlighted() const { return tabHighlighted_; }
    void SetTabHighlighted(bool on) { tabHighlighted_ = on; }
    void Draw(RibbonCanvas& canvas);
    RibbonElement* HitTest(RibbonPoint point);
    bool UpdateState(RibbonCommandTarget& target);
    std::vector<RibbonElement*> GetKeyTipElements();

private:
    int WidthAt(RibbonCanvas& canvas, const std::vector<int>& levels);
    bool StepDown(std::vector<int>& levels) const;

    std::wstring name_;
    std::wstring keys_;
    RibbonCategoryColour colour_ = RibbonCategoryColour::None;
    int contextId_ = 0;
    bool visible_ = true;
    bool tabHighlighted_ = false;
    RibbonImageList smallImages_;
    RibbonImageList largeImages_;
    std::vector<std::unique_ptr<RibbonPanel>> panels_;
    std::vector<std::unique_ptr<RibbonElement>> hidden_;
    RibbonBar* bar_ = nullptr;
    RibbonRect tabRect_;
    RibbonRect rect_;
};

}  // namespace vx::ribbon
