// A Cos dictionary: keyed access and its deep copy.
#pragma once

#include <optional>

#include "Cos/CQzCosObj.h"
#include "Utilities/QzGuard.h"

class CQzCosDict : public CQzCosObj {
public:
    // A new dictionary; throws kQzStepCreateFailed when the core cannot make it.
    CQzCosDict(CosDoc doc, bool indirect, int entries);
    CQzCosDict(CosDoc doc, CosObj dict) : CQzCosObj(doc, dict) {}

    // The null object for an absent key; with throwIfMissing that throws kQzStepMissingEntry.
    CosObj GetKeyCosObj(Atom key, bool throwIfMissing);
    // 0 (GetKeyInt) or kNoAtom (GetKeyName) when absent or unreadable, unless rethrow is set.
    int GetKeyInt(Atom key, bool rethrow);
    Atom GetKeyName(Atom key, bool rethrow);
    bool HasKey(Atom key) const;
    void RemoveKey(Atom key, bool throwOnError);
    void AddKey(Atom key, int value, bool indirect);
    void AddKey(Atom key, Atom name, bool indirect);
    void AddKey(Atom key, CosObj value);

    CosObj GetCopyCosObj(bool indirect, bool shareIndirect);
    CosObj CopyInto(bool indirect, bool shareIndirect, QzCosCopyMap& copies);
    bool EnumProc(CosObj key, CosObj value) override;

private:
    enum EnumMode { kCopyShared = 4, kCopyAll = 5 };

    int m_enumMode = kCopyAll;
    CosObj m_target;
    QzCosCopyMap* m_copies = nullptr;
    std::optional<QzStepFailure> m_copyFailure;
};
