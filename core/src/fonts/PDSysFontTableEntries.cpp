/*
 * Offers the system's fonts to callers as table entries over SysFontCatalog. Handles come from
 * Enum or Find and lead back to the catalog's own Font through FromHandle; callers own only the
 * info blocks.
 */
#include "PDSysFontTableEntries.h"

#include "runtime/CoreRuntime.h"
#include "errors/EntryGuard.h"
#include "fonts/SysFontCatalog.h"
#include "runtime/TableFill.h"
#include "tables/PDSysFontTable.h"

namespace vx::core {

namespace {
void PDSysFont_Enum(PDSysFontEnumProc proc, void* clientData)
{
    if (!proc) CoreErrors::Raise(kVxErrBadParameter);
    EntryGuard::Run([&] {
        SysFontCatalog::Get().Each([&](SysFontCatalog::Font& font) {
            // A nonzero result from the procedure goes on to the next font, zero stops.
            return proc(SysFontCatalog::HandleOf(font), clientData) != 0;
        });
    });
}

PDSysFont PDSysFont_Find(const PDEFontAttrs* attrs, ASInt32 size, ASInt32)
{
    // The size tells how large the caller's structure is: a shorter one is refused before a field
    // is read, a longer one is accepted.
    if (!attrs || size < static_cast<ASInt32>(sizeof(PDEFontAttrs))) CoreErrors::Raise(kVxErrBadParameter);
    return EntryGuard::Run([&] {
        SysFontCatalog::Font* font = SysFontCatalog::Get().Match(*attrs);
        return font ? SysFontCatalog::HandleOf(*font) : nullptr;
    });
}

Atom PDSysFont_GetName(PDSysFont font)
{
    return CoreRuntime::Get().Atoms().FromString(SysFontCatalog::FromHandle(font).family);
}

// The caller owns the result and must give it back through PDSysFont_ReleaseInfo, which matches
// the new here with its delete.
PDSysFontInfo* PDSysFont_AcquireInfo(PDSysFont font)
{
    const SysFontCatalog::Font& f = SysFontCatalog::FromHandle(font);
    return EntryGuard::Run([&] {
        auto* info = new PDSysFontInfo;
        SysFontCatalog::Describe(f, *info);
        return info;
    });
}

void PDSysFont_ReleaseInfo(PDSysFontInfo* info) { delete info; }
}  // namespace

void PDSysFontTableEntries::Fill(HFT table)
{
    VX_PUT_ENTRY(table, PDSysFont_Enum);
    VX_PUT_ENTRY(table, PDSysFont_Find);
    VX_PUT_ENTRY(table, PDSysFont_GetName);
    VX_PUT_ENTRY(table, PDSysFont_AcquireInfo);
    VX_PUT_ENTRY(table, PDSysFont_ReleaseInfo);
}

}  // namespace vx::core
