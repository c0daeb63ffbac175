/*
 * Hands out menu item ids, the last one given back first, and new numbers in rising order when
 * none is free.
 */
#include "CVxAVMenuItemIdPool.h"

#include <algorithm>

std::vector<unsigned> CVxAVMenuItemIdPool::s_free;
unsigned CVxAVMenuItemIdPool::s_next = CVxAVMenuItemIdPool::kFirst;

std::optional<unsigned> CVxAVMenuItemIdPool::Take()
{
    if (!s_free.empty()) {
        const unsigned id = s_free.back();
        s_free.pop_back();
        return id;
    }
    if (s_next > kLast) return std::nullopt;
    return s_next++;
}

void CVxAVMenuItemIdPool::Give(unsigned id)
{
    // An id already free is ignored, so Take cannot hand it out twice.
    if (Contains(id) && id < s_next && std::find(s_free.begin(), s_free.end(), id) == s_free.end())
        s_free.push_back(id);
}
