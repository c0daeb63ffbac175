/*
 * Puts the font entries of the PDModel table in place: listing a document's fonts and asking for
 * one font's name, subtype, embedding and underlying object. A PDFont carries only the id of a
 * CosObj, so the entries rebuild that object from the id and hand it to DocFonts inside
 * EntryGuard::Run.
 */
#include "PDModelFontEntries.h"

#include <cstring>

#include "fonts/DocFonts.h"
#include "errors/EntryGuard.h"
#include "document/PdDocument.h"
#include "runtime/TableFill.h"
#include "tables/PDModelTable.h"

namespace vx::core {

namespace {
// The caller's procedure runs after the walk, outside the document's lock; what it raises
// ends the enumeration and leaves the entry.
void PDModel_DocEnumFonts(PDDoc doc, ASInt32 firstPage, ASInt32 lastPage, PDFontEnumProc proc, void* clientData, void*,
                          void*)
{
    if (!proc) CoreErrors::Raise(kVxErrBadParameter);
    std::vector<CosObj> fonts =
        EntryGuard::Run([&] { return DocFonts::Of(PdDocument::FromHandle(doc), firstPage, lastPage); });
    // The list is complete before the first call; a zero result from the procedure stops it.
    for (CosObj font : fonts)
        if (!proc(PDFont{font.id}, clientData)) return;
}

ASInt32 PDModel_FontGetBaseName(PDFont font, char* buffer, ASInt32 size)
{
    const char* name = EntryGuard::Run([&] { return DocFonts::BaseName(CosObj{font.id}); });
    size_t length = std::strlen(name);
    if (buffer && size > 0) {
        // One byte is kept for the terminator. With size 5, "Helvetica" is stored as "Helv" while
        // 9 is returned, so a caller can see the cut, or pass a null buffer to learn the length
        // first.
        size_t copied = std::min(length, size_t(size - 1));
        std::memcpy(buffer, name, copied);
        buffer[copied] = '\0';
    }
    return static_cast<ASInt32>(length);
}

Atom PDModel_FontGetSubtype(PDFont font)
{
    return EntryGuard::Run([&] { return DocFonts::Subtype(CosObj{font.id}); });
}

ASBool PDModel_FontIsEmbedded(PDFont font)
{
    return EntryGuard::Run([&] { return ASBool(DocFonts::IsEmbedded(CosObj{font.id})); });
}

CosObj PDModel_FontGetCosObj(PDFont font) { return CosObj{font.id}; }
}  // namespace

void PDModelFontEntries::Fill(HFT table)
{
    VX_PUT_ENTRY(table, PDModel_DocEnumFonts);
    VX_PUT_ENTRY(table, PDModel_FontGetBaseName);
    VX_PUT_ENTRY(table, PDModel_FontGetSubtype);
    VX_PUT_ENTRY(table, PDModel_FontIsEmbedded);
    VX_PUT_ENTRY(table, PDModel_FontGetCosObj);
}

}  // namespace vx::core
