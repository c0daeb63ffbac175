#pragma once

namespace vx::panes {

// The frame edges that hold docking panes.
enum class DockSide { Left, Bottom, Right };

}  // namespace vx::panes
