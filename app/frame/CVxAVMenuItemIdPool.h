// The unique ids of menu items, 22001 to 23000: a freed id is reused first (the last freed
// before the others), then the ids never used; an id in use is never handed out again.
#pragma once

#include <optional>
#include <vector>

class CVxAVMenuItemIdPool {
public:
    static constexpr unsigned kFirst = 22001;
    static constexpr unsigned kLast = 23000;

    // None when all are in use.
    static std::optional<unsigned> Take();
    static void Give(unsigned id);
    static bool Contains(unsigned id) { return id >= kFirst && id <= kLast; }

private:
    static std::vector<unsigned> s_free;
    static unsigned s_next;
};
