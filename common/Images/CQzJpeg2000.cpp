/*
 * Decodes JPEG 2000 bytes into a wxImage and encodes one, with OpenJPEG working on memory instead
 * of files. OpenJPEG calls back for its data: the functions on Reader serve the input bytes, and
 * those on Writer grow the output string. Decode picks the codec from the first bytes, tests the
 * size in the header before the pixels are decoded, and tests the components before CopyPixels
 * brings them to 8 bits. Unique pointers own the library's objects, so an early return releases
 * them.
 */
#include "CQzJpeg2000.h"

#include <openjpeg.h>
#include <wx/image.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace {
// Larger images are refused rather than decoded into memory.
constexpr uint64_t kMaxPixels = 64ull * 1024 * 1024;
constexpr unsigned char kJp2Signature[] = {0, 0, 0, 0x0C, 'j', 'P', ' ', ' ', 0x0D, 0x0A, 0x87, 0x0A};
constexpr unsigned char kCodestreamStart[] = {0xFF, 0x4F, 0xFF, 0x51};

// Does not own the bytes. position never exceeds size, which keeps the subtractions in the
// callbacks from wrapping.
struct Reader {
    const unsigned char* data;
    size_t size;
    size_t position = 0;
};

OPJ_SIZE_T ReadBytes(void* buffer, OPJ_SIZE_T count, void* user)
{
    auto* reader = static_cast<Reader*>(user);
    const size_t n = std::min<size_t>(count, reader->size - reader->position);
    // OpenJPEG takes -1 as the end of the data.
    if (n == 0) return static_cast<OPJ_SIZE_T>(-1);
    std::memcpy(buffer, reader->data + reader->position, n);
    reader->position += n;
    return n;
}

OPJ_OFF_T SkipRead(OPJ_OFF_T count, void* user)
{
    auto* reader = static_cast<Reader*>(user);
    if (count < 0 || static_cast<size_t>(count) > reader->size - reader->position) return -1;
    reader->position += static_cast<size_t>(count);
    return count;
}

OPJ_BOOL SeekRead(OPJ_OFF_T position, void* user)
{
    auto* reader = static_cast<Reader*>(user);
    if (position < 0 || static_cast<size_t>(position) > reader->size) return OPJ_FALSE;
    reader->position = static_cast<size_t>(position);
    return OPJ_TRUE;
}

// position can lie before the end of out, because the encoder goes back to fill in lengths it
// learns late.
struct Writer {
    std::string* out;
    size_t position = 0;
};

OPJ_SIZE_T WriteBytes(void* buffer, OPJ_SIZE_T count, void* user)
{
    auto* writer = static_cast<Writer*>(user);
    // Grows only for the part behind the end: 8 bytes at position 10 of 12 overwrite two and make
    // the size 18.
    if (writer->out->size() < writer->position + count) writer->out->resize(writer->position + count);
    std::memcpy(writer->out->data() + writer->position, buffer, count);
    writer->position += count;
    return count;
}

OPJ_OFF_T SkipWrite(OPJ_OFF_T count, void* user)
{
    auto* writer = static_cast<Writer*>(user);
    if (count < 0) return -1;
    writer->position += static_cast<size_t>(count);
    // The skipped bytes must exist, as zeros, for the encoder may come back to fill them.
    if (writer->out->size() < writer->position) writer->out->resize(writer->position);
    return count;
}

OPJ_BOOL SeekWrite(OPJ_OFF_T position, void* user)
{
    auto* writer = static_cast<Writer*>(user);
    if (position < 0) return OPJ_FALSE;
    writer->position = static_cast<size_t>(position);
    if (writer->out->size() < writer->position) writer->out->resize(writer->position);
    return OPJ_TRUE;
}

void Quiet(const char*, void*) {}

struct CodecDeleter {
    void operator()(opj_codec_t* codec) const { opj_destroy_codec(codec); }
};
struct StreamDeleter {
    void operator()(opj_stream_t* stream) const { opj_stream_destroy(stream); }
};
struct ImageDeleter {
    void operator()(opj_image_t* image) const { opj_image_destroy(image); }
};
using Codec = std::unique_ptr<opj_codec_t, CodecDeleter>;
using Stream = std::unique_ptr<opj_stream_t, StreamDeleter>;
using Image = std::unique_ptr<opj_image_t, ImageDeleter>;

