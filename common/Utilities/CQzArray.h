// An array of untyped pointers that never owns what they point to.
// The index kQzLastIndex stands for the last element (read, remove) or for appending (insert).
#pragma once

#include <vector>

#include "CQzArrayComparator.h"

constexpr int kQzLastIndex = 0x7FFFFFFE;

class CQzArray {
public:
    CQzArray() = default;
    CQzArray(const CQzArray& other);
    CQzArray& operator=(const CQzArray&) = delete;
    virtual ~CQzArray();

    virtual void Reserve(int count);
    virtual CQzArray& Ignore(int unused);
    virtual void Copy(const CQzArray& other);
    virtual void SetComparator(CQzArrayComparator* comparator);
    virtual CQzArrayComparator* GetComparator() const;
    virtual int GetSize() const;
    virtual int Find(void* element) const;
    virtual bool GetAt(int index, void** out) const;
    virtual bool LookupKey(const void* key, void** out) const;
    virtual int FindKey(const void* key) const;
    virtual int Add(void* element);
    virtual int InsertAt(int index, void* element);
    virtual void RemoveAt(int index);
    virtual void Remove(void* element);
    virtual void RemoveAll();
    virtual void SetKeepSorted();
    virtual void Sort(bool force);
    virtual int BinarySearch(void* element) const;
    virtual int BinarySearchKey(const void* key) const;
    virtual int FindInsertIndex(void* element) const;

    void* ElementAt(int index) const;

private:
    static constexpr size_t kElementSize = sizeof(void*);

    // Maps kQzLastIndex to the last element; -1 when the index is outside the array.
    int ResolveIndex(int index) const;
    template <class Compare>
    int Search(Compare compare, int* lastMid, int* lastResult) const;

    std::vector<void*> m_elements;
    CQzArrayComparator* m_comparator = nullptr;
    bool m_sorted = false;
    bool m_keepSorted = false;
};
