/*
 * Lets MuPDF read a CoreFile through a buffered fz_stream. MuPDF calls Next when the buffer is
 * used up, Seek to move, and Drop at the end, which frees the State but not the borrowed file.
 * ReadAt and Length catch the file's errors and keep them in ForeignCall; only then does the
 * caller throw a MuPDF error, so no C++ exception crosses MuPDF's C code.
 */
#include "FileStream.h"

#include "CoreFile.h"
#include "ForeignCall.h"

struct FileStream::State {
    CoreFile* file;
    unsigned char buffer[16384];
};

fz_stream* FileStream::Open(fz_context* ctx, CoreFile& file)
{
    State* state = fz_malloc_struct(ctx, State);
    state->file = &file;
    fz_stream* stream = fz_new_stream(ctx, state, &Next, &Drop);
    stream->seek = &Seek;
    return stream;
}

// After this, refills and seeks from the end fail instead of touching a file that may be gone.
void FileStream::Detach(fz_stream* stream)
{
    if (stream) static_cast<State*>(stream->state)->file = nullptr;
}

int FileStream::Next(fz_context* ctx, fz_stream* stream, size_t)
{
    auto* state = static_cast<State*>(stream->state);
    // The stream's position is the file offset just past the buffered bytes, so it is where the
    // next block starts.
    size_t read = ReadAt(*state, stream->pos);
    if (read == kFailed) fz_throw(ctx, FZ_ERROR_GENERIC, "the file system failed to read");
    stream->rp = state->buffer;
    stream->wp = state->buffer + read;
    stream->pos += static_cast<int64_t>(read);
    return read == 0 ? EOF : *stream->rp++;
}

void FileStream::Seek(fz_context* ctx, fz_stream* stream, int64_t offset, int whence)
{
    auto* state = static_cast<State*>(stream->state);
    int64_t base = 0;
    // With a length of 1000, offset -24 from the end gives position 976.
    if (whence == SEEK_END) base = Length(*state);
    if (base < 0) fz_throw(ctx, FZ_ERROR_GENERIC, "the file system failed to give the length");
    if (base + offset < 0) fz_throw(ctx, FZ_ERROR_GENERIC, "seek before the start of the file");
    stream->pos = base + offset;
    // An empty buffer makes the next read call Next at the new position.
    stream->rp = stream->wp = state->buffer;
}

void FileStream::Drop(fz_context* ctx, void* state) { fz_free(ctx, state); }

size_t FileStream::ReadAt(State& state, int64_t position) noexcept
{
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
    int64_t length = -1;
    if (!state.file) return -1;
    ASErrorCode code = ForeignCall::Run([&] { length = state.file->GetEof(); });
    if (code) ForeignCall::Keep(code);
    return code ? -1 : length;
}