// Messages are dropped; failures show in the library's return values.
void Silence(opj_codec_t* codec)
{
    opj_set_info_handler(codec, &Quiet, nullptr);
    opj_set_warning_handler(codec, &Quiet, nullptr);
    opj_set_error_handler(codec, &Quiet, nullptr);
}

bool StartsWith(const void* bytes, size_t size, const unsigned char* prefix, size_t length)
{
    return size >= length && std::memcmp(bytes, prefix, length) == 0;
}

// A component's sample at index as 8 bits.
unsigned char Sample(const opj_image_comp_t& comp, size_t index)
{
    int value = comp.data[index];
    // Signed samples are moved up to start at 0: at 8 bits, -128 becomes 0 and 127 becomes 255.
    if (comp.sgnd) value += 1 << (comp.prec - 1);
    const int max = (1 << comp.prec) - 1;
    value = std::clamp(value, 0, max);
    // Deep samples lose their low bits: 4095 at 12 bits gives 4095 >> 4 = 255. Shallow ones are
    // stretched over the range: 7 at 4 bits gives 7 * 255 / 15 = 119.
    return static_cast<unsigned char>(comp.prec >= 8 ? value >> (comp.prec - 8) : value * 255 / max);
}

// Guards what Sample and CopyPixels rely on. One index must reach the same pixel in each
// component, so subsampled or differently sized components are refused, and a depth of 1 to 16
// bits keeps the shifts in range and the divisor above zero.
bool IsUsable(const opj_image_t& image)
{
    if (image.numcomps < 1 || image.numcomps > 4 || image.color_space == OPJ_CLRSPC_CMYK) return false;
    const opj_image_comp_t& first = image.comps[0];
    if (first.w == 0 || first.h == 0 || uint64_t(first.w) * first.h > kMaxPixels) return false;
    for (OPJ_UINT32 i = 0; i < image.numcomps; ++i) {
        const opj_image_comp_t& comp = image.comps[i];
        if (!comp.data || comp.dx != 1 || comp.dy != 1 || comp.w != first.w || comp.h != first.h || comp.prec < 1 ||
            comp.prec > 16)
            return false;
    }
    return true;
}

void CopyPixels(const opj_image_t& source, wxImage& out)
{
    const opj_image_comp_t* comps = source.comps;
    const bool grey = source.numcomps < 3;
    // Two components are grey and alpha, four are colour and alpha; alpha comes last.
    const bool alpha = source.numcomps == 2 || source.numcomps == 4;
    const size_t pixels = size_t(comps[0].w) * comps[0].h;
    out.Create(int(comps[0].w), int(comps[0].h), false);
    if (alpha) out.InitAlpha();
    unsigned char* rgb = out.GetData();
    for (size_t i = 0; i < pixels; ++i) {
        for (int c = 0; c < 3; ++c) rgb[i * 3 + c] = Sample(comps[grey ? 0 : c], i);
        if (alpha) out.GetAlpha()[i] = Sample(comps[source.numcomps - 1], i);
    }
}

// As many resolution levels as the smaller side allows, at most six.
int ResolutionsFor(int width, int height)
{
    // For 100 x 20 the powers 2, 4, 8 and 16 fit into 20 but 32 does not, which gives 5 levels. A
    // side of 1 gives 1.
    int levels = 1;
    while (levels < 6 && (1 << levels) <= std::min(width, height)) ++levels;
    return levels;
}
}  // namespace

