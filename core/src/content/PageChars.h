#pragma once

#include <string>
#include <vector>

#include "tables/PDContentTypes.h"

namespace vx::core {

// A character's quad in PDF user space, kept in the single precision MuPDF measures it in.
struct PageQuad {
    float tlh, tlv, trh, trv, blh, blv, brh, brv;

    ASDoubleQuad Double() const { return ASDoubleQuad{{tlh, tlv}, {trh, trv}, {blh, blv}, {brh, brv}}; }
};

// The characters of a page's text in reading order: one code and one quad each, kept in two
// arrays for the whole page rather than a record per character.
struct PageChars {
    std::wstring codes;
    std::vector<PageQuad> quads;
};

}  // namespace vx::core
