#pragma once

#include <algorithm>

#include <mupdf/fitz.h>

#include "VxTypes.h"

namespace vx::core {

// Rectangles of PDF user space between the tables' form (left, top, right, bottom; top above
// bottom) and MuPDF's (x0, y0, x1, y1), normalised both ways.
class PdfRect {
public:
    static fz_rect FromUser(const ASDoubleRect& r)
    {
        return fz_rect{float(std::min(r.left, r.right)), float(std::min(r.bottom, r.top)),
                       float(std::max(r.left, r.right)), float(std::max(r.bottom, r.top))};
    }
    static ASDoubleRect ToUser(const fz_rect& r)
    {
        ASDoubleRect user;
        user.left = std::min(r.x0, r.x1);
        user.right = std::max(r.x0, r.x1);
        user.bottom = std::min(r.y0, r.y1);
        user.top = std::max(r.y0, r.y1);
        return user;
    }
};

}  // namespace vx::core
