// JPEG 2000 code streams made by OpenJPEG, independent of the core.
#pragma once

#include <string>

class JpxImage {
public:
    // A lossless code stream of 8-bit grey samples, row by row; empty when OpenJPEG failed.
    static std::string Grey(const std::string& samples, int width, int height);
};
