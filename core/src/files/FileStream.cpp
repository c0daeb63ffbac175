/*
 * Feeds MuPDF from a core file or a descriptor through one buffer per stream. MuPDF takes bytes
 * from the window between rp and wp and calls Next when it is used up; Next refills at pos, and
 * Seek either moves the window or empties it. The reading helpers return failures as values, and
 * Next and Seek turn these into MuPDF errors, because fz_throw leaves by a long jump that runs no
 * destructors.
 */
#include "FileStream.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "FullIO.h"
#include "files/CoreFile.h"
#include "errors/ForeignCall.h"
#include "errors/OsErrorMap.h"

namespace vx::core {

// Serves one stream and is freed by Drop. Either file or descriptor is set, the other being null
// or -1; after Detach neither is.
struct FileStream::State {
    CoreFile* file;
    int descriptor;
    // Where the buffer's bytes lie in the file, and how many there are.
    int64_t bufferStart;
    size_t buffered;
    unsigned char buffer[16384];
};

fz_stream* FileStream::Open(fz_context* ctx, CoreFile& file) { return New(ctx, &file, -1); }

fz_stream* FileStream::Open(fz_context* ctx, int descriptor) { return New(ctx, nullptr, descriptor); }

fz_stream* FileStream::New(fz_context* ctx, CoreFile* file, int descriptor)
{
    State* state = fz_malloc_struct(ctx, State);
    state->file = file;
    state->descriptor = descriptor;
    state->bufferStart = 0;
    state->buffered = 0;
    // From here the state belongs to MuPDF, which calls Drop on it even when making the stream
    // fails.
    fz_stream* stream = fz_new_stream(ctx, state, &Next, &Drop);
    stream->seek = &Seek;
    return stream;
}

void FileStream::Detach(fz_stream* stream)
{
    if (!stream) return;
    auto* state = static_cast<State*>(stream->state);
    // The stream itself stays valid and must still be dropped; its next refill finds no source and
    // fails.
    state->file = nullptr;
    state->descriptor = -1;
}

int FileStream::Next(fz_context* ctx, fz_stream* stream, size_t)
{
    auto* state = static_cast<State*>(stream->state);
    // Between refills pos is the file position just past the buffer, so it is also where the next
    // block starts.
    size_t read = ReadAt(*state, stream->pos);
    if (read == kFailed) fz_throw(ctx, FZ_ERROR_GENERIC, "the file system failed to read");
    state->bufferStart = stream->pos;
    state->buffered = read;
    stream->rp = state->buffer;
    stream->wp = state->buffer + read;
    stream->pos += static_cast<int64_t>(read);
    // The first byte is returned and already counted as used. No bytes means the end of the file,
    // not an error.
    return read == 0 ? EOF : *stream->rp++;
}

void FileStream::Seek(fz_context* ctx, fz_stream* stream, int64_t offset, int whence)
{
    auto* state = static_cast<State*>(stream->state);
    int64_t base = 0;
    // fz_seek makes a relative seek absolute before it gets here, so only a seek from the end
    // needs a base.
    if (whence == SEEK_END) base = Length(*state);
    if (base < 0) fz_throw(ctx, FZ_ERROR_GENERIC, "the file system failed to give the length");
    if (base + offset < 0) fz_throw(ctx, FZ_ERROR_GENERIC, "seek before the start of the file");
    const int64_t target = base + offset;
    // MuPDF seeks from object to object, mostly within a few kilobytes: a file's stream serves a
    // seek into what it read last from its buffer. A descriptor's stream may read back what is
    // still being written, so it reads again.
    if (state->file && target >= state->bufferStart &&
        target - state->bufferStart < static_cast<int64_t>(state->buffered)) {
        // With bufferStart 16384 and 16384 bytes buffered, a seek to 20000 sets rp to buffer +
        // 3616 and pos to 32768, the end of the block.
        stream->rp = state->buffer + (target - state->bufferStart);
        stream->wp = state->buffer + state->buffered;
        stream->pos = state->bufferStart + static_cast<int64_t>(state->buffered);
        return;
    }
    stream->pos = target;
    // An empty window makes the next read call Next, which reads at the new pos.
    stream->rp = stream->wp = state->buffer;
}

void FileStream::Drop(fz_context* ctx, void* state) { fz_free(ctx, state); }

size_t FileStream::ReadAt(State& state, int64_t position) noexcept
{
    if (state.descriptor >= 0) return ReadDescriptor(state, position);
    size_t read = 0;
    if (!state.file) return kFailed;
    ASErrorCode code = ForeignCall::Run([&] {
        state.file->SetPos(position);
        read = state.file->Read(state.buffer, sizeof state.buffer);
    });
    if (!code) return read;
    ForeignCall::Keep(code);
    return kFailed;
}

int64_t FileStream::Length(State& state) noexcept
{
    if (state.descriptor >= 0) return DescriptorLength(state);
    int64_t length = -1;
    if (!state.file) return -1;
    ASErrorCode code = ForeignCall::Run([&] { length = state.file->GetEof(); });
    if (code) ForeignCall::Keep(code);
    return code ? -1 : length;
}

size_t FileStream::ReadDescriptor(State& state, int64_t position) noexcept
{
    const ssize_t read =
        vx::FullIO::Read(state.descriptor, state.buffer, sizeof state.buffer, static_cast<uint64_t>(position));
    if (read >= 0) return static_cast<size_t>(read);
    ForeignCall::Keep(OsErrorMap::FromErrno(errno));
    return kFailed;
}

int64_t FileStream::DescriptorLength(State& state) noexcept
{
    struct stat info;
    if (fstat(state.descriptor, &info) == 0) return info.st_size;
    ForeignCall::Keep(OsErrorMap::FromErrno(errno));
    return -1;
}

}  // namespace vx::core
