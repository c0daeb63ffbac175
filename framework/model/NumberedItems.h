// The numbers of a toolkit menu's items, from 1 in the order they were added, and the value each
// stands for: the toolkit refuses command ids from 0x7fff up.
#pragma once

#include <utility>
#include <vector>

namespace vx::fw {

template <class T>
class NumberedItems {
public:
    // The number of the item added.
    int Add(T value)
    {
        m_values.push_back(std::move(value));
        return static_cast<int>(m_values.size());
    }
    // The value of an item; T() for any other number.
    T Of(int number) const
    {
        return number >= 1 && number <= static_cast<int>(m_values.size()) ? m_values[number - 1] : T();
    }
    void Clear() { m_values.clear(); }

private:
    std::vector<T> m_values;
};

}  // namespace vx::fw
