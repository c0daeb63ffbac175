// Lookups over a CQzArray of registrants' records keyed by a type atom.
#pragma once

#include "Utilities/CQzArray.h"
#include "VxTypes.h"

namespace vx::host {

// The first index from 0 whose record's type (typeOf(record)) equals type; -1 when none.
template <typename Record, typename TypeOf>
int IndexOfType(const CQzArray& list, Atom type, TypeOf typeOf)
{
    for (int i = 0; i < list.GetSize(); ++i)
        if (typeOf(static_cast<Record*>(list.ElementAt(i))) == type) return i;
    return -1;
}

template <typename Record, typename TypeOf>
Record* FindByType(const CQzArray& list, Atom type, TypeOf typeOf)
{
    const int index = IndexOfType<Record>(list, type, typeOf);
    return index < 0 ? nullptr : static_cast<Record*>(list.ElementAt(index));
}

// Puts the record before the first one of its type (which it then shadows), or at the end.
template <typename Record, typename TypeOf>
void InsertShadowing(CQzArray& list, Record* record, TypeOf typeOf)
{
    const int index = IndexOfType<Record>(list, typeOf(record), typeOf);
    if (index < 0)
        list.Add(record);
    else
        list.InsertAt(index, record);
}

}  // namespace vx::host
