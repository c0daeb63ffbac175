/*
 * Offers a command or a state query to the targets in order and stops at the first that takes it.
 * The route holds plain pointers, so the routers must outlive it.
 */
#include "model/CommandRoute.h"

#include <algorithm>

namespace vx::fw {

CommandRoute::CommandRoute(std::vector<const CommandRouter*> targets) : m_targets(std::move(targets))
{
    std::erase(m_targets, nullptr);
}

bool CommandRoute::Execute(const CommandEvent& event) const
{
    return std::any_of(m_targets.begin(), m_targets.end(),
                       [&event](const CommandRouter* target) { return target->Execute(event); });
}

CommandState CommandRoute::Query(int id) const
{
    CommandState state(id);
    for (const CommandRouter* target : m_targets) {
        if (target->Update(state)) {
            // A handler that set only the check mark or text leaves the command enabled; without
            // this, IsEnabled would answer false.
            if (!state.IsEnableSet()) state.Enable(true);
            return state;
        }
    }
    state.Enable(std::any_of(m_targets.begin(), m_targets.end(),
                             [id](const CommandRouter* target) { return target->HandlesCommand(id); }));
    return state;
}

}  // namespace vx::fw
