#pragma once

#include <deque>
#include <shared_mutex>
#include <string>
#include <string_view>
#include <unordered_map>

#include "VxTypes.h"

namespace vx::core {

// Interned names. Worker threads of plug-ins make atoms too, hence the lock. Texts stay put
// (a deque never moves its elements), so the pointers handed out live as long as the core.
class CoreAtoms {
public:
    Atom FromString(std::string_view text);
    // Null for a value that is no atom of this core.
    const char* ToString(Atom atom) const;

private:
    mutable std::shared_mutex m_mutex;
    std::deque<std::string> m_texts;
    std::unordered_map<std::string_view, Atom> m_byText;
};

}  // namespace vx::core
