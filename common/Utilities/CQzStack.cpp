/*
 * Pop reads the last element before removing it; Clear pops until that read fails.
 */
#include "CQzStack.h"

void CQzStack::Clear()
{
    void* element = nullptr;
    while (Pop(&element)) {
    }
}

void CQzStack::Push(void* element) { Add(element); }

bool CQzStack::Pop(void** out)
{
    if (!GetAt(kQzLastIndex, out)) return false;
    RemoveAt(kQzLastIndex);
    return true;
}
