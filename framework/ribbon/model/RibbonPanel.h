#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "RibbonButton.h"
#include "RibbonCollapsedPanelButton.h"

namespace vx::ribbon {

class RibbonCategory;

// A titled group of elements in a category. As the ribbon narrows a panel steps down from
// large elements (level 0) to intermediate (1), compact (2) and finally one collapsed button (3).
class RibbonPanel {
public:
    static constexpr int kCollapsedLevel = 3;

    RibbonPanel(const std::wstring& name, std::optional<RibbonImage> icon);

    const std::wstring& GetName() const { return m_name; }
    const RibbonImage* GetIcon() const { return m_icon ? &*m_icon : nullptr; }
    const std::wstring& GetKeys() const { return m_collapsed.GetKeys(); }
    void SetKeys(const std::wstring& keys) { m_collapsed.SetKeys(keys); }
    RibbonCategory* GetCategory() const { return m_category; }
    RibbonBar* GetBar() const { return m_bar; }
    void SetParents(RibbonBar* bar, RibbonCategory* category);

    RibbonElement* Add(std::unique_ptr<RibbonElement> element);
    // An index beyond the end appends.
    RibbonElement* Insert(std::unique_ptr<RibbonElement> element, int index);
    // Puts the new element where the one with the id was; false when there is none.
    bool ReplaceByID(std::uint32_t id, std::unique_ptr<RibbonElement> element);
    std::unique_ptr<RibbonElement> Detach(int index);
    // Destroys the element in place, so the bar hears of it.
    bool DeleteAt(int index);
    void RemoveAll() { m_elements.clear(); }
    int GetCount() const { return static_cast<int>(m_elements.size()); }
    RibbonElement* GetElement(int index) const;
    int GetIndex(const RibbonElement* element) const;
    RibbonElement* FindByID(std::uint32_t id) const;
    void CollectByID(std::uint32_t id, std::vector<RibbonElement*>& found) const;

    void EnableLaunchButton(std::uint32_t id, const std::wstring& toolTip = {}, const std::wstring& description = {});
    RibbonButton* GetLaunchButton() { return m_hasLaunch ? &m_launch : nullptr; }
    void SetCenterColumnVert(bool on) { m_centreVertically = on; }
    void SetJustifyColumns(bool on) { m_justify = on; }
    // Opens the panel: a collapsed panel drops down, any other fires its launch button.
    void Invoke();

    int GetLevel() const { return m_level; }
    bool IsCollapsed() const { return m_level == kCollapsedLevel; }
    RibbonCollapsedPanelButton& GetCollapsedButton() { return m_collapsed; }
    // Places the elements for the level from the left edge; answers the panel's width.
    int Layout(RibbonCanvas& canvas, int level, int left, int top);
    const RibbonRect& GetRect() const { return m_rect; }
    RibbonRect GetCaptionRect() const;
    void Draw(RibbonCanvas& canvas);
    RibbonElement* HitTest(RibbonPoint point);
    // Lays the panel out in full at the origin of its drop-down; until the next Layout the bar
    // goes on showing the collapsed button in its place.
    int LayoutDropDown(RibbonCanvas& canvas);
    void DrawInBar(RibbonCanvas& canvas);
    RibbonElement* HitTestInBar(RibbonPoint point);
    bool UpdateState(RibbonCommandTarget& target);
    // Elements in key-tip order (group children in place of the group).
    void CollectKeyTipElements(std::vector<RibbonElement*>& out);

private:
    struct Column {
        std::vector<RibbonElement*> items;
        int width = 0;
    };

    void Adopt(RibbonElement& element);
    RibbonElementMode ModeFor(const RibbonElement& element, int level) const;
    std::vector<Column> BuildColumns(RibbonCanvas& canvas, int level);
    void PlaceColumn(RibbonCanvas& canvas, const Column& column, int left, int top);

    std::wstring m_name;
    std::optional<RibbonImage> m_icon;
    std::vector<std::unique_ptr<RibbonElement>> m_elements;
    RibbonButton m_launch;
    bool m_hasLaunch = false;
    RibbonCollapsedPanelButton m_collapsed;
    bool m_centreVertically = false;
    bool m_justify = false;
    int m_level = 0;
    RibbonRect m_rect;
    bool m_inDropDown = false;
    RibbonBar* m_bar = nullptr;
    RibbonCategory* m_category = nullptr;
};

}  // namespace vx::ribbon
