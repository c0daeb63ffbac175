// Base of the scoped string converters: the result is made in the constructor, handed out by Get
// (null when the conversion failed) and freed by the destructor.
#pragma once

#include <cstdlib>

template <class T>
class CQzConverter {
public:
    CQzConverter() = default;
    CQzConverter(const CQzConverter&) = delete;
    CQzConverter& operator=(const CQzConverter&) = delete;
    ~CQzConverter() { Free(); }

    T* Get() const { return m_result; }

protected:
    void Free()
    {
        std::free(m_result);
        m_result = nullptr;
    }
    // A zero-filled block of count elements, or null.
    static T* Allocate(size_t count) { return static_cast<T*>(std::calloc(count, sizeof(T))); }

    T* m_result = nullptr;
};
