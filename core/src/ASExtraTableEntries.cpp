/*
 * Puts fourteen text and time procedures into the table the caller passes, one macro line for each
 * entry; slots not named here are left as the caller set them, so a new procedure becomes
 * reachable through this table after gaining a line here.
 */
#include "ASExtraTableEntries.h"

#include "TableFill.h"
#include "tables/ASExtraTable.h"
#include "text/CoreTextEntries.h"

void ASExtraTableEntries::Fill(HFT table)
{
    using namespace vx::core;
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
}
