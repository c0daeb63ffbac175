/*
 * Opens streams over memory or over a caller's read procedure and moves data through them in
 * elements, in the manner of fread and fwrite. The open calls build a stream object and hand it to
 * CoreStream::Adopt, whose handle the other calls take. Element counts become bytes in ByteCount
 * before a stream is touched, and the bytes moved become whole elements again on return.
 */
#include "ASStreamEntries.h"

#include <limits>

#include "errors/CoreErrors.h"
#include "files/CoreStream.h"
#include "errors/EntryGuard.h"
#include "files/MemoryStream.h"
#include "files/ProcStream.h"
#include "runtime/TableFill.h"
#include "tables/ASTable.h"

namespace vx::core {

namespace {
// The bytes of count elements; negative or overflowing sizes raise.
size_t ByteCount(const void* buffer, ASInt32 elementSize, ASInt32 count)
{
    // A null buffer passes when either number is 0, since no byte would be touched.
    if (elementSize < 0 || count < 0 || (!buffer && elementSize && count)) CoreErrors::Raise(kVxErrBadParameter);
    // Dividing keeps the test itself from overflowing: with 4-byte elements a count of 536870911
    // passes (2147483644 bytes) and 536870912 raises. Testing elementSize first avoids a division
    // by 0.
    if (elementSize && count > std::numeric_limits<ASInt32>::max() / elementSize) CoreErrors::Raise(kVxErrBadParameter);
    return static_cast<size_t>(elementSize) * static_cast<size_t>(count);
}

ASStream AS_MemStreamOpen(const char* bytes, ASInt32 length)
{
    if (length < 0 || (!bytes && length)) CoreErrors::Raise(kVxErrBadParameter);
    return EntryGuard::Run([&] {
        // The string takes a copy of the bytes, NULs included, so the caller may free its buffer
        // after the call. A null pointer, possible only with length 0, is replaced by an empty
        // literal.
        return CoreStream::Adopt(std::make_unique<MemoryStream>(std::string(bytes ? bytes : "", length)));
    });
}

ASStream AS_ProcStreamOpen(ASStreamReadProc read, void* clientData)
{
    // Only the procedure is required; clientData may be null.
    if (!read) CoreErrors::Raise(kVxErrBadParameter);
    return EntryGuard::Run([&] { return CoreStream::Adopt(std::make_unique<ProcStream>(read, clientData)); });
}

ASInt32 AS_StreamRead(void* buffer, ASInt32 elementSize, ASInt32 count, ASStream stream)
{
    size_t bytes = ByteCount(buffer, elementSize, count);
    // Returns before the handle is looked up, and keeps an elementSize of 0 away from the division
    // below.
    if (bytes == 0) return 0;
    return EntryGuard::Run([&] {
        // Only whole elements count: 10 bytes read as 4-byte elements give 2, though the last 2
        // bytes are in the buffer as well.
        return static_cast<ASInt32>(CoreStream::FromHandle(stream).Read(buffer, bytes) / elementSize);
    });
}

ASInt32 AS_StreamWrite(const void* buffer, ASInt32 elementSize, ASInt32 count, ASStream stream)
{
    size_t bytes = ByteCount(buffer, elementSize, count);
    if (bytes == 0) return 0;
    return EntryGuard::Run([&] {
        return static_cast<ASInt32>(CoreStream::FromHandle(stream).Write(buffer, bytes) / elementSize);
    });
}

void AS_StreamClose(ASStream stream) { CoreStream::Close(stream); }
}  // namespace

void ASStreamEntries::Fill(HFT table)
{
    VX_PUT_ENTRY(table, AS_MemStreamOpen);
    VX_PUT_ENTRY(table, AS_ProcStreamOpen);
    VX_PUT_ENTRY(table, AS_StreamRead);
    VX_PUT_ENTRY(table, AS_StreamWrite);
    VX_PUT_ENTRY(table, AS_StreamClose);
}

}  // namespace vx::core
