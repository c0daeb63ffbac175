// A command as it reaches the routing table: the id and where it came from.
#pragma once

namespace vx::fw {

// Numbered as the usage log expects its source values.
enum class CommandOrigin { Mouse = 1, Accelerator = 2, Control = 3, Program = 4 };

struct CommandEvent {
    int id = 0;
    CommandOrigin origin = CommandOrigin::Program;
    int notifyCode = 0;        // a control's notification code; 0 for menus and accelerators
    void* control = nullptr;   // the control that sent it, when one did
};

}  // namespace vx::fw
