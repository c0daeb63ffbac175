/*
 * Creates document streams from a caller's byte source and opens existing ones as memory streams.
 * New reads the source, encodes the bytes if asked and adds them with a dictionary of their own;
 * Open fetches the stored or decoded bytes and hands them to the AS table. Stream reading and
 * opening go through that table's entries, and MuPDF work runs inside guarded calls whose errors
 * are raised after clean-up where something must be released.
 */
#include "CosStreams.h"

#include <cstring>

#include "CoreRuntime.h"
#include "CosLzwEncoder.h"
#include "tables/ASTable.h"
#include "tables/COSTable.h"

namespace {
constexpr int kMostFilters = 8;
constexpr ASInt32 kReadChunk = 64 * 1024;

// The table is looked up anew for each use and may come back null, which EntryOrRaise turns into
// an error, as it does an empty slot.
HFTCell ASTable()
{
    CoreRuntime& core = CoreRuntime::Get();
    HFTCell cell;
    cell.table = core.Servers().Lookup(core.Atoms().FromString("AS"), &cell.version);
    return cell;
}

template <class Proc>
Proc EntryOrRaise(HFTCell cell, int slot)
{
    HFTEntry entry = cell.table ? cell.table[slot] : nullptr;
    if (!entry) CoreErrors::Raise(kVxErrGeneral);
    return reinterpret_cast<Proc>(entry);
}

// Takes over the caller's reference. The storage belongs to the buffer, so the bytes are copied
// out before it is dropped.
std::string TakeBuffer(fz_context* ctx, fz_buffer* buffer)
{
    unsigned char* data = nullptr;
    size_t size = fz_buffer_storage(ctx, buffer, &data);
    std::string bytes(reinterpret_cast<const char*>(data), size);
    fz_drop_buffer(ctx, buffer);
    return bytes;
}

bool IsFilter(const char* name, const char* full, const char* abbreviation)
{
    return !std::strcmp(name, full) || !std::strcmp(name, abbreviation);
}
}  // namespace

// Skips to start by reading and discarding, so the source needs no seeking. With start 10 and
// length 5 it reads up to 15 bytes and returns the last 5; length -1 reads to the end. A source
// that ends early gives what there is, or an empty string if it never passes start.
std::string CosStreams::ReadSource(ASStream source, ASInt32 start, ASInt32 length)
{
    if (!source || start < 0 || length < -1) CoreErrors::Raise(kVxErrBadParameter);
    auto read = EntryOrRaise<AS_StreamRead_Proc>(ASTable(), AS_StreamRead_Slot);
    std::string bytes;
    std::string chunk(kReadChunk, '\0');
    size_t wanted = length < 0 ? SIZE_MAX : static_cast<size_t>(start) + static_cast<size_t>(length);
    while (bytes.size() < wanted) {
        // Asking for no more than is still wanted leaves the rest of the source unread.
        ASInt32 ask = static_cast<ASInt32>(std::min<size_t>(kReadChunk, wanted - bytes.size()));
        ASInt32 got = read(chunk.data(), 1, ask, source);
        if (got <= 0) break;
        bytes.append(chunk.data(), static_cast<size_t>(got));
    }
    return bytes.size() > static_cast<size_t>(start) ? bytes.substr(static_cast<size_t>(start)) : std::string();
}

