#pragma once

#include <mupdf/fitz.h>

namespace vx::core {

class CancelPoll;

// A MuPDF device that passes every call on to a target device and, before each drawing call,
// asks the cancel poll; when it says stop, the cookie's abort flag ends the run. With thin
// strokes, lines are drawn with width 0 (MuPDF's thinnest line) whatever their width.
class CancellableDevice {
public:
    // May throw a MuPDF error (call inside fz_try). The target is not owned.
    static fz_device* New(fz_context* ctx, fz_device* target, CancelPoll* poll, fz_cookie* cookie,
                          bool thinStrokes = false);
};

}  // namespace vx::core
