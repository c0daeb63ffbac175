#pragma once

#include <mupdf/fitz.h>

#include <vector>

#include "content/PdeElement.h"

namespace vx::core {

// A MuPDF device that notes every painted non-text object (paths, shadings, images) with its
// box, in the space the device is run in; an image keeps its fz_image until the caller drops it.
class PageObjectDevice {
public:
    struct Painted {
        PdeElement element;
        fz_image* image = nullptr;
    };

    static fz_device* New(fz_context* ctx, std::vector<Painted>* painted);
};

}  // namespace vx::core
