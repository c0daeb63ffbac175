// JPEG 2000 files (JP2, or a bare codestream when reading) to and from images, over OpenJPEG.
#pragma once

#include <cstddef>
#include <string>

class wxImage;

class CQzJpeg2000 {
public:
    // Grey or RGB, with alpha when the file has a fourth (or second grey) component; samples
    // deeper than 8 bits are scaled. False for what is not JPEG 2000, for subsampled or CMYK
    // components and for images too large to hold.
    static bool Decode(const void* bytes, size_t size, wxImage& out);
    // A lossless JP2 file, grey when the image is grey; the alpha channel is not written.
    static bool Encode(const wxImage& image, bool grey, std::string& out);
};
