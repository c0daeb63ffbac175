/*
 * Gets the number of ranges first, sizes the vector to it, then has each element filled in place
 * by index.
 */
#include "TextRanges.h"

#include "VxTableCells.h"
#include "tables/PDModelTable.h"

std::vector<PDTextRange> TextRanges(PDText text)
{
    std::vector<PDTextRange> ranges(static_cast<size_t>(VX_ENTRY(gPDModelHFT, PDModel_PDTextGetNumRanges)(text)));
    for (size_t i = 0; i < ranges.size(); ++i)
        VX_ENTRY(gPDModelHFT, PDModel_PDTextGetRange)(text, static_cast<ASInt32>(i), &ranges[i]);
    return ranges;
}