bool CQzJpeg2000::Decode(const void* bytes, size_t size, wxImage& out)
{
    const bool jp2 = StartsWith(bytes, size, kJp2Signature, sizeof kJp2Signature);
    if (!jp2 && !StartsWith(bytes, size, kCodestreamStart, sizeof kCodestreamStart)) return false;
    Codec codec(opj_create_decompress(jp2 ? OPJ_CODEC_JP2 : OPJ_CODEC_J2K));
    Stream stream(opj_stream_create(OPJ_J2K_STREAM_CHUNK_SIZE, OPJ_TRUE));
    if (!codec || !stream) return false;
    Silence(codec.get());
    opj_dparameters_t parameters;
    opj_set_default_decoder_parameters(&parameters);
    Reader reader{static_cast<const unsigned char*>(bytes), size};
    // The null free function leaves the reader alone, as it is a local of this function.
    opj_stream_set_user_data(stream.get(), &reader, nullptr);
    opj_stream_set_user_data_length(stream.get(), size);
    opj_stream_set_read_function(stream.get(), &ReadBytes);
    opj_stream_set_skip_function(stream.get(), &SkipRead);
    opj_stream_set_seek_function(stream.get(), &SeekRead);
    opj_image_t* header = nullptr;
    if (!opj_setup_decoder(codec.get(), &parameters) || !opj_read_header(stream.get(), codec.get(), &header))
        return false;
    Image image(header);
    // Checked from the header alone, before opj_decode allocates the samples. One factor is
    // widened first so that the product is computed in 64 bits.
    if (uint64_t(image->x1 - image->x0) * (image->y1 - image->y0) > kMaxPixels) return false;
    if (!opj_decode(codec.get(), stream.get(), image.get()) || !opj_end_decompress(codec.get(), stream.get()) ||
        !IsUsable(*image))
        return false;
    CopyPixels(*image, out);
    return out.IsOk();
}

bool CQzJpeg2000::Encode(const wxImage& image, bool grey, std::string& out)
{
    if (!image.IsOk()) return false;
    const int width = image.GetWidth(), height = image.GetHeight();
    const int components = grey ? 1 : 3;
    opj_image_cmptparm_t parameters[3] = {};
    for (opj_image_cmptparm_t& p : parameters) {
        p.dx = p.dy = 1;
        p.w = OPJ_UINT32(width);
        p.h = OPJ_UINT32(height);
        p.prec = 8;
    }
    Image made(opj_image_create(OPJ_UINT32(components), parameters, grey ? OPJ_CLRSPC_GRAY : OPJ_CLRSPC_SRGB));
    if (!made) return false;
    // opj_image_create sets up the components; the encoder takes the image area from these fields.
    made->x1 = OPJ_UINT32(width);
    made->y1 = OPJ_UINT32(height);
    const unsigned char* rgb = image.GetData();
    // Grey takes the red byte, which equals the other two when the caller's grey flag comes from
    // IsGrayScale. Alpha is not stored.
    for (size_t i = 0, n = size_t(width) * height; i < n; ++i)
        for (int c = 0; c < components; ++c) made->comps[c].data[i] = rgb[i * 3 + c];

    opj_cparameters_t coding;
    opj_set_default_encoder_parameters(&coding);
    coding.tcp_numlayers = 1;
    // Rate 0 in the single layer asks for lossless coding.
    coding.tcp_rates[0] = 0;
    coding.cp_disto_alloc = 1;
    // The colour transform works on three components, so grey must go without it.
    coding.tcp_mct = grey ? 0 : 1;
    coding.numresolution = ResolutionsFor(width, height);
    Codec codec(opj_create_compress(OPJ_CODEC_JP2));
    Stream stream(opj_stream_create(OPJ_J2K_STREAM_CHUNK_SIZE, OPJ_FALSE));
    if (!codec || !stream) return false;
    Silence(codec.get());
    out.clear();
    Writer writer{&out};
    opj_stream_set_user_data(stream.get(), &writer, nullptr);
    opj_stream_set_write_function(stream.get(), &WriteBytes);
    opj_stream_set_skip_function(stream.get(), &SkipWrite);
    opj_stream_set_seek_function(stream.get(), &SeekWrite);
    // The calls must run in this order, and && stops at the first failure. out may then hold part
    // of a file, so its content counts only when the result is true.
    return opj_setup_encoder(codec.get(), &coding, made.get()) &&
           opj_start_compress(codec.get(), made.get(), stream.get()) && opj_encode(codec.get(), stream.get()) &&
           opj_end_compress(codec.get(), stream.get());
}
