/*
 * Exposes the structure tree through two function tables: the entries hand their work to
 * StructTree inside EntryGuard::Run, and the two fill methods put them into the table they are
 * given. Entries that take a document turn its handle into a PdDocument inside the guard too, so a
 * failed conversion takes the same path as a failed tree call.
 */
#include "PDSTableEntries.h"

#include "errors/EntryGuard.h"
#include "document/PdDocument.h"
#include "navigation/StructTree.h"
#include "runtime/TableFill.h"
#include "tables/PDSWriteTable.h"

namespace vx::core {

namespace {
ASBool PDSRead_GetStructTreeRoot(PDDoc doc, PDSTreeRoot* root)
{
    CosObj found = EntryGuard::Run([&] { return StructTree::Root(PdDocument::FromHandle(doc)); });
    // `root` may be null when the caller only wants to know whether the document has a structure
    // tree.
    if (root) *root = found;
    return found.id != 0;
}

ASInt32 PDSRead_ElementGetKidCount(PDSElement element)
{
    return EntryGuard::Run([&] { return StructTree::KidCount(element); });
}

// The tree root keeps its kids under "K" just as an element does, so one count serves both.
ASInt32 PDSRead_StructTreeRootGetKidCount(PDSTreeRoot root) { return PDSRead_ElementGetKidCount(root); }

void PDSRead_StructTreeRootGetKid(PDSTreeRoot root, ASInt32 index, PDSElement* kid)
{
    if (!kid) CoreErrors::Raise(kVxErrBadParameter);
    *kid = EntryGuard::Run([&] { return StructTree::Kid(root, index); });
}

ASInt32 PDSRead_ElementGetID(PDSElement element, char* buffer, ASInt32 size)
{
    return EntryGuard::Run([&] { return StructTree::Id(element, buffer, size); });
}

void PDSWrite_ElementRemoveKid(PDSElement element, CosObj kid)
{
    EntryGuard::Run([&] { StructTree::RemoveKid(element, kid); });
}

void PDSWrite_RemoveStructTreeRoot(PDDoc doc)
{
    EntryGuard::Run([&] { StructTree::RemoveRoot(PdDocument::FromHandle(doc)); });
}
}  // namespace

void PDSTableEntries::FillRead(HFT table)
{
    VX_PUT_ENTRY(table, PDSRead_GetStructTreeRoot);
    VX_PUT_ENTRY(table, PDSRead_StructTreeRootGetKidCount);
    VX_PUT_ENTRY(table, PDSRead_StructTreeRootGetKid);
    VX_PUT_ENTRY(table, PDSRead_ElementGetKidCount);
    VX_PUT_ENTRY(table, PDSRead_ElementGetID);
}

void PDSTableEntries::FillWrite(HFT table)
{
    VX_PUT_ENTRY(table, PDSWrite_ElementRemoveKid);
    VX_PUT_ENTRY(table, PDSWrite_RemoveStructTreeRoot);
}

}  // namespace vx::core
