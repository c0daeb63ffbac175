/*
 * Puts the form data procedures into their table: opening gives a handle, which the path query and
 * the close then take.
 */
#include "FDFTableEntries.h"

#include <algorithm>
#include <cstring>

#include "errors/EntryGuard.h"
#include "fdf/FdfDocument.h"
#include "runtime/TableFill.h"

namespace vx::core {

namespace {
// Callers test the result instead of catching: the failure comes back as its code.
ASErrorCode FDF_DocOpen(ASFileSys fileSys, ASPathName path, ASInt32, FDFDoc* doc)
{
    if (!path || !doc) return kVxErrBadParameter;
    // Run turns whatever is thrown into a core error, so one catch is enough. The caller's handle
    // is written only on success.
    try {
        *doc = EntryGuard::Run([&] { return FdfDocument::Open(fileSys, path).Handle(); });
    } catch (CVxException* e) {
        return e->GetErrorCode();
    }
    return 0;
}

void FDF_DocClose(FDFDoc doc) { FdfDocument::Close(doc); }

// Gives the full length in bytes, even with no buffer, so a caller can ask for the size first. A
// path of 10 bytes fills a buffer of 16 with 6 zeros after it; a buffer of 4 gets the first 4
// bytes and no terminator, and the result is still 10.
ASInt32 FDF_DocGetFilePath(FDFDoc doc, char* buffer, ASInt32 size)
{
    const std::string& path = FdfDocument::FromHandle(doc).TargetPath();
    if (buffer && size > 0) {
        size_t copied = std::min(path.size(), static_cast<size_t>(size));
        std::memcpy(buffer, path.data(), copied);
        std::memset(buffer + copied, 0, static_cast<size_t>(size) - copied);
    }
    return static_cast<ASInt32>(path.size());
}
}  // namespace

void FDFTableEntries::Fill(HFT table)
{
    VX_PUT_ENTRY(table, FDF_DocOpen);
    VX_PUT_ENTRY(table, FDF_DocClose);
    VX_PUT_ENTRY(table, FDF_DocGetFilePath);
}

}  // namespace vx::core
