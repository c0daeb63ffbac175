// One target's routing table: command and update handlers by id or id range.
#pragma once

#include <functional>
#include <vector>

#include "model/CommandEvent.h"
#include "model/CommandState.h"

namespace vx::fw {

using CommandHandler = std::function<void(const CommandEvent&)>;
using UpdateHandler = std::function<void(CommandState&)>;

class CommandRouter {
public:
    void On(int id, CommandHandler handler) { OnRange(id, id, std::move(handler)); }
    void OnRange(int first, int last, CommandHandler handler);
    void OnUpdate(int id, UpdateHandler handler) { OnUpdateRange(id, id, std::move(handler)); }
    void OnUpdateRange(int first, int last, UpdateHandler handler);
    void Remove(int id);

    // The first matching entry wins, in the order the entries were added.
    bool Execute(const CommandEvent& event) const;
    bool Update(CommandState& state) const;
    bool HandlesCommand(int id) const;

private:
    struct CommandEntry {
        int first, last;
        CommandHandler handler;
    };
    struct UpdateEntry {
        int first, last;
        UpdateHandler handler;
    };

    template <class Entry>
    static const Entry* Find(const std::vector<Entry>& entries, int id);

    std::vector<CommandEntry> m_commands;
    std::vector<UpdateEntry> m_updates;
};

}  // namespace vx::fw
