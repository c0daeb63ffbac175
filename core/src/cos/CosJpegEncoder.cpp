/*
 * Compresses 8-bit samples to JPEG in memory through libjpeg. Encode checks the shape and size,
 * Compress runs the library, and Encode then copies the result into a string and frees the C
 * buffer. Errors inside libjpeg jump to the setjmp point in Compress, which reports them as false.
 */
#include "CosJpegEncoder.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>

namespace vx::core {

namespace {
constexpr int kQuality = 90;

// libjpeg reports errors by calling error_exit, which must not return: it jumps back to Compress.
struct Compression {
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    std::jmp_buf failed;
};

void OnError(j_common_ptr info) { std::longjmp(static_cast<Compression*>(info->client_data)->failed, 1); }

J_COLOR_SPACE ColorSpace(int components)
{
    return components == 1 ? JCS_GRAYSCALE : components == 3 ? JCS_RGB : JCS_CMYK;
}

// No C++ object lives in this frame, so the jump out of libjpeg leaves nothing undone.
[[gnu::noinline]] bool Compress(const unsigned char* samples, int width, int height, int components,
                                unsigned char** out, unsigned long* size)
{
    Compression c;
    c.info.err = jpeg_std_error(&c.errors);
    c.errors.error_exit = &OnError;
    c.info.client_data = &c;
    if (setjmp(c.failed)) {
        jpeg_destroy_compress(&c.info);
        return false;
    }
    jpeg_create_compress(&c.info);
    // Encode passes a null pointer, so libjpeg allocates the buffer with malloc. Pointer and size
    // are final after jpeg_finish_compress.
    jpeg_mem_dest(&c.info, out, size);
    c.info.image_width = static_cast<JDIMENSION>(width);
    c.info.image_height = static_cast<JDIMENSION>(height);
    c.info.input_components = components;
    c.info.in_color_space = ColorSpace(components);
    // Derives its settings from the input colour space, so that must be set first.
    jpeg_set_defaults(&c.info);
    jpeg_set_quality(&c.info, kQuality, TRUE);
    jpeg_start_compress(&c.info, TRUE);
    while (c.info.next_scanline < c.info.image_height) {
        // Rows lie without padding: at width 100 with 3 components, row 2 starts at byte 600.
        // libjpeg wants a pointer that is not const but just reads the samples.
        JSAMPROW row = const_cast<unsigned char*>(samples) + size_t(c.info.next_scanline) * width * components;
        jpeg_write_scanlines(&c.info, &row, 1);
    }
    jpeg_finish_compress(&c.info);
    jpeg_destroy_compress(&c.info);
    return true;
}
}  // namespace

std::optional<std::string> CosJpegEncoder::Encode(std::string_view samples, int width, int height, int components)
{
    bool shaped = width > 0 && height > 0 && (components == 1 || components == 3 || components == 4);
    // Computed as size_t so that the product does not overflow int. A 100 by 50 RGB image needs
    // 15000 bytes; extra bytes are ignored.
    if (!shaped || samples.size() < size_t(width) * height * components) return std::nullopt;
    unsigned char* out = nullptr;
    unsigned long size = 0;
    bool done = Compress(reinterpret_cast<const unsigned char*>(samples.data()), width, height, components, &out, &size);
    std::optional<std::string> jpeg;
    if (done) jpeg.emplace(reinterpret_cast<const char*>(out), size);
    std::free(out);
    return jpeg;
}

bool CosJpegEncoder::IsJpeg(std::string_view bytes)
{
    // The JPEG start marker FF D8, then the FF that opens the next marker.
    return bytes.size() >= 3 && static_cast<unsigned char>(bytes[0]) == 0xFF &&
           static_cast<unsigned char>(bytes[1]) == 0xD8 && static_cast<unsigned char>(bytes[2]) == 0xFF;
}

}  // namespace vx::core
