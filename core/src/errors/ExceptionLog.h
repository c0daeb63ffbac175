#pragma once

#include <string>

namespace vx::core {

// The core's exception log: a per-user file under $XDG_STATE_HOME/velox (default
// ~/.local/state/velox). When it would pass its size cap it is moved aside to ".old" and
// started afresh, so at most two bounded files exist.
class ExceptionLog {
public:
    static void Write(const char* text);
    static std::string Path();

    static constexpr long kMaxBytes = 1024 * 1024;
};

}  // namespace vx::core
