/*
 * Wraps the core's dictionary calls so that failures come back as step values or defaults. A deep
 * copy starts in GetCopyCosObj with an empty map. CopyInto makes the target, keeps target, mode
 * and map in members and starts the enumeration. The core then hands the entries to EnumProc,
 * which copies a value with CopyValue and adds it to the target. Nested containers run through
 * their own CopyInto with the same map.
 */
#include "CQzCosDict.h"

#include "tables/COSTable.h"

namespace {
constexpr const char* kSource = "Cos\\CQzCosDict";
}

CQzCosDict::CQzCosDict(CosDoc doc, bool indirect, int entries) : CQzCosObj(doc)
{
    CosObj dict;
    QZ_GUARDED_STEP(kSource, "CQzCosDict::NewCosDict", kQzStepCreateFailed,
                    [&] { dict = QZ_CALL(gCOSHFT, COS_NewDict)(doc, indirect, entries); });
    SetCosObj(dict);
}

CosObj CQzCosDict::GetKeyCosObj(Atom key, bool throwIfMissing)
{
    CosObj value;
    const bool read =
        QZ_GUARDED(kSource, "CQzCosDict::GetKeyCosObj",
                   [&] { value = QZ_CALL(gCOSHFT, COS_DictGet)(GetCosObj(), key); });
    // A failed read and a stored null both count as missing, so a key that holds null behaves like
    // an absent one.
    if (read && !CQzCosObj(GetDoc(), value).IsNull()) return value;
    if (throwIfMissing) QzThrowStep(kQzStepMissingEntry);
    return QZ_CALL(gCOSHFT, COS_NewNull)();
}

// Asks for the key with throwIfMissing set, so absence and a failed read meet in the same catch.
// Without rethrow, a stored 0 looks the same as a missing key.
int CQzCosDict::GetKeyInt(Atom key, bool rethrow)
{
    try {
        return QZ_CALL(gCOSHFT, COS_IntegerValue)(GetKeyCosObj(key, true));
    } catch (...) {
        if (rethrow) throw;
        return 0;
    }
}

Atom CQzCosDict::GetKeyName(Atom key, bool rethrow)
{
    try {
        return QZ_CALL(gCOSHFT, COS_NameValue)(GetKeyCosObj(key, true));
    } catch (...) {
        if (rethrow) throw;
        return kNoAtom;
    }
}

bool CQzCosDict::HasKey(Atom key) const { return QZ_CALL(gCOSHFT, COS_DictKnown)(GetCosObj(), key) != 0; }

void CQzCosDict::RemoveKey(Atom key, bool throwOnError)
{
    // Without throwOnError the caller is not told that the removal failed.
    if (!QZ_GUARDED(kSource, "CQzCosDict::RemoveKey", [&] { QZ_CALL(gCOSHFT, COS_DictRemove)(GetCosObj(), key); }) &&
        throwOnError)
        QzThrowStep(kQzStepRemoveFailed);
}

void CQzCosDict::AddKey(Atom key, int value, bool indirect)
{
    // Creating the number and putting it share one step, so a failure of either throws the same
    // value.
    QZ_GUARDED_STEP(kSource, "CQzCosDict::AddKey", kQzStepCreateFailed, [&] {
        QZ_CALL(gCOSHFT, COS_DictPut)(GetCosObj(), key, QZ_CALL(gCOSHFT, COS_NewInteger)(GetDoc(), indirect, value));
    });
}

void CQzCosDict::AddKey(Atom key, Atom name, bool indirect)
{
    QZ_GUARDED_STEP(kSource, "CQzCosDict::AddKey", kQzStepCreateFailed, [&] {
        QZ_CALL(gCOSHFT, COS_DictPut)(GetCosObj(), key, QZ_CALL(gCOSHFT, COS_NewName)(GetDoc(), indirect, name));
    });
}

void CQzCosDict::AddKey(Atom key, CosObj value)
{
    QZ_GUARDED_STEP(kSource, "CQzCosDict::AddKey", kQzStepCreateFailed,
                    [&] { QZ_CALL(gCOSHFT, COS_DictPut)(GetCosObj(), key, value); });
}

CosObj CQzCosDict::GetCopyCosObj(bool indirect, bool shareIndirect)
{
    QzCosCopyMap copies;
    return CopyInto(indirect, shareIndirect, copies);
}

// The target is registered before the entries are copied, so entries that lead back to this
// dictionary refer to the copy.
CosObj CQzCosDict::CopyInto(bool indirect, bool shareIndirect, QzCosCopyMap& copies)
{
    m_target = CQzCosDict(GetDoc(), indirect, 1).GetCosObj();
    // Only indirect sources are registered, because CopyValue uses the map only for indirect
    // objects.
    if (IsIndirect()) copies[GetCosObj().id] = m_target;
    m_enumMode = shareIndirect ? kCopyShared : kCopyAll;
    m_copies = &copies;
    m_copyFailure.reset();
    Enumerate();
    // Cleared before the throw, since the map belongs to the caller and may be gone when this
    // wrapper is enumerated again.
    m_copies = nullptr;
    if (m_copyFailure) QzThrowStep(*m_copyFailure);
    return m_target;
}

// Failures stop the enumeration and are thrown after it, never through the core's frames.
bool CQzCosDict::EnumProc(CosObj key, CosObj value)
{
    // Outside a copy there is no target, so the entries are passed over.
    if (!m_copies) return true;
    try {
        const bool share = m_enumMode == kCopyShared;
        const CosObj copy = CQzCosObj(GetDoc(), value).CopyValue(value, share, *m_copies);
        CQzCosDict(GetDoc(), m_target).AddKey(QZ_CALL(gCOSHFT, COS_NameValue)(key), copy);
        return true;
    } catch (QzStepFailure failure) {
        // A step value from a nested copy is kept as it is; other exceptions become
        // kQzStepCreateFailed.
        m_copyFailure = failure;
    } catch (...) {
        m_copyFailure = kQzStepCreateFailed;
    }
    return false;
}
