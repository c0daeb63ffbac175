#pragma once

#include "tables/PDContentTypes.h"

namespace vx::core {

class PdeFont;

// One character of a page's text, in PDF user space.
struct PageChar {
    wchar_t code = 0;
    ASDoubleQuad quad;
    double size = 0;
    ASUns32 color = 0;  // sRGB 0xRRGGBB
    PdeFont* font = nullptr;
};

}  // namespace vx::core
