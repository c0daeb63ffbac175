#pragma once

#include <cstdint>
#include <set>
#include <vector>

#include "ribbon/model/RibbonCommandTarget.h"

namespace vx::ribbon::test {

// Keeps the commands it receives; disables and checks the ids it is told to.
class RecordingTarget : public RibbonCommandTarget {
public:
    void OnRibbonCommand(std::uint32_t id) override { commands.push_back(id); }
    void OnRibbonUpdate(RibbonCommandState& state) override
    {
        state.enabled = !disabled.count(state.id);
        state.checked = checked.count(state.id) > 0;
    }
    bool OnRibbonOpenLink(const std::wstring& link) override
    {
        links.push_back(link);
        return true;
    }

    std::vector<std::uint32_t> commands;
    std::vector<std::wstring> links;
    std::set<std::uint32_t> disabled;
    std::set<std::uint32_t> checked;
};

}  // namespace vx::ribbon::test