CosObj CosStreams::New(CosDoc doc, ASStream source, ASInt32 start, bool encode, CosObj dict, CosObj parms,
                       ASInt32 length)
{
    // The source is read before access to the document is opened, so a bad range or missing entry
    // raises with nothing to undo.
    std::string bytes = ReadSource(source, start, length);
    CosAccess access(doc);
    fz_context* ctx = access.Ctx();
    pdf_obj* given = dict.id ? access.Dict(dict) : nullptr;
    pdf_obj* decodeParms = parms.id ? access.Object(parms) : nullptr;
    pdf_obj* streamDict = nullptr;
    int hasFilter = 0;
    access.Call([&] {
        // The new stream gets its own dictionary, so adding DecodeParms does not alter the
        // caller's. The reference is resolved first because MuPDF's deep copy of a reference is
        // just the same reference.
        streamDict = given ? pdf_deep_copy_obj(ctx, pdf_resolve_indirect(ctx, given)) : pdf_new_dict(ctx, access.Pdf(), 2);
        if (decodeParms) pdf_dict_put(ctx, streamDict, PDF_NAME(DecodeParms), decodeParms);
        // This flag later tells MuPDF that the data is already encoded, so that it keeps the
        // Filter entry. With encode off, the caller's bytes must therefore already match that
        // filter.
        hasFilter = !pdf_is_null(ctx, pdf_dict_get(ctx, streamDict, PDF_NAME(Filter)));
    });
    // Releases the dictionary on every way out, including an error raised while encoding; the
    // added stream holds its own reference.
    struct Drop {
        fz_context* ctx;
        pdf_obj* obj;
        ~Drop() { pdf_drop_obj(ctx, obj); }
    } drop{ctx, streamDict};
    if (encode) bytes = Encoded(access, streamDict, std::move(bytes));
    pdf_obj* made = nullptr;
    fz_buffer* data = nullptr;
    ASErrorCode code = MuPdfCall::Run(ctx, [&] {
        data = fz_new_buffer_from_copied_data(ctx, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
        made = pdf_add_stream(ctx, access.Pdf(), data, streamDict, hasFilter);
    });
    // The drop comes before the error check so that a failed add does not leak the buffer; MuPDF
    // accepts null here.
    fz_drop_buffer(ctx, data);
    if (code) CoreErrors::Raise(code);
    access.Changed();
    return access.Adopt(made);
}

// Encoding runs the filters in reverse, so that decoding in the listed order gives the bytes back.
std::string CosStreams::Encoded(CosAccess& access, pdf_obj* dict, std::string bytes)
{
    fz_context* ctx = access.Ctx();
    const char* filters[kMostFilters] = {};
    int count = 0;
    access.Call([&] {
        pdf_obj* filter = pdf_dict_get(ctx, dict, PDF_NAME(Filter));
        // Filter may be one name or an array of names. With neither, count stays 0 and the bytes
        // pass through unchanged.
        if (pdf_is_name(ctx, filter)) filters[count++] = pdf_to_name(ctx, filter);
        for (int i = 0; pdf_is_array(ctx, filter) && i < pdf_array_len(ctx, filter) && count < kMostFilters; ++i)
            filters[count++] = pdf_to_name(ctx, pdf_array_get(ctx, filter, i));
    });
    // For [LZWDecode FlateDecode] the bytes are deflated at index 1, then LZW-coded at index 0; a
    // reader undoes LZW first.
    for (int i = count - 1; i >= 0; --i) bytes = EncodedWith(access, filters[i], std::move(bytes));
    return bytes;
}

// Applies one filter, known by its full or short name. A filter with no encoder here, such as
// ASCII85Decode, raises instead of storing bytes that contradict the dictionary.
std::string CosStreams::EncodedWith(CosAccess& access, const char* filter, std::string bytes)
{
    if (IsFilter(filter, "LZWDecode", "LZW")) return CosLzwEncoder::Encode(bytes);
    // Image data arrives already compressed.
    if (IsFilter(filter, "DCTDecode", "DCT") || !std::strcmp(filter, "JPXDecode")) return bytes;
    if (!IsFilter(filter, "FlateDecode", "Fl")) CoreErrors::Raise(kVxErrBadParameter);
    fz_context* ctx = access.Ctx();
    unsigned char* packed = nullptr;
    size_t size = 0;
    access.Call([&] {
        packed = fz_new_deflated_data(ctx, &size, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                                      FZ_DEFLATE_DEFAULT);
    });
    // The deflated block was allocated by MuPDF, so it is copied and then given back with fz_free.
    std::string result(reinterpret_cast<const char*>(packed), size);
    fz_free(ctx, packed);
    return result;
}

ASStream CosStreams::Open(CosObj stream, ASInt32 mode)
{
    if (mode != kCosStreamStored && mode != kCosStreamDecoded) CoreErrors::Raise(kVxErrBadParameter);
    std::string bytes;
    {
        // The block ends document access before the AS entry is called; only the copied bytes are
        // needed from there on.
        CosAccess access(stream);
        pdf_obj* o = access.Object(stream);
        int isStream = 0;
        access.Call([&] { isStream = pdf_is_stream(access.Ctx(), o); });
        if (!isStream) CoreErrors::Raise(kVxErrBadParameter);
        // Stored mode leaves the filters applied; decoded mode undoes them.
        if (mode == kCosStreamStored) {
            fz_buffer* raw = nullptr;
            access.Call([&] { raw = pdf_load_raw_stream(access.Ctx(), o); });
            bytes = TakeBuffer(access.Ctx(), raw);
        } else {
            bytes = Decoded(access, o);
        }
    }
    auto open = EntryOrRaise<AS_MemStreamOpen_Proc>(ASTable(), AS_MemStreamOpen_Slot);
    return open(bytes.data(), static_cast<ASInt32>(bytes.size()));
}

std::string CosStreams::Decoded(CosAccess& access, pdf_obj* stream)
{
    fz_context* ctx = access.Ctx();
    int isJpx = 0;
    access.Call([&] { isJpx = pdf_is_jpx_image(ctx, stream); });
    if (isJpx) return ImageSamples(access, stream);
    fz_buffer* decoded = nullptr;
    access.Call([&] { decoded = pdf_load_stream(ctx, stream); });
    return TakeBuffer(ctx, decoded);
}

// JPEG 2000 has no stream filter in MuPDF: the image is decoded and its samples given, row by row.
std::string CosStreams::ImageSamples(CosAccess& access, pdf_obj* stream)
{
    fz_context* ctx = access.Ctx();
    fz_image* image = nullptr;
    fz_pixmap* pixmap = nullptr;
    fz_buffer* samples = nullptr;
    ASErrorCode code = MuPdfCall::Run(ctx, [&] {
        image = pdf_load_image(ctx, access.Pdf(), stream);
        pixmap = fz_get_pixmap_from_image(ctx, image, nullptr, nullptr, nullptr, nullptr);
        // A pixmap row can be padded, so the stride may exceed the bytes in use. At width 100 with
        // 3 components, 300 bytes are taken from each row and the padding is left out.
        size_t row = static_cast<size_t>(pixmap->w) * pixmap->n;
        samples = fz_new_buffer(ctx, row * pixmap->h + 1);
        for (int y = 0; y < pixmap->h; ++y)
            fz_append_data(ctx, samples, fz_pixmap_samples(ctx, pixmap) + y * fz_pixmap_stride(ctx, pixmap), row);
    });
    // The pixmap and image are released on success and failure alike; the samples buffer is
    // dropped here only on failure, since TakeBuffer consumes it otherwise.
    fz_drop_pixmap(ctx, pixmap);
    fz_drop_image(ctx, image);
    if (code) {
        fz_drop_buffer(ctx, samples);
        CoreErrors::Raise(code);
    }
    return TakeBuffer(ctx, samples);
}
