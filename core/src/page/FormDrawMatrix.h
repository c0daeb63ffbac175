#pragma once

#include "VxTypes.h"

namespace vx::core {

// The matrix under which a form is drawn on a page as a view shows it: from PDF user space to
// points of the turned page, origin at its top-left corner, y downwards. A view multiplies in its
// zoom and scroll position; the turn is the page's own rotation plus the view's.
class FormDrawMatrix {
public:
    // The turn in 0, 90, 180 or 270 degrees; a rotation that is no multiple of 90 raises a
    // bad-parameter error.
    static int Turn(int pageRotation, int viewRotation);
    static ASDoubleMatrix ForPage(const ASDoubleRect& cropBox, int turn);
};

}  // namespace vx::core
