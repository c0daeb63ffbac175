/*
 * Wraps an array object of the core for building, reading and copying. Creation and element reads
 * report a core failure as a step failure through QZ_GUARDED_STEP, while Put and Add go through
 * Store, which picks the step from the error code. Copies are made by CopyInto, with one map
 * handed down through the nested values.
 */
#include "CQzCosArray.h"

#include "Utilities/QzGuard.h"
#include "tables/COSTable.h"

namespace {
constexpr const char* kSource = "Cos\\CQzCosArray";
}

CQzCosArray::CQzCosArray(CosDoc doc, bool indirect, int size) : CQzCosObj(doc)
{
    CosObj array;
    QZ_GUARDED_STEP(kSource, "CQzCosArray::CreateNewArray", kQzStepCreateFailed,
                    [&] { array = QZ_CALL(gCOSHFT, COS_NewArray)(doc, indirect, size); });
    SetCosObj(array);
}

int CQzCosArray::GetLength() const { return QZ_CALL(gCOSHFT, COS_ArrayLength)(GetCosObj()); }

CosObj CQzCosArray::GetCosObjByIndex(int index)
{
    CosObj value;
    QZ_GUARDED_STEP(kSource, "CQzCosArray::GetCosObjByIndex", kQzStepMissingEntry,
                    [&] { value = QZ_CALL(gCOSHFT, COS_ArrayGet)(GetCosObj(), index); });
    return value;
}

int CQzCosArray::GetIntByIndex(int index) { return CQzCosObj(GetDoc(), GetCosObjByIndex(index)).GetInteger(); }

// Runs a change to the array and logs what it throws under the caller's name and line.
template <class Body>
void CQzCosArray::Store(QzCaller caller, Body&& body)
{
    try {
        body();
    } catch (...) {
        const ASErrorCode code = vx::LogHandledException(kSource, caller.function, caller.line);
        // Only the low 16 bits of the code choose the failure; when they are zero, as in 0x30000,
        // the exception ends here and the caller goes on.
        if (const auto failure = static_cast<QzStepFailure>(code & 0xFFFF)) QzThrowStep(failure);
    }
}

void CQzCosArray::Put(int index, CosObj value)
{
    Store("CQzCosArray::Put", [&] { QZ_CALL(gCOSHFT, COS_ArrayPut)(GetCosObj(), index, value); });
}

void CQzCosArray::Add(int index, CosObj value)
{
    Store("CQzCosArray::Add", [&] { QZ_CALL(gCOSHFT, COS_ArrayInsert)(GetCosObj(), index, value); });
}

void CQzCosArray::AddInteger(int index, int value) { Add(index, CQzCosObj(GetDoc(), value).GetCosObj()); }

void CQzCosArray::AddName(int index, Atom name) { Add(index, CQzCosObj(GetDoc(), name).GetCosObj()); }

CosObj CQzCosArray::GetCopyCosObj(bool indirect, bool shareIndirect)
{
    // A new map for each call, so two separate copies share no entries through it.
    QzCosCopyMap copies;
    return CopyInto(indirect, shareIndirect, copies);
}

CosObj CQzCosArray::CopyInto(bool indirect, bool shareIndirect, QzCosCopyMap& copies)
{
    const int length = GetLength();
    // Made at full length in the same document, so that Put finds a slot for each index.
    CQzCosArray target(GetDoc(), indirect, length);
    // Entered before the elements are copied, so that the map already holds this array's copy if
    // one of them leads back to it. A direct array is not entered.
    if (IsIndirect()) copies[GetCosObj().id] = target.GetCosObj();
    for (int i = 0; i < length; ++i) target.Put(i, CopyValue(GetCosObjByIndex(i), shareIndirect, copies));
    return target.GetCosObj();
}
