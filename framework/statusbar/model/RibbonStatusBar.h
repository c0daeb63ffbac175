#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ribbon/model/RibbonBar.h"
#include "ribbon/model/RibbonButtonsGroup.h"
#include "ribbon/model/RibbonElement.h"

namespace vx::ribbon {

// The status bar along the bottom of the frame: ribbon elements and groups with display names on
// the left, extended elements on the right, dynamic elements added and removed by id while the
// program runs. The default layout drops whatever does not fit; a program overrides RecalcLayout.
class RibbonStatusBar {
public:
    RibbonStatusBar();
    virtual ~RibbonStatusBar();
    RibbonStatusBar(const RibbonStatusBar&) = delete;
    RibbonStatusBar& operator=(const RibbonStatusBar&) = delete;

    // The elements report commands, redraws and removals through this bar.
    RibbonBar& Host() { return m_host; }
    void SetCommandTarget(RibbonCommandTarget* target) { m_host.SetCommandTarget(target); }

    RibbonElement* AddElement(std::unique_ptr<RibbonElement> element, const std::wstring& displayName,
                              bool visible = true);
    RibbonElement* AddExtendedElement(std::unique_ptr<RibbonElement> element, const std::wstring& displayName,
                                      bool visible = true);
    RibbonElement* AddDynamicElement(std::unique_ptr<RibbonElement> element);
    // Removes the first element with the id, wherever it sits; false when there is none.
    bool RemoveElement(std::uint32_t id);

    size_t GetCount() const { return m_entries.size(); }
    RibbonElement* GetElement(size_t index) const { return m_entries[index].element.get(); }
    bool IsDynamic(size_t index) const { return m_entries[index].dynamic; }
    const std::wstring& GetDisplayName(size_t index) const { return m_entries[index].displayName; }
    // Searches children too (buttons inside groups).
    RibbonElement* FindByID(std::uint32_t id) const;

    // Width left over by the last layout between the left and the right elements.
    int GetSpace() const { return m_space; }
    void SetSizeGrip(bool on) { m_sizeGrip = on; }
    const RibbonRect& GetSizeGripRect() const { return m_gripRect; }
    void RequestLayout() { m_host.ForceRecalcLayout(); }

    virtual void RecalcLayout(RibbonCanvas& canvas, const RibbonRect& client);
    virtual bool IsShowGroupBorder(const RibbonButtonsGroup& group) const { return true; }
    void Draw(RibbonCanvas& canvas, const RibbonRect& client);
    RibbonElement* HitTest(RibbonPoint point) const;
    bool UpdateCommandStates();

protected:
    // Gives the element its size at x, centred vertically in the client; answers its width.
    static int Place(RibbonCanvas& canvas, RibbonElement& element, int x, const RibbonRect& client);
    static void Drop(RibbonElement& element) { element.SetRect({}); }
    static bool IsPlaced(const RibbonElement& element) { return !element.GetRect().IsEmpty(); }
    RibbonRect ClientWithoutGrip(const RibbonRect& client);
    void SetSpace(int space) { m_space = space; }

private:
    struct Entry {
        std::unique_ptr<RibbonElement> element;
        std::wstring displayName;
        bool extended = false;
        bool dynamic = false;
    };

    RibbonElement* Adopt(Entry entry, bool visible);

    RibbonBar m_host;
    std::vector<Entry> m_entries;
    RibbonRect m_gripRect;
    int m_space = 0;
    bool m_sizeGrip = true;
};

}  // namespace vx::ribbon
