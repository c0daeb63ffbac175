#pragma once

#include <mupdf/fitz.h>

namespace vx::core {

// MuPDF's output into a local descriptor the caller keeps open (a save's scratch file). A failed
// write keeps the operating system's code for the entry (see ForeignCall), so a full disk reaches
// the caller as a full disk, and makes MuPDF fail. MuPDF may read back what it wrote (it does
// when it adds a section): the output gives it a stream over the same descriptor.
class DescriptorOutput {
public:
    // Throws a MuPDF error when the output cannot be made.
    static fz_output* Open(fz_context* ctx, int descriptor);

private:
    static int Of(void* state);
    [[noreturn]] static void Fail(fz_context* ctx, const char* what);
    static void Write(fz_context* ctx, void* state, const void* data, size_t size);
    static void Seek(fz_context* ctx, void* state, int64_t offset, int whence);
    static int64_t Tell(fz_context* ctx, void* state);
    static void Truncate(fz_context* ctx, void* state);
    static fz_stream* AsStream(fz_context* ctx, void* state);
};

}  // namespace vx::core
