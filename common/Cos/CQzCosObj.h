// A wrapper of one Cos object and of the Cos document in which it creates objects. It never owns
// the object. Failed steps throw the 16-bit values of QzGuard.h; callers of the family catch them.
#pragma once

#include <map>

#include "VxTypes.h"

enum QzCosType {
    kQzCosNull = 0,
    kQzCosInteger = 1,
    kQzCosReal = 2,
    kQzCosBoolean = 3,
    kQzCosName = 4,
    kQzCosString = 5,
    kQzCosDict = 6,
    kQzCosArray = 7,
    kQzCosStream = 8,
};

// Source objects already copied by one deep copy, by id, so shared and cyclic graphs copy once.
using QzCosCopyMap = std::map<uint64_t, CosObj>;

Atom QzAtom(const char* text);

class CQzCosObj {
public:
    CQzCosObj() = default;
    explicit CQzCosObj(CosDoc doc) : m_doc(doc) {}
    CQzCosObj(CosDoc doc, int value);
    CQzCosObj(CosDoc doc, Atom name);
    CQzCosObj(CosDoc doc, CosObj obj) : m_obj(obj), m_doc(doc) {}
    CQzCosObj(const CQzCosObj&) = delete;
    CQzCosObj& operator=(const CQzCosObj&) = delete;
    virtual ~CQzCosObj() = default;

    virtual void SetDoc(CosDoc doc) { m_doc = doc; }
    virtual CosDoc GetDoc() const { return m_doc; }
    virtual void SetCosObj(CosObj obj) { m_obj = obj; }
    virtual bool IsNull() const;
    virtual int GetType() const;
    virtual bool IsIndirect() const;
    virtual bool IsSimple() const;
    virtual bool Enumerate();
    virtual bool EnumProc(CosObj key, CosObj value);
    virtual void Attach(CosObj obj) { SetCosObj(obj); }
    virtual void Assign(const CQzCosObj& other);

    CosObj GetCosObj() const { return m_obj; }
    // Numbers: integers as they are, reals rounded half away from zero (saturating); others 0.
    int GetInteger() const;
    double GetNumber() const;
    bool GetBool() const;
    Atom GetName() const;
    // A deep copy in this wrapper's document; with shareIndirect, indirect objects are referenced.
    CosObj GetCopyCosObj(bool shareIndirect);

    // The copy of `obj` within a running deep copy.
    CosObj CopyValue(CosObj obj, bool shareIndirect, QzCosCopyMap& copies);

private:
    // A new direct copy of a null, number, boolean, name or string.
    CosObj CopySimple(const CQzCosObj& source) const;

    CosObj m_obj;
    CosDoc m_doc = nullptr;
};
