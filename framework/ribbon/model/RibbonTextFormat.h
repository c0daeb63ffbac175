/*
 * Defines text drawing flags that combine with |; left alignment is zero, so it cannot be tested
 * with &.
 */
#pragma once

namespace vx::ribbon {

// Bit flags for RibbonCanvas::DrawText.
enum RibbonTextFormat : unsigned {
    kTextLeft = 0x0,
    kTextCentre = 0x1,
    kTextRight = 0x2,
    kTextVCentre = 0x4,
    kTextBottom = 0x8,
    kTextSingleLine = 0x10,
    kTextWordBreak = 0x20,
    kTextEllipsis = 0x40,
    kTextBold = 0x80,
    kTextUnderline = 0x100,
};

}  // namespace vx::ribbon
