/*
 * Reads a dictionary's name entry as text or atom. MuPDF gives an empty text for a missing entry
 * or another kind of value, which AtomOf turns into kNoAtom.
 */
#include "CosNameEntry.h"

#include "runtime/CoreRuntime.h"
#include "document/CosAccess.h"

namespace vx::core {

const char* CosNameEntry::Text(CosObj dict, pdf_obj* key)
{
    CosAccess access(dict);
    pdf_obj* object = access.Dict(dict);
    const char* name = "";
    access.Call([&] { name = pdf_to_name(access.Ctx(), pdf_dict_get(access.Ctx(), object, key)); });
    return name;
}

Atom CosNameEntry::AtomOf(CosObj dict, pdf_obj* key)
{
    const char* name = Text(dict, key);
    return *name ? CoreRuntime::Get().Atoms().FromString(name) : kNoAtom;
}

}  // namespace vx::core
