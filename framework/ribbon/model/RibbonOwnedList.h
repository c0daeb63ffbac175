#pragma once

#include <memory>
#include <vector>

namespace vx::ribbon {

// Helpers for the lists of owned children (categories, panels, elements, sub-items), which all
// take an insertion index where anything out of range appends.
template <class T>
T* InsertOwned(std::vector<std::unique_ptr<T>>& list, std::unique_ptr<T> item, int index)
{
    T* raw = item.get();
    const bool append = index < 0 || static_cast<size_t>(index) > list.size();
    list.insert(append ? list.end() : list.begin() + index, std::move(item));
    return raw;
}

template <class T>
int IndexOfOwned(const std::vector<std::unique_ptr<T>>& list, const T* item)
{
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == item) return static_cast<int>(i);
    return -1;
}

template <class T>
T* OwnedAt(const std::vector<std::unique_ptr<T>>& list, int index)
{
    return index >= 0 && static_cast<size_t>(index) < list.size() ? list[static_cast<size_t>(index)].get() : nullptr;
}

template <class T>
std::unique_ptr<T> DetachOwned(std::vector<std::unique_ptr<T>>& list, int index)
{
    if (!OwnedAt(list, index)) return nullptr;
    std::unique_ptr<T> item = std::move(list[static_cast<size_t>(index)]);
    list.erase(list.begin() + index);
    return item;
}

}  // namespace vx::ribbon
