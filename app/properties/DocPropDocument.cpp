/*
 * Passes questions about the active document on to the core's function tables. The steps chain:
 * ActivePDDoc starts from ActiveDoc, and CatalogOf goes through CosDocOf. No state is kept between
 * calls, so a change of active document shows on the next one.
 */
#include "DocPropDocument.h"

#include "Utilities/QzGuard.h"
#include "Cos/CQzCosObj.h"
#include "VxTableCells.h"
#include "model/ModuleState.h"
#include "tables/COSTable.h"
#include "tables/PDModelTable.h"
#include "tables/ZevaDoriEntries.h"

namespace docprop {

AVDoc ActiveDoc()
{
    return VX_ENTRY(gZevaDoriHFT, AVAppGetActiveDoc_Internal)();
}

PDDoc ActivePDDoc()
{
    const AVDoc doc = ActiveDoc();
    return doc ? VX_ENTRY(gZevaDoriHFT, AVDocGetPDDoc_Internal)(doc) : nullptr;
}

CosDoc CosDocOf(PDDoc pdDoc)
{
    return VX_ENTRY(gPDModelHFT, PDModel_DocGetCosDoc)(pdDoc);
}

CosObj CatalogOf(PDDoc pdDoc)
{
    return VX_ENTRY(gCOSHFT, COS_DocGetRoot)(CosDocOf(pdDoc));
}

std::string TextOf(Atom atom)
{
    const char* text = VX_ENTRY(gCoreHFT, Core_AtomToString)(atom);
    // A std::string must not be built from null, so an atom without text gives an empty string.
    return text ? text : "";
}

ASInt32 TypeOf(CosObj object)
{
    return VX_ENTRY(gCOSHFT, COS_ObjGetType)(object);
}

Atom NameOf(CosObj object)
{
    return TypeOf(object) == kQzCosName ? VX_ENTRY(gCOSHFT, COS_NameValue)(object) : kNoAtom;
}

bool IsName(CosObj object, const char* name)
{
    return NameOf(object) == QzAtom(name);
}

bool PermissionBitClear(PDDoc pdDoc, ASInt32 bit, const char* source, const char* function)
{
    bool clear = false;
    // The flag is set only after the read succeeds, so a raise leaves it false.
    QZ_LOG_AND_GO_ON(source, function, [&] { clear = !(VX_ENTRY(gPDModelHFT, PDModel_DocGetPermissions)(pdDoc) & bit); });
    return clear;
}

std::wstring String(int id)
{
    return vx::fw::ModuleState::String(id);
}

}  // namespace docprop
