/*
 * Makes a MuPDF output that writes to a file descriptor the caller already has open. Open installs
 * the callbacks, and each gets the descriptor back from the state pointer through Of. Failures of
 * the system calls go through Fail, which keeps a core error code and then throws in MuPDF's way.
 */
#include "DescriptorOutput.h"

#include <unistd.h>

#include <cerrno>
#include <cstdint>

#include "FullIO.h"
#include "files/FileStream.h"
#include "errors/ForeignCall.h"
#include "errors/OsErrorMap.h"

namespace vx::core {

namespace {
constexpr int kBufferSize = 64 * 1024;
}  // namespace

fz_output* DescriptorOutput::Open(fz_context* ctx, int descriptor)
{
    // The number itself is stored in the pointer, so there is no state to allocate or free.
    void* state = reinterpret_cast<void*>(static_cast<intptr_t>(descriptor));
    // The two nulls are the close and drop callbacks: dropping the output leaves the descriptor
    // open for its owner.
    fz_output* out = fz_new_output(ctx, kBufferSize, state, &Write, nullptr, nullptr);
    out->seek = &Seek;
    out->tell = &Tell;
    out->truncate = &Truncate;
    out->as_stream = &AsStream;
    return out;
}

int DescriptorOutput::Of(void* state) { return static_cast<int>(reinterpret_cast<intptr_t>(state)); }

void DescriptorOutput::Fail(fz_context* ctx, const char* what)
{
    // Has to come first, while errno still belongs to the failed call. The code is kept apart
    // because the MuPDF exception carries only a generic one.
    ForeignCall::Keep(OsErrorMap::FromErrno(errno));
    fz_throw(ctx, FZ_ERROR_GENERIC, "cannot %s the scratch file", what);
}

void DescriptorOutput::Write(fz_context* ctx, void* state, const void* data, size_t size)
{
    if (!vx::FullIO::Write(Of(state), data, size, std::nullopt, ENOSPC)) Fail(ctx, "write");
}

void DescriptorOutput::Seek(fz_context* ctx, void* state, int64_t offset, int whence)
{
    if (lseek(Of(state), offset, whence) < 0) Fail(ctx, "seek in");
}

int64_t DescriptorOutput::Tell(fz_context* ctx, void* state)
{
    off_t position = lseek(Of(state), 0, SEEK_CUR);
    if (position < 0) Fail(ctx, "tell the position in");
    return position;
}

void DescriptorOutput::Truncate(fz_context* ctx, void* state)
{
    // Cuts the file at the current position; if that cannot be found, Tell throws first.
    if (ftruncate(Of(state), Tell(ctx, state)) != 0) Fail(ctx, "truncate");
}

fz_stream* DescriptorOutput::AsStream(fz_context* ctx, void* state) { return FileStream::Open(ctx, Of(state)); }

}  // namespace vx::core
