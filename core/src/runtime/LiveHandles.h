#pragma once

#include <mutex>
#include <unordered_set>
#include <vector>

#include "errors/CoreErrors.h"

namespace vx::core {

// The objects of one kind that are alive, so that a handle given back to an entry is checked
// by address before it is read: a closed or foreign handle raises a bad-parameter error.
template <class T>
class LiveHandles {
public:
    void Add(T* object)
    {
        std::lock_guard lock(m_mutex);
        m_live.insert(object);
    }
    void Remove(T* object)
    {
        std::lock_guard lock(m_mutex);
        m_live.erase(object);
    }
    T& Check(void* handle)
    {
        std::lock_guard lock(m_mutex);
        return Find(handle);
    }
    // Checks and forgets in one step, so that only one caller may free the object.
    T& Take(void* handle)
    {
        std::lock_guard lock(m_mutex);
        T& object = Find(handle);
        m_live.erase(&object);
        return object;
    }
    std::vector<T*> TakeAll()
    {
        std::lock_guard lock(m_mutex);
        std::vector<T*> all(m_live.begin(), m_live.end());
        m_live.clear();
        return all;
    }

private:
    T& Find(void* handle)
    {
        if (!handle || !m_live.count(static_cast<T*>(handle))) CoreErrors::Raise(kVxErrBadParameter);
        return *static_cast<T*>(handle);
    }

    std::mutex m_mutex;
    std::unordered_set<T*> m_live;
};

}  // namespace vx::core
