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
    explicit RibbonQuickAccessToolbar(RibbonBar& bar) : bar_(bar) {}

    // The set a reset returns to; also becomes the current set.
    void SetDefaultCommands(const std::vector<std::uint32_t>& ids);
    const std::vector<std::uint32_t>& GetDefaultCommands() const { return defaults_; }
    const std::vector<std::uint32_t>& GetCommands() const { return commands_; }
    // With reset the list replaces the current set; without, its new ids are appended.
    void SetCommands(const std::vector<std::uint32_t>& ids, bool reset);
    bool Contains(std::uint32_t id) const;
    // User customisation; each change is reported to the changed handler.
    bool AddCommand(std::uint32_t id);
    bool RemoveCommand(std::uint32_t id);
    void Reset();
    bool IsOnTop() const { return onTop_; }
    void SetOnTop(bool onTop);
    void SetChangedHandler(std::function<void()> handler) { changed_ = std::move(handler); }

    // Makes the copies again from the bar's current elements; ids without an element show nothing.
    void Rebuild();
    void ClearButtons() { buttons_.clear(); }
    const std::vector<std::unique_ptr<RibbonElement>>& GetButtons() const { return buttons_; }
    // Lays the buttons out from the left edge; answers the width including the customise arrow.
    int Layout(RibbonCanvas& canvas, int left, int top, int height);
    const RibbonRect& GetCustomizeRect() const { return customizeRect_; }
    const RibbonRect& GetRect() const { return rect_; }
    RibbonElement* HitTest(RibbonPoint point) const;
    void Draw(RibbonCanvas& canvas);
    bool UpdateState(RibbonCommandTarget& target);

private:
    void Changed();

    RibbonBar& bar_;
    std::vector<std::uint32_t> defaults_;
    std::vector<std::uint32_t> commands_;
    std::vector<std::unique_ptr<RibbonElement>> buttons_;
    bool onTop_ = true;
    RibbonRect rect_;
    RibbonRect customizeRect_;
    std::function<void()> changed_;
};

}  // namespace vx::ribbon
