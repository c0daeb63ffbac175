/*
 * Keeps untyped pointers in a vector, optionally ordered by a comparator that the array owns.
 * Sorting needs a comparator and SetKeepSorted before Sort; from then on InsertAt chooses the
 * position itself and lookups use binary search. Without that state, lookups scan from the front.
 */
#include "CQzArray.h"

#include <algorithm>

// Only the elements are taken over; the new array starts unsorted and without a comparator.
CQzArray::CQzArray(const CQzArray& other) : m_elements(other.m_elements) {}

CQzArray::~CQzArray() { delete m_comparator; }

void CQzArray::Reserve(int count)
{
    if (count > 0) m_elements.reserve(static_cast<size_t>(count));
}

CQzArray& CQzArray::Ignore(int) { return *this; }

void CQzArray::Copy(const CQzArray& other)
{
    if (&other == this) return;
    // Appends to the present elements instead of replacing them.
    m_elements.insert(m_elements.end(), other.m_elements.begin(), other.m_elements.end());
    m_sorted = other.m_sorted;
    m_keepSorted = other.m_keepSorted;
    // Cloned because each array deletes its own comparator.
    if (other.m_comparator) SetComparator(other.m_comparator->Clone());
}

void CQzArray::SetComparator(CQzArrayComparator* comparator)
{
    if (comparator == m_comparator) return;
    delete m_comparator;
    m_comparator = comparator;
}

CQzArrayComparator* CQzArray::GetComparator() const { return m_comparator; }

int CQzArray::GetSize() const { return static_cast<int>(m_elements.size()); }

// In sorted state this finds an element that compares equal, which need not be the same pointer.
int CQzArray::Find(void* element) const
{
    if (m_sorted && m_comparator) return BinarySearch(element);
    const auto found = std::find(m_elements.begin(), m_elements.end(), element);
    return found == m_elements.end() ? -1 : static_cast<int>(found - m_elements.begin());
}

int CQzArray::ResolveIndex(int index) const
{
    if (index == kQzLastIndex) index = GetSize() - 1;
    return index >= 0 && index < GetSize() ? index : -1;
}

bool CQzArray::GetAt(int index, void** out) const
{
    const int resolved = ResolveIndex(index);
    if (resolved < 0) return false;
    *out = m_elements[static_cast<size_t>(resolved)];
    return true;
}

void* CQzArray::ElementAt(int index) const
{
    const int resolved = ResolveIndex(index);
    // A null result can also be a stored null pointer; GetAt tells the two apart.
    return resolved < 0 ? nullptr : m_elements[static_cast<size_t>(resolved)];
}

bool CQzArray::LookupKey(const void* key, void** out) const
{
    const int index = FindKey(key);
    return index >= 0 && GetAt(index, out);
}

int CQzArray::FindKey(const void* key) const
{
    if (!m_comparator) return -1;
    if (m_sorted) return BinarySearchKey(key);
    for (int i = 0; i < GetSize(); ++i)
        if (m_comparator->MatchKey(m_elements[static_cast<size_t>(i)], kElementSize, key)) return i;
    return -1;
}

int CQzArray::Add(void* element)
{
    m_elements.push_back(element);
    return GetSize() - 1;
}

int CQzArray::InsertAt(int index, void* element)
{
    if (m_keepSorted && m_sorted)
        index = FindInsertIndex(element);
    else
        m_sorted = false;
    // Positions past the end append, and negative ones insert at the front.
    if (index == kQzLastIndex || index > GetSize()) index = GetSize();
    if (index < 0) index = 0;
    m_elements.push_back(element);
    // Turns the appended element into place: X inserted at 1 into A, B, C goes from A, B, C, X to
    // A, X, B, C.
    std::rotate(m_elements.begin() + index, m_elements.end() - 1, m_elements.end());
    return index;
}

void CQzArray::RemoveAt(int index)
{
    const int resolved = ResolveIndex(index);
    if (resolved >= 0) m_elements.erase(m_elements.begin() + resolved);
}

void CQzArray::Remove(void* element)
{
    const int index = Find(element);
    if (index >= 0) RemoveAt(index);
}

void CQzArray::RemoveAll() { m_elements.clear(); }

void CQzArray::SetKeepSorted() { m_keepSorted = true; }

void CQzArray::Sort(bool force)
{
    if (!m_keepSorted || !m_comparator) return;
    if (force) m_sorted = false;
    if (m_sorted) return;
    // Set before the elements are inserted again, so that InsertAt ignores the 0 passed below and
    // finds each sorted position.
    m_sorted = true;
    std::vector<void*> elements;
    elements.swap(m_elements);
    for (void* element : elements) InsertAt(0, element);
}

// A negative comparison means the probed element comes before the wanted one. The last probe is
// reported for FindInsertIndex; on an empty array both outputs stay untouched.
template <class Compare>
int CQzArray::Search(Compare compare, int* lastMid, int* lastResult) const
{
    int low = 0;
    int high = GetSize() - 1;
    while (high >= low) {
        const int mid = (low + high) / 2;
        const int result = compare(m_elements[static_cast<size_t>(mid)]);
        *lastMid = mid;
        *lastResult = result;
        if (result == 0) return mid;
        if (result < 0)
            low = mid + 1;
        else
            high = mid - 1;
    }
    return -1;
}

int CQzArray::BinarySearch(void* element) const
{
    if (!m_comparator) return -1;
    int mid = 0, result = 0;
    return Search([&](void* e) { return m_comparator->Compare(e, element, kElementSize, kElementSize); }, &mid,
                  &result);
}

int CQzArray::BinarySearchKey(const void* key) const
{
    if (!m_comparator) return -1;
    int mid = 0, result = 0;
    return Search([&](void* e) { return m_comparator->CompareKey(e, kElementSize, key); }, &mid, &result);
}

int CQzArray::FindInsertIndex(void* element) const
{
    if (!m_sorted || !element || !m_comparator) return kQzLastIndex;
    if (m_elements.empty()) return 0;
    int mid = 0, result = 0;
    const int found =
        Search([&](void* e) { return m_comparator->Compare(e, element, kElementSize, kElementSize); }, &mid, &result);
    if (found >= 0) return found;
    // Inserting 25 into 10, 20, 30 probes 20, then 30; the last result is positive at index 2, so
    // 25 goes to 2.
    return result < 0 ? mid + 1 : mid;
}
