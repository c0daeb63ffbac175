// Ordering object of a sorted CQzArray; it receives the element pointers themselves.
#pragma once

#include <cstddef>

class CQzArrayComparator {
public:
    virtual ~CQzArrayComparator() = default;
    virtual int Compare(const void* a, const void* b, size_t sizeA, size_t sizeB) const = 0;
    virtual void Reserved() {}
    virtual int CompareKey(const void* element, size_t size, const void* key) const = 0;
    virtual bool MatchKey(const void* element, size_t size, const void* key) const = 0;
    virtual CQzArrayComparator* Clone() const = 0;
};
