// The chain a command travels (view, document, frame, application): the first target that
// handles it wins. A command nobody handles shows disabled; one without an update handler
// but with a command handler shows enabled.
#pragma once

#include <vector>

#include "model/CommandRouter.h"

namespace vx::fw {

class CommandRoute {
public:
    explicit CommandRoute(std::vector<const CommandRouter*> targets);

    bool Execute(const CommandEvent& event) const;
    CommandState Query(int id) const;

private:
    std::vector<const CommandRouter*> m_targets;
};

}  // namespace vx::fw
