#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "RibbonElement.h"

namespace vx::ribbon {

// The row of copied command buttons above (or below) the ribbon. Holds command ids; the
// buttons are copies of the bar's elements with those ids.
class RibbonQuickAccessToolbar {
public:
    explicit RibbonQuickAccessToolbar(RibbonBar& bar) : m_bar(bar) {}

    // The set a reset returns to; also becomes the current set.
    void SetDefaultCommands(const std::vector<std::uint32_t>& ids);
    const std::vector<std::uint32_t>& GetDefaultCommands() const { return m_defaults; }
    const std::vector<std::uint32_t>& GetCommands() const { return m_commands; }
    // With reset the list replaces the current set; without, its new ids are appended.
    void SetCommands(const std::vector<std::uint32_t>& ids, bool reset);
    bool Contains(std::uint32_t id) const;
    // User customisation; each change is reported to the changed handler.
    bool AddCommand(std::uint32_t id);
    bool RemoveCommand(std::uint32_t id);
    void Reset();
    bool IsOnTop() const { return m_onTop; }
    void SetOnTop(bool onTop);
    void SetChangedHandler(std::function<void()> handler) { m_changed = std::move(handler); }

    // Makes the copies again from the bar's current elements; ids without an element show nothing.
    void Rebuild();
    void ClearButtons() { m_buttons.clear(); }
    const std::vector<std::unique_ptr<RibbonElement>>& GetButtons() const { return m_buttons; }
    // Lays the buttons out from the left edge; answers the width including the customise arrow.
    int Layout(RibbonCanvas& canvas, int left, int top, int height);
    const RibbonRect& GetCustomizeRect() const { return m_customizeRect; }
    const RibbonRect& GetRect() const { return m_rect; }
    RibbonElement* HitTest(RibbonPoint point) const;
    void Draw(RibbonCanvas& canvas);
    bool UpdateState(RibbonCommandTarget& target);

private:
    void Changed();

    RibbonBar& m_bar;
    std::vector<std::uint32_t> m_defaults;
    std::vector<std::uint32_t> m_commands;
    std::vector<std::unique_ptr<RibbonElement>> m_buttons;
    bool m_onTop = true;
    RibbonRect m_rect;
    RibbonRect m_customizeRect;
    std::function<void()> m_changed;
};

}  // namespace vx::ribbon
