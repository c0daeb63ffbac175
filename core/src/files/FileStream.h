#pragma once

#include <mupdf/fitz.h>

namespace vx::core {

class CoreFile;

// A MuPDF stream that reads a core file through its file system, so MuPDF parses documents of
// any registered file system, or a local descriptor (a save's scratch file read back). The file
// procedures are foreign code called from inside MuPDF: whatever they raise, and the operating
// system's code of a failed read, is kept for the entry (see ForeignCall) and MuPDF is told the
// read failed. Each read goes by position, so others may move the file's position between
// MuPDF's reads.
class FileStream {
public:
    // Both throw a MuPDF error when the stream cannot be made; the file or descriptor must
    // outlive the stream.
    static fz_stream* Open(fz_context* ctx, CoreFile& file);
    static fz_stream* Open(fz_context* ctx, int descriptor);
    // Parts the stream from its file before the file closes: later reads fail.
    static void Detach(fz_stream* stream);

private:
    struct State;
    static constexpr size_t kFailed = static_cast<size_t>(-1);

    static fz_stream* New(fz_context* ctx, CoreFile* file, int descriptor);
    static int Next(fz_context* ctx, fz_stream* stream, size_t wanted);
    static void Seek(fz_context* ctx, fz_stream* stream, int64_t offset, int whence);
    static void Drop(fz_context* ctx, void* state);
    // All catch everything: MuPDF's frames lie above them.
    static size_t ReadAt(State& state, int64_t position) noexcept;
    static int64_t Length(State& state) noexcept;
    static size_t ReadDescriptor(State& state, int64_t position) noexcept;
    static int64_t DescriptorLength(State& state) noexcept;
};

}  // namespace vx::core
