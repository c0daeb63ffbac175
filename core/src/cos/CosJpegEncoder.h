#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vx::core {

// JPEG data for the DCTDecode filter, from 8-bit samples (1 grey, 3 RGB or 4 CMYK components).
class CosJpegEncoder {
public:
    // Empty when the samples do not fill the image or libjpeg fails.
    static std::optional<std::string> Encode(std::string_view samples, int width, int height, int components);
    // True for bytes that are JPEG data already.
    static bool IsJpeg(std::string_view bytes);
};

}  // namespace vx::core
