#pragma once

#include "document/CosAccess.h"
#include "tables/COSTable.h"

namespace vx::core {

// The object operations behind the COS entries that need more than one MuPDF call.
class CosObjects {
public:
    static ASInt32 TypeOf(CosObj obj);
    static bool Equal(CosObj a, CosObj b);
    static bool Enumerate(CosObj obj, CosObjEnumProc proc, void* clientData);
    // Indirect members are copied when asked, and always into another document.
    static CosObj Copy(CosObj obj, CosDoc target, bool copyIndirect);
    static void Destroy(CosObj obj);
    // A new object of the document, made indirect on request.
    static CosObj Made(CosAccess& access, pdf_obj* made, bool indirect);
    static void SetString(CosObj obj, const char* bytes, ASInt32 length);
    static void ArrayRemove(CosObj array, CosObj value);
    // A value put into a container must be of the container's document.
    static pdf_obj* ValueFor(CosAccess& access, CosObj value);

private:
    static CosObj CopyWithin(CosAccess& access, pdf_obj* object);
    static CosObj CopyDeepWithin(CosAccess& access, pdf_obj* object);
    static CosObj CopyAcross(CosAccess& source, CosAccess& target, pdf_obj* object);
};

}  // namespace vx::core
