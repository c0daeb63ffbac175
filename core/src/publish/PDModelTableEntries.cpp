/*
 * Fills one table from several areas: two text functions are entered directly, and then the
 * document, page, text, render, navigation and font code each add their own entries.
 */
#include "PDModelTableEntries.h"

#include "document/PDModelDocEntries.h"
#include "page/PDModelPageEntries.h"
#include "content/PDModelTextEntries.h"
#include "fonts/PDModelFontEntries.h"
#include "navigation/PDModelNavEntries.h"
#include "render/PDModelRenderEntries.h"
#include "runtime/TableFill.h"
#include "tables/PDModelTable.h"
#include "text/CoreTextEntries.h"

namespace vx::core {

void PDModelTableEntries::Fill(HFT table) {
    VX_PUT_ENTRY(table, PDModel_TextToWideString);
    VX_PUT_ENTRY(table, PDModel_TextFromHostString);
    // Each area receives the whole table, so two areas must not claim the same slot.
    PDModelDocEntries::Fill(table);
    PDModelPageEntries::Fill(table);
    PDModelTextEntries::Fill(table);
    PDModelRenderEntries::Fill(table);
    PDModelNavEntries::Fill(table);
    PDModelFontEntries::Fill(table);
}

}  // namespace vx::core
