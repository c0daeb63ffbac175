// The floating mini toolbar plug-ins show near a point: the commands of ribbon elements in the
// order added (0 a separator). It stays opaque while the cursor is inside or an element is
// active, fades in steps as the cursor moves away and closes beyond a limit: 220 pixels in steps
// of 44 once the cursor has been inside, else 44 in steps of 11.
#pragma once

#include <cstdint>
#include <vector>

#include "ribbon/model/RibbonFloaty.h"

class CVxAVRibbonFloaty : public vx::ribbon::RibbonFloaty {
public:
    void AddCommand(std::uint32_t id) { m_commands.push_back(id); }
    const std::vector<std::uint32_t>& GetCommands() const { return m_commands; }
    void SetCursorWasInside(bool on) { m_cursorWasInside = on ? 1 : 0; }

    bool OnUpdateTransparency(const vx::ribbon::RibbonRect& window, vx::ribbon::RibbonPoint cursor) override;

private:
    std::vector<std::uint32_t> m_commands;
    int m_cursorWasInside = 1;
    int m_keepOpaque = 0;
};
