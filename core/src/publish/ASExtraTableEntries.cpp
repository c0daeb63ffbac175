/*
 * Puts the text, time and cabinet functions into the slots of a table that the caller has already
 * made. The functions themselves live in the text and cabinet libraries, so this code only ties
 * each one to its place in the table. CoreTablePublisher holds a pointer to Fill in its table list
 * and runs it from ProvideCoreTable, right after making the table.
 */
#include "ASExtraTableEntries.h"

#include "runtime/TableFill.h"
#include "cabinet/CabinetEntries.h"
#include "tables/ASExtraTable.h"
#include "text/CoreTextEntries.h"

namespace vx::core {

// The table must already have the slot count taken from kASExtraTableSlots, because Fill neither
// allocates nor checks it.
void ASExtraTableEntries::Fill(HFT table)
{
    VX_PUT_ENTRY(table, ASExtra_TextNew);
    VX_PUT_ENTRY(table, ASExtra_TextFromUnicode);
    VX_PUT_ENTRY(table, ASExtra_TextFromString);
    VX_PUT_ENTRY(table, ASExtra_TextDup);
    VX_PUT_ENTRY(table, ASExtra_TextDestroy);
    VX_PUT_ENTRY(table, ASExtra_TextGetUnicode);
    VX_PUT_ENTRY(table, ASExtra_TextGetString);
    VX_PUT_ENTRY(table, ASExtra_TextSetUnicode);
    VX_PUT_ENTRY(table, ASExtra_TextIsEmpty);
    VX_PUT_ENTRY(table, ASExtra_TimeNew);
    VX_PUT_ENTRY(table, ASExtra_TimeSetFromString);
    VX_PUT_ENTRY(table, ASExtra_TimeAdjust);
    VX_PUT_ENTRY(table, ASExtra_TimeGetFields);
    VX_PUT_ENTRY(table, ASExtra_TimeDestroy);
    // The cabinet library raises errors and turns text into atoms through procedures that
    // CoreLifetime::Start installs, so these entries rely on a start that has run to its end.
    VX_PUT_ENTRY(table, ASExtra_CabNew);
    VX_PUT_ENTRY(table, ASExtra_CabDestroy);
    VX_PUT_ENTRY(table, ASExtra_CabDup);
    VX_PUT_ENTRY(table, ASExtra_CabCopy);
    VX_PUT_ENTRY(table, ASExtra_CabMakeEmpty);
    VX_PUT_ENTRY(table, ASExtra_CabKnown);
    VX_PUT_ENTRY(table, ASExtra_CabRemove);
    VX_PUT_ENTRY(table, ASExtra_CabGetType);
    VX_PUT_ENTRY(table, ASExtra_CabGetBool);
    VX_PUT_ENTRY(table, ASExtra_CabPutBool);
    VX_PUT_ENTRY(table, ASExtra_CabGetInt);
    VX_PUT_ENTRY(table, ASExtra_CabPutInt);
    VX_PUT_ENTRY(table, ASExtra_CabGetDouble);
    VX_PUT_ENTRY(table, ASExtra_CabPutDouble);
    VX_PUT_ENTRY(table, ASExtra_CabGetAtom);
    VX_PUT_ENTRY(table, ASExtra_CabGetText);
    VX_PUT_ENTRY(table, ASExtra_CabPutText);
    VX_PUT_ENTRY(table, ASExtra_CabPutBinary);
    VX_PUT_ENTRY(table, ASExtra_CabGetCab);
    VX_PUT_ENTRY(table, ASExtra_CabPutCab);
    VX_PUT_ENTRY(table, ASExtra_CabDetachCab);
    VX_PUT_ENTRY(table, ASExtra_CabGetKind4Value);
    VX_PUT_ENTRY(table, ASExtra_CabGetKind10Value);
    VX_PUT_ENTRY(table, ASExtra_CabLoadFromRegistry);
    VX_PUT_ENTRY(table, ASExtra_CabStoreToRegistry);
    VX_PUT_ENTRY(table, ASExtra_CabChangeCount);
}

}  // namespace vx::core
