// A Cos array: indexed access and its deep copy.
#pragma once

#include "Cos/CQzCosObj.h"
#include "Utilities/QzCaller.h"

class CQzCosArray : public CQzCosObj {
public:
    // A new array; throws kQzStepCreateFailed when the core cannot make it.
    CQzCosArray(CosDoc doc, bool indirect, int size);
    CQzCosArray(CosDoc doc, CosObj array) : CQzCosObj(doc, array) {}

    int GetLength() const;
    // Throws kQzStepMissingEntry when the element cannot be read.
    CosObj GetCosObjByIndex(int index);
    int GetIntByIndex(int index);
    // Put replaces (an index equal to the length appends), Add inserts; a failure throws the low
    // 16 bits of the core's error code.
    void Put(int index, CosObj value);
    void Add(int index, CosObj value);
    void AddInteger(int index, int value);
    void AddName(int index, Atom name);

    CosObj GetCopyCosObj(bool indirect, bool shareIndirect);
    CosObj CopyInto(bool indirect, bool shareIndirect, QzCosCopyMap& copies);

private:
    template <class Body>
    void Store(QzCaller caller, Body&& body);
};
