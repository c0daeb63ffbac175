/*
 * Reads, enumerates and deep-copies single Cos objects through the core's function table.
 * CopyValue is the centre of the deep copy: it decides whether an object is shared, already copied
 * or new, and sends containers to the CopyInto of their own wrapper. Those call CopyValue again
 * for their contents, and one map passed through the whole recursion makes cycles end. Simple
 * values end the recursion in CopySimple.
 */
#include "CQzCosObj.h"

#include <cmath>
#include <limits>

#include "Cos/CQzCosArray.h"
#include "Cos/CQzCosDict.h"
#include "Pdf/CQzCosStream.h"
#include "Utilities/QzGuard.h"
#include "tables/COSTable.h"

namespace {

// Enumerate passes its wrapper as the last argument, so the virtual call here reaches the derived
// class's EnumProc.
ASBool EnumTrampoline(CosObj key, CosObj value, void* wrapper)
{
    return static_cast<CQzCosObj*>(wrapper)->EnumProc(key, value);
}

// Half is moved away from zero on either side: 2.5 becomes floor(3.0) = 3 and -2.5 becomes
// ceil(-3.0) = -3.
int RoundToInt(double value)
{
    const double rounded = value < 0 ? std::ceil(value - 0.5) : std::floor(value + 0.5);
    // The limits are checked while the value is still a double, because casting one outside the
    // range of int is undefined. 3e9 gives 2147483647.
    if (rounded >= std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (rounded <= std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(rounded);
}

}  // namespace

Atom QzAtom(const char* text) { return QZ_CALL(gCoreHFT, Core_AtomFromString)(text); }

CQzCosObj::CQzCosObj(CosDoc doc, int value)
    : m_obj(QZ_CALL(gCOSHFT, COS_NewInteger)(doc, false, value)), m_doc(doc)
{
}

CQzCosObj::CQzCosObj(CosDoc doc, Atom name) : m_obj(QZ_CALL(gCOSHFT, COS_NewName)(doc, false, name)), m_doc(doc) {}

bool CQzCosObj::IsNull() const { return QZ_CALL(gCOSHFT, COS_ObjEqual)(m_obj, QZ_CALL(gCOSHFT, COS_NewNull)()); }

int CQzCosObj::GetType() const { return QZ_CALL(gCOSHFT, COS_ObjGetType)(m_obj); }

bool CQzCosObj::IsIndirect() const { return QZ_CALL(gCOSHFT, COS_ObjIsIndirect)(m_obj) != 0; }

// Depends on the order of QzCosType: values 0 to 4 pass. A string, 5, is not simple here although
// CopySimple copies it.
bool CQzCosObj::IsSimple() const { return GetType() <= kQzCosName; }

bool CQzCosObj::Enumerate() { return QZ_CALL(gCOSHFT, COS_ObjEnum)(m_obj, &EnumTrampoline, this) != 0; }

bool CQzCosObj::EnumProc(CosObj, CosObj) { return true; }

// Both wrappers refer to the same Cos object afterwards; nothing is copied in the document.
void CQzCosObj::Assign(const CQzCosObj& other)
{
    SetCosObj(other.m_obj);
    SetDoc(other.m_doc);
}

int CQzCosObj::GetInteger() const
{
    switch (GetType()) {
    case kQzCosInteger: return QZ_CALL(gCOSHFT, COS_IntegerValue)(m_obj);
    case kQzCosReal: return RoundToInt(QZ_CALL(gCOSHFT, COS_RealValue)(m_obj));
    default: return 0;
    }
}

double CQzCosObj::GetNumber() const
{
    switch (GetType()) {
    case kQzCosInteger: return QZ_CALL(gCOSHFT, COS_IntegerValue)(m_obj);
    case kQzCosReal: return QZ_CALL(gCOSHFT, COS_RealValue)(m_obj);
    default: return 0;
    }
}

bool CQzCosObj::GetBool() const { return QZ_CALL(gCOSHFT, COS_BooleanValue)(m_obj) != 0; }

Atom CQzCosObj::GetName() const { return QZ_CALL(gCOSHFT, COS_NameValue)(m_obj); }

CosObj CQzCosObj::GetCopyCosObj(bool shareIndirect)
{
    QzCosCopyMap copies;
    return CopyValue(m_obj, shareIndirect, copies);
}

CosObj CQzCosObj::CopyValue(CosObj obj, bool shareIndirect, QzCosCopyMap& copies)
{
    CQzCosObj source(m_doc, obj);
    const bool indirect = source.IsIndirect();
    // Sharing is decided before the map is searched, so a shared object keeps its identity and its
    // contents are not visited.
    if (indirect && shareIndirect) return obj;
    // An object met again returns its first copy, even one whose entries are still being filled.
    // This is what stops a cycle.
    if (auto known = copies.find(obj.id); indirect && known != copies.end()) return known->second;
    switch (source.GetType()) {
    case kQzCosDict: return CQzCosDict(m_doc, obj).CopyInto(indirect, shareIndirect, copies);
    case kQzCosArray: return CQzCosArray(m_doc, obj).CopyInto(indirect, shareIndirect, copies);
    case kQzCosStream: return CQzCosStream(m_doc, obj).CopyInto(shareIndirect, copies);
    default: break;
    }
    CosObj copy;
    // Simple values come out direct even from an indirect source and are not registered, so two
    // references to one indirect integer give two direct integers.
    QZ_GUARDED_STEP("Cos\\CQzCosObj", "CQzCosObj::GetCopyCosObj", kQzStepCreateFailed,
                    [&] { copy = CopySimple(source); });
    return copy;
}

CosObj CQzCosObj::CopySimple(const CQzCosObj& source) const
{
    switch (source.GetType()) {
    case kQzCosInteger: return QZ_CALL(gCOSHFT, COS_NewInteger)(m_doc, false, source.GetInteger());
    case kQzCosReal: return QZ_CALL(gCOSHFT, COS_NewReal)(m_doc, false, source.GetNumber());
    case kQzCosBoolean: return QZ_CALL(gCOSHFT, COS_NewBoolean)(m_doc, false, source.GetBool());
    case kQzCosName: return QZ_CALL(gCOSHFT, COS_NewName)(m_doc, false, source.GetName());
    case kQzCosString: {
        ASInt32 length = 0;
        // The length travels with the bytes because a Cos string may contain zero bytes.
        const char* bytes = QZ_CALL(gCOSHFT, COS_StringValue)(source.GetCosObj(), &length);
        return QZ_CALL(gCOSHFT, COS_NewString)(m_doc, false, bytes, length);
    }
    default: return QZ_CALL(gCOSHFT, COS_NewNull)();
    }
}
