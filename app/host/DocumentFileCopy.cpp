/*
 * Copies the document's own file in blocks, then has the core save the document into that same
 * copy with the caller's flags.
 */
#include "DocumentFileCopy.h"

#include <vector>

#include "HostErrors.h"
#include "VxErrors.h"
#include "VxTableCells.h"
#include "tables/ASTable.h"

namespace {
constexpr ASInt32 kCopyBlock = 4096;
}  // namespace

void DocumentFileCopy::Write(PDDoc doc, ASFile copy, ASInt32 flags, ProgressMonitorProcs* monitor, void* monitorData)
{
    const ASFile own = VX_ENTRY(gPDModelHFT, PDModel_DocGetFile)(doc);
    if (!own) VX_HOST_RAISE(kVxErrBadParameter, "DocumentFileCopy");
    // Earlier reads may have left the position anywhere, and the copy has to begin at the first
    // byte.
    VX_ENTRY(gASHFT, AS_FileSetPos)(own, 0);
    std::vector<char> block(kCopyBlock);
    // A file of 10000 bytes is read as 4096, 4096 and 1808, and a read of 0 then ends the loop. A
    // write shorter than its read raises disk full.
    for (ASInt32 read; (read = VX_ENTRY(gASHFT, AS_FileRead)(own, block.data(), kCopyBlock)) > 0;)
        if (VX_ENTRY(gASHFT, AS_FileWrite)(copy, block.data(), read) != read) VX_HOST_RAISE(kVxErrDiskFull, "DocumentFileCopy");
    VX_ENTRY(gPDModelHFT, PDModel_DocSaveToFile)(doc, flags, copy, monitor, monitorData);
}
