/*
 * Makes document streams from AS streams and gives a stream's bytes back as an in-memory AS
 * stream. Making one reads the whole source, then takes the document, prepares the dictionary,
 * encodes the bytes if asked and has MuPDF add the stream. Opening one copies the stored or
 * decoded bytes out under the document's lock and leaves the document before the memory stream is
 * made. Data passes between the steps as whole strings, and the dictionary prepared first decides
 * which encoders run.
 */
#include "CosStreams.h"

#include <algorithm>
#include <cstring>

#include "runtime/CoreRuntime.h"
#include "cos/CosJpegEncoder.h"
#include "cos/CosLzwEncoder.h"
#include "tables/ASTable.h"
#include "tables/COSTable.h"

namespace vx::core {

namespace {
constexpr int kMostFilters = 8;
constexpr ASInt32 kReadChunk = 64 * 1024;
// The fax width PDF takes when the parameters give none.
constexpr int kFaxColumns = 1728;
// The start that takes the data from where the source stands, as a procedure stream must.
constexpr ASInt32 kStartHere = -1;

// The table is looked up by name on each call; a failed lookup leaves it null, which EntryOrRaise
// turns into an error.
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
    // A missing table and an empty slot end in the same raise, so callers can use the returned
    // procedure without a test.
    HFTEntry entry = cell.table ? cell.table[slot] : nullptr;
    if (!entry) CoreErrors::Raise(kVxErrGeneral);
    return reinterpret_cast<Proc>(entry);
}

// Takes over the caller's reference. The bytes are copied before the drop because data points into
// the buffer's own storage.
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

// AS streams do not seek: the data starts `start` bytes after where the source stands.
std::string CosStreams::ReadSource(ASStream source, ASInt32 start, ASInt32 length)
{
    // Both numbers have -1 as a special value: start -1 skips nothing, length -1 reads to the end.
    // Anything lower is refused.
    if (!source || start < kStartHere || length < -1) CoreErrors::Raise(kVxErrBadParameter);
    if (start == kStartHere) start = 0;
    auto read = EntryOrRaise<AS_StreamRead_Proc>(ASTable(), AS_StreamRead_Slot);
    std::string bytes;
    std::string chunk(kReadChunk, '\0');
    // The count includes the bytes to be skipped: start 10 and length 100 read 110 bytes, of which
    // the first 10 are cut off at the end. Without a length only the end of the source stops the
    // loop.
    size_t wanted = length < 0 ? SIZE_MAX : static_cast<size_t>(start) + static_cast<size_t>(length);
    while (bytes.size() < wanted) {
        // The last request is trimmed so that nothing past the wanted range is taken from the
        // source: for 70000 bytes, a full read of 65536 is followed by a request for 4464.
        ASInt32 ask = static_cast<ASInt32>(std::min<size_t>(kReadChunk, wanted - bytes.size()));
        ASInt32 got = read(chunk.data(), 1, ask, source);
        // Zero and negative results both end the reading without an error, so a short source gives
        // fewer bytes than were asked for.
        if (got <= 0) break;
        bytes.append(chunk.data(), static_cast<size_t>(got));
    }
    // A source that ended before start gives an empty string; substr would throw for a position
    // beyond the end.
    return bytes.size() > static_cast<size_t>(start) ? bytes.substr(static_cast<size_t>(start)) : std::string();
}

CosObj CosStreams::New(CosDoc doc, ASStream source, ASInt32 start, bool encode, CosObj dict, CosObj parms,
                       ASInt32 length)
{
    // Read before the access is made, so the source's read procedure does not run under the lock
    // this call takes.
    std::string bytes = ReadSource(source, start, length);
    CosAccess access(doc);
    fz_context* ctx = access.Ctx();
    pdf_obj* given = dict.id ? access.Dict(dict) : nullptr;
    pdf_obj* decodeParms = parms.id ? access.Object(parms) : nullptr;
    pdf_obj* streamDict = nullptr;
    int hasFilter = 0;
    access.Call([&] {
        // Working on a copy keeps the DecodeParms entry put in below out of the caller's
        // dictionary. The reference is resolved first because deep-copying an indirect object
        // gives only the same reference.
        streamDict = given ? pdf_deep_copy_obj(ctx, pdf_resolve_indirect(ctx, given)) : pdf_new_dict(ctx, access.Pdf(), 2);
        if (decodeParms) pdf_dict_put(ctx, streamDict, PDF_NAME(DecodeParms), decodeParms);
        // Tells pdf_add_stream that the bytes are in filtered form. When encode is false and a
        // Filter is present, the source is therefore taken as already encoded.
        hasFilter = !pdf_is_null(ctx, pdf_dict_get(ctx, streamDict, PDF_NAME(Filter)));
    });
    // Lets go of the dictionary on every way out from here, including a raise from an encoder.
    struct Drop {
        fz_context* ctx;
        pdf_obj* obj;
        ~Drop() { pdf_drop_obj(ctx, obj); }
    } drop{ctx, streamDict};
    if (encode) bytes = Encoded(access, streamDict, std::move(bytes));
    pdf_obj* made = nullptr;
    fz_buffer* data = nullptr;
    // Run is used rather than Call because the buffer has to be dropped before the error is
    // raised.
    ASErrorCode code = MuPdfCall::Run(ctx, [&] {
        data = fz_new_buffer_from_copied_data(ctx, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
        made = pdf_add_stream(ctx, access.Pdf(), data, streamDict, hasFilter);
    });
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
    pdf_obj* parms[kMostFilters] = {};
    int count = 0;
    access.Call([&] {
        // Filter may be one name or an array of names. With neither, count stays 0 and the bytes
        // come back unchanged.
        pdf_obj* filter = pdf_dict_get(ctx, dict, PDF_NAME(Filter));
        pdf_obj* decodeParms = pdf_dict_get(ctx, dict, PDF_NAME(DecodeParms));
        if (pdf_is_name(ctx, filter)) {
            filters[0] = pdf_to_name(ctx, filter);
            parms[count++] = decodeParms;
        }
        for (int i = 0; pdf_is_array(ctx, filter) && i < pdf_array_len(ctx, filter) && count < kMostFilters; ++i) {
            filters[count] = pdf_to_name(ctx, pdf_array_get(ctx, filter, i));
            // An array of parameters is matched to the filters by position; a single object serves
            // each filter in the list.
            parms[count++] = pdf_is_array(ctx, decodeParms) ? pdf_array_get(ctx, decodeParms, i) : decodeParms;
        }
    });
    // For [FlateDecode DCTDecode] the JPEG step (i = 1) runs first and deflating (i = 0) second,
    // so a reader inflates first and then decodes the JPEG.
    for (int i = count - 1; i >= 0; --i) bytes = EncodedWith(access, filters[i], parms[i], std::move(bytes));
    return bytes;
}

std::string CosStreams::EncodedWith(CosAccess& access, const char* filter, pdf_obj* parms, std::string bytes)
{
    if (IsFilter(filter, "LZWDecode", "LZW")) return CosLzwEncoder::Encode(bytes);
    if (IsFilter(filter, "DCTDecode", "DCT")) return JpegEncoded(access, parms, std::move(bytes));
    if (IsFilter(filter, "CCITTFaxDecode", "CCF")) return FaxEncoded(access, parms, bytes);
    // JPEG 2000 data arrives encoded.
    if (!std::strcmp(filter, "JPXDecode")) return bytes;
    // Flate is the last filter with an encoder here; a name such as ASCIIHexDecode raises.
    if (!IsFilter(filter, "FlateDecode", "Fl")) CoreErrors::Raise(kVxErrBadParameter);
    fz_context* ctx = access.Ctx();
    unsigned char* packed = nullptr;
    size_t size = 0;
    access.Call([&] {
        packed = fz_new_deflated_data(ctx, &size, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                                      FZ_DEFLATE_DEFAULT);
    });
    // The deflated block belongs to MuPDF's allocator, so it is copied and then released with
    // fz_free.
    std::string result(reinterpret_cast<const char*>(packed), size);
    fz_free(ctx, packed);
    return result;
}

// JPEG data passes as it is; samples are compressed with the size the parameters give.
std::string CosStreams::JpegEncoded(CosAccess& access, pdf_obj* parms, std::string bytes)
{
    if (CosJpegEncoder::IsJpeg(bytes)) return bytes;
    int columns = 0, rows = 0, colors = 1;
    access.Call([&] {
        columns = pdf_dict_get_int(access.Ctx(), parms, PDF_NAME(Columns));
        rows = pdf_dict_get_int(access.Ctx(), parms, PDF_NAME(Rows));
        // The type is tested first because a plain get gives 0 for a missing entry, which would
        // replace the default of 1.
        if (pdf_is_int(access.Ctx(), pdf_dict_get(access.Ctx(), parms, PDF_NAME(Colors))))
            colors = pdf_dict_get_int(access.Ctx(), parms, PDF_NAME(Colors));
    });
    std::optional<std::string> jpeg = CosJpegEncoder::Encode(bytes, columns, rows, colors);
    if (!jpeg) CoreErrors::Raise(kVxErrBadParameter);
    return std::move(*jpeg);
}

// One-bit rows, each starting on a byte, in Group 4 (K < 0) or one-dimensional Group 3 (K = 0).
// Mixed coding (K > 0) is written as Group 4 and the parameters changed to say so: the mix only
// bounds how many rows may be two-dimensional, so the data and its description stay one.
std::string CosStreams::FaxEncoded(CosAccess& access, pdf_obj* parms, const std::string& bytes)
{
    fz_context* ctx = access.Ctx();
    int k = 0, columns = kFaxColumns, rows = 0;
    access.Call([&] {
        // A missing K reads as 0 and so selects Group 3.
        k = pdf_dict_get_int(ctx, parms, PDF_NAME(K));
        if (pdf_is_int(ctx, pdf_dict_get(ctx, parms, PDF_NAME(Columns))))
            columns = pdf_dict_get_int(ctx, parms, PDF_NAME(Columns));
        rows = pdf_dict_get_int(ctx, parms, PDF_NAME(Rows));
    });
    // Rounds the row up to whole bytes: 1728 columns take 216 bytes, 1730 take 217. The floor of 1
    // keeps the stride above zero for the division below, which runs before bad columns are
    // refused.
    size_t stride = (static_cast<size_t>(std::max(columns, 1)) + 7) / 8;
    // Without a row count the data decides: 2160 bytes at a stride of 216 make 10 rows, and an
    // incomplete last row is left out.
    if (rows <= 0) rows = static_cast<int>(bytes.size() / stride);
    // The compressor is given only a pointer and the dimensions, so too little data must be
    // refused here or it would read past the end.
    if (columns <= 0 || bytes.size() < stride * rows) CoreErrors::Raise(kVxErrBadParameter);
    // The assignment inside the call also changes the local k, which makes the choice below take
    // Group 4. The parameters must be changed before New adds the stream they describe.
    if (k > 0) access.Call([&] { pdf_dict_put_int(ctx, parms, PDF_NAME(K), k = -1); });
    fz_buffer* fax = nullptr;
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    access.Call([&] {
        fax = k < 0 ? fz_compress_ccitt_fax_g4(ctx, data, columns, rows) : fz_compress_ccitt_fax_g3(ctx, data, columns, rows);
    });
    return TakeBuffer(ctx, fax);
}

ASStream CosStreams::Open(CosObj stream, ASInt32 mode)
{
    if (mode != kCosStreamStored && mode != kCosStreamDecoded) CoreErrors::Raise(kVxErrBadParameter);
    std::string bytes;
    {
        // This block bounds the hold on the document: the bytes are copied into the string, and
        // the lock is released before the AS procedure is called.
        CosAccess access(stream);
        pdf_obj* o = access.Object(stream);
        int isStream = 0;
        access.Call([&] { isStream = pdf_is_stream(access.Ctx(), o); });
        if (!isStream) CoreErrors::Raise(kVxErrBadParameter);
        if (mode == kCosStreamStored) {
            fz_buffer* raw = nullptr;
            // The raw load leaves the stream's filters unapplied, unlike pdf_load_stream in
            // Decoded.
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
    // JPEG 2000 images are picked out first, so for them the decoded form is pixel samples.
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
    // The code is held back until the pixmap and image are dropped; pointers a failed step never
    // set are still null, which the drops accept.
    ASErrorCode code = MuPdfCall::Run(ctx, [&] {
        image = pdf_load_image(ctx, access.Pdf(), stream);
        pixmap = fz_get_pixmap_from_image(ctx, image, nullptr, nullptr, nullptr, nullptr);
        // A row is width times components, without padding: 100 pixels of 3 components make 300
        // bytes. The stride may be larger, so rows are copied one at a time to pack them.
        size_t row = static_cast<size_t>(pixmap->w) * pixmap->n;
        samples = fz_new_buffer(ctx, row * pixmap->h + 1);
        for (int y = 0; y < pixmap->h; ++y)
            fz_append_data(ctx, samples, fz_pixmap_samples(ctx, pixmap) + y * fz_pixmap_stride(ctx, pixmap), row);
    });
    fz_drop_pixmap(ctx, pixmap);
    fz_drop_image(ctx, image);
    if (code) {
        fz_drop_buffer(ctx, samples);
        CoreErrors::Raise(code);
    }
    return TakeBuffer(ctx, samples);
}

}  // namespace vx::core
