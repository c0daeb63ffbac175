// What the toolkit (GTK) warns about while an object of this class lives: its failed internal
// checks and warnings, such as a widget laid out in less room than it needs. They go to the
// log only, so a test that lays windows out collects them and expects none.
#pragma once

#include <string>
#include <vector>

namespace vxtest {

class ToolkitWarnings {
public:
    ToolkitWarnings();
    ~ToolkitWarnings();
    ToolkitWarnings(const ToolkitWarnings&) = delete;
    ToolkitWarnings& operator=(const ToolkitWarnings&) = delete;

    const std::vector<std::string>& Messages() const { return m_messages; }

private:
    std::vector<std::string> m_messages;
    unsigned m_handler;
};

}  // namespace vxtest
