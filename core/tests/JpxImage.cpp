/*
 * Encodes grey samples as a JPEG 2000 code stream with OpenJPEG and collects the result in memory.
 * The encoder writes through three callbacks that share one Output, a string with a write
 * position, and the string is returned only if each step of the encoding succeeded.
 */
#include "JpxImage.h"

#include <openjpeg.h>

#include <cstring>

namespace {
// OpenJPEG's output: written, skipped over and sought like a file.
struct Output {
    std::string bytes;
    size_t position = 0;
};

OPJ_SIZE_T Write(void* buffer, OPJ_SIZE_T size, void* data)
{
    auto& out = *static_cast<Output*>(data);
    // Grows only when the write passes the end. With 10 bytes held and the position at 4, writing
    // 4 bytes overwrites in place and the size stays 10.
    if (out.bytes.size() < out.position + size) out.bytes.resize(out.position + size);
    std::memcpy(out.bytes.data() + out.position, buffer, size);
    out.position += size;
    return size;
}

OPJ_OFF_T Skip(OPJ_OFF_T offset, void* data)
{
    // Only the position moves. If the next write starts beyond the end, resize fills the gap with
    // zero bytes.
    static_cast<Output*>(data)->position += static_cast<size_t>(offset);
    return offset;
}

OPJ_BOOL Seek(OPJ_OFF_T offset, void* data)
{
    static_cast<Output*>(data)->position = static_cast<size_t>(offset);
    return OPJ_TRUE;
}
}  // namespace

std::string JpxImage::Grey(const std::string& samples, int width, int height)
{
    opj_image_cmptparm_t component{};
    component.dx = component.dy = 1;
    component.w = static_cast<OPJ_UINT32>(width);
    component.h = static_cast<OPJ_UINT32>(height);
    component.prec = 8;
    opj_image_t* image = opj_image_create(1, &component, OPJ_CLRSPC_GRAY);
    image->x1 = component.w;
    image->y1 = component.h;
    // Where char is signed, a sample above 127 would become a negative number without the cast.
    // The string must hold at least width * height samples.
    for (int i = 0; i < width * height; ++i) image->comps[0].data[i] = static_cast<unsigned char>(samples[i]);

    opj_cparameters_t parameters;
    opj_set_default_encoder_parameters(&parameters);
    // One lossless layer; few resolutions, as the image is tiny.
    parameters.tcp_numlayers = 1;
    parameters.tcp_rates[0] = 0;
    parameters.cp_disto_alloc = 1;
    parameters.numresolution = 2;
    opj_codec_t* codec = opj_create_compress(OPJ_CODEC_J2K);
    Output out;
    opj_stream_t* stream = opj_stream_default_create(OPJ_FALSE);
    opj_stream_set_user_data(stream, &out, nullptr);
    opj_stream_set_write_function(stream, &Write);
    opj_stream_set_skip_function(stream, &Skip);
    opj_stream_set_seek_function(stream, &Seek);
    // The first step that fails stops the chain, and the clean-up below runs in either case.
    bool made = opj_setup_encoder(codec, &parameters, image) && opj_start_compress(codec, image, stream) &&
                opj_encode(codec, stream) && opj_end_compress(codec, stream);
    opj_stream_destroy(stream);
    opj_destroy_codec(codec);
    opj_image_destroy(image);
    return made ? out.bytes : std::string();
}
