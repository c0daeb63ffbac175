/*
 * Stores command and update handlers as inclusive id ranges in two separate lists, a single id
 * being a range of one. Execute, Update and HandlesCommand share one linear Find and report a miss
 * as false, which lets CommandRoute go on to its next target.
 */
#include "model/CommandRouter.h"

#include <algorithm>

namespace vx::fw {

void CommandRouter::OnRange(int first, int last, CommandHandler handler)
{
    m_commands.push_back({first, last, std::move(handler)});
}

void CommandRouter::OnUpdateRange(int first, int last, UpdateHandler handler)
{
    m_updates.push_back({first, last, std::move(handler)});
}

void CommandRouter::Remove(int id)
{
    // Only entries added for exactly this id go: a handler for 10 to 20 stays and still answers 15
    // after Remove(15).
    std::erase_if(m_commands, [id](const CommandEntry& e) { return e.first == id && e.last == id; });
    std::erase_if(m_updates, [id](const UpdateEntry& e) { return e.first == id && e.last == id; });
}

template <class Entry>
const Entry* CommandRouter::Find(const std::vector<Entry>& entries, int id)
{
    auto it = std::find_if(entries.begin(), entries.end(),
                           [id](const Entry& e) { return id >= e.first && id <= e.last; });
    return it == entries.end() ? nullptr : &*it;
}

bool CommandRouter::Execute(const CommandEvent& event) const
{
    const CommandEntry* entry = Find(m_commands, event.id);
    if (!entry) return false;
    // True tells that a handler ran, not that it succeeded, as handlers return nothing.
    entry->handler(event);
    return true;
}

bool CommandRouter::Update(CommandState& state) const
{
    const UpdateEntry* entry = Find(m_updates, state.Id());
    if (!entry) return false;
    entry->handler(state);
    return true;
}

bool CommandRouter::HandlesCommand(int id) const
{
    return Find(m_commands, id) != nullptr;
}

}  // namespace vx::fw
