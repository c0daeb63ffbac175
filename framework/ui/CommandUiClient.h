// Something that shows commands (buttons, ribbon elements) and refreshes their state on idle.
#pragma once

#include <functional>

#include "model/CommandState.h"

namespace vx::fw {

class CommandUiClient {
public:
    using StateQuery = std::function<CommandState(int id)>;

    virtual ~CommandUiClient() = default;
    virtual void UpdateCommandUi(const StateQuery& query) = 0;
};

}  // namespace vx::fw
