// Hands the ribbon's clicks to the main frame's command routing and asks the routing for the
// state its buttons show.
#pragma once

#include "RibbonCommandTarget.h"
#include "ui/MainFrame.h"

class RibbonCommandLink : public vx::ribbon::RibbonCommandTarget {
public:
    explicit RibbonCommandLink(vx::fw::MainFrame& frame) : m_frame(frame) {}

    void OnRibbonCommand(std::uint32_t id) override;
    void OnRibbonUpdate(vx::ribbon::RibbonCommandState& state) override;

private:
    vx::fw::MainFrame& m_frame;
};
