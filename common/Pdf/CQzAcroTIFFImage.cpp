/*
 * Converts between TIFF files and PDF image XObjects, with libtiff working through callbacks on
 * the descriptor of the image's own file object. Reading goes through ReadingTiff, which opens the
 * file, checks its layout, fills the cached header fields and then hands the layout to a body;
 * CreateXObject's body builds the dictionary, palette, soft mask and sample stream while libtiff
 * is still open. Writing goes through SaveXObject, which recreates the file, sets the tags and
 * copies the decoded samples strip by strip. In both directions libtiff has to be closed before
 * the file object, since closing it can still use the descriptor.
 */
#include "CQzAcroTIFFImage.h"
#include "NativePath.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <climits>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "CommonStringIds.h"
#include "Cos/CQzBuffer.h"
#include "Cos/CQzCosArray.h"
#include "Cos/QzFilterNameAtom.h"
#include "Files/CQzBinaryFile.h"
#include "FullIO.h"
#include "Pdf/CQzCosStream.h"
#include "Pdf/CQzTIFFProgress.h"
#include "Pdf/CQzTIFFStripStream.h"
#include "Pdf/UImageDictUtils.h"
#include "Utilities/CQzError.h"
#include "Utilities/QzGuard.h"
#include "Converters/QzText.h"
#include "tables/COSTable.h"
#include "tables/PDModelTable.h"

namespace {
// The source name under which exceptions from this code are logged.
constexpr const char* kSource = "Pdf\\CQzAcroTIFFImage";
// The compression argument of CreateXObject for which no Filter key is written.
constexpr int kNoCompression = 5;
// No single allocation of libtiff for a file from outside grows beyond this.
constexpr tmsize_t kMostTiffMemory = tmsize_t(256) * 1024 * 1024;
// The strip size in bytes that WriteImage aims for when it chooses the rows per strip.
constexpr int kStripBytesWish = 16384;
// An 8-bit sample can select 256 entries, so each of the three colour maps has this length.
constexpr int kPaletteEntries = 256;

// The handle is the descriptor number stored in a pointer, as OpenTiff passes it, so it must not
// be dereferenced.
int FdOf(thandle_t handle) { return static_cast<int>(reinterpret_cast<intptr_t>(handle)); }

tmsize_t ReadFd(thandle_t handle, void* buffer, tmsize_t size)
{
    return vx::FullIO::Read(FdOf(handle), buffer, static_cast<size_t>(size));
}

tmsize_t WriteFd(thandle_t handle, void* buffer, tmsize_t size)
{
    // The result is all or nothing: the full size when everything was written, otherwise -1, so
    // libtiff does not see a partial count.
    return vx::FullIO::Write(FdOf(handle), buffer, static_cast<size_t>(size)) ? size : -1;
}

toff_t SeekFd(thandle_t handle, toff_t offset, int whence)
{
    // A failed lseek returns -1, which becomes the largest toff_t and so differs from the offset
    // libtiff asked for.
    return static_cast<toff_t>(lseek(FdOf(handle), static_cast<off_t>(offset), whence));
}

// The file object owns the descriptor; libtiff only lets go of it.
int LeaveOpen(thandle_t) { return 0; }

toff_t SizeOfFd(thandle_t handle)
{
    struct stat info;
    // A descriptor that cannot be examined counts as an empty file.
    return fstat(FdOf(handle), &info) == 0 ? static_cast<toff_t>(info.st_size) : 0;
}

// Returning 0 tells libtiff that the file cannot be mapped, so it reads through ReadFd and SeekFd
// instead.
int NoMapping(thandle_t, void**, toff_t*) { return 0; }
void NoUnmapping(thandle_t, void*, toff_t) {}

// Reports the message first and then throws, so the catcher only has to handle the failure. Being
// noreturn, it can end a switch default or a check without a return after it.
[[noreturn]] void Refuse(int messageId)
{
    QzReportError(&QzErrorLog(), messageId);
    QzThrowStep(kQzStepCreateFailed);
}

// A core error is written to the exception log; the helpers' own step failures were reported.
void LogUnlessStepFailure(const char* function, int line)
{
    // Rethrows the exception being handled to find out its type, so this may only be called from
    // inside a catch block; with no current exception the bare throw would end the program.
    try {
        throw;
    } catch (QzStepFailure) {
        // Reported where it was thrown (Refuse); a second entry would only repeat it.
    } catch (...) {
        vx::LogHandledException(kSource, function, line);
    }
}

bool IsSupportedDepth(int bits) { return bits == 1 || bits == 2 || bits == 4 || bits == 8 || bits == 16; }

// Grey is min-is-black unless the image's Decode or its BlackIs1 parameter says otherwise.
uint16_t GreyPhotometric(CQzCosDict& dict)
{
    uint16_t photometric = PHOTOMETRIC_MINISBLACK;
    // Only a two-element array of integers is looked at, and only 1 0 turns the meaning round; a
    // Decode of another type or length leaves min-is-black.
    CQzCosArray decode(dict.GetDoc(), dict.GetKeyCosObj(QzAtom("Decode"), false));
    if (decode.GetType() == kQzCosArray && decode.GetLength() == 2 &&
        CQzCosObj(dict.GetDoc(), decode.GetCosObjByIndex(0)).GetType() == kQzCosInteger &&
        CQzCosObj(dict.GetDoc(), decode.GetCosObjByIndex(1)).GetType() == kQzCosInteger) {
        if (decode.GetIntByIndex(0) == 1 && decode.GetIntByIndex(1) == 0) photometric = PHOTOMETRIC_MINISWHITE;
    }
    CQzCosDict parms(dict.GetDoc(), dict.GetKeyCosObj(QzAtom("DecodeParms"), false));
    if (parms.GetType() == kQzCosDict) {
        // A boolean BlackIs1 is applied last and so decides over what Decode gave; with the key
        // absent the earlier result stays.
        CQzCosObj blackIs1(dict.GetDoc(), parms.GetKeyCosObj(QzAtom("BlackIs1"), false));
        if (blackIs1.GetType() == kQzCosBoolean)
            photometric = blackIs1.GetBool() ? PHOTOMETRIC_MINISWHITE : PHOTOMETRIC_MINISBLACK;
    }
    return photometric;
}

// The palette's bytes: a string's, or a stream's decoded.
std::string LookupBytes(CosDoc doc, CosObj lookup, size_t wanted)
{
    // A lookup that is neither string nor stream gives no bytes, which leaves WritePalette's
    // colour map black.
    CQzCosObj table(doc, lookup);
    if (table.GetType() == kQzCosString) {
        ASInt32 length = 0;
        // A null pointer from the core is turned into an empty string, because std::string must
        // not be built from null.
        const char* bytes = QZ_CALL(gCOSHFT, COS_StringValue)(lookup, &length);
        return std::string(bytes ? bytes : "", bytes ? static_cast<size_t>(length) : 0);
    }
    if (table.GetType() != kQzCosStream) return {};
    CQzCosStream stream(doc, lookup);
    stream.OpenStream(kCosStreamDecoded);
    // Reading stops at the wanted size, so an overlong stream does not grow the result beyond what
    // the palette can use.
    return stream.ReadAll(wanted);
}

void SwapToMachineOrder(unsigned char* samples, tmsize_t bytes)
{
    // PDF stores 16-bit samples high byte first, while libtiff takes them in the machine's order.
    // The bytes 12 34 (hex) must read as 0x1234, so a little-endian machine swaps each pair and a
    // big-endian one leaves them alone.
    if (std::endian::native == std::endian::little)
        TIFFSwabArrayOfShort(reinterpret_cast<uint16_t*>(samples), bytes / 2);
}
}  // namespace

CQzAcroTIFFImage::CQzAcroTIFFImage(CQzFilePath* path) : CQzAcroImage(path) {}

// Closes a handle still open here, while the base class still has the file object; the base
// destructor deletes that object afterwards.
CQzAcroTIFFImage::~CQzAcroTIFFImage() { CloseTiff(); }

// Formats libtiff's message into a fixed buffer, cutting it at 1023 characters, and passes it to
// the error log. The 1 returned tells libtiff that the message is handled, so its global handler
// is not called too.
int CQzAcroTIFFImage::ReportError(TIFF*, void*, const char*, const char* format, va_list args)
{
    char text[1024];
    std::vsnprintf(text, sizeof text, format, args);
    QzReportError(&QzErrorLog(), CommonStringIds::kTiffError, text);
    return 1;
}

// Returning 1 marks the warning as handled, which keeps it from libtiff's global handler.
int CQzAcroTIFFImage::IgnoreWarning(TIFF*, void*, const char*, const char*, va_list) { return 1; }

// Needs m_file to be open already, since its descriptor becomes libtiff's handle. Returns null on
// failure, and the file object then stays open for the caller to close.
TIFF* CQzAcroTIFFImage::OpenTiff(const char* mode)
{
    TIFFOpenOptions* options = TIFFOpenOptionsAlloc();
    if (!options) return nullptr;
    TIFFOpenOptionsSetErrorHandlerExtR(options, &ReportError, nullptr);
    TIFFOpenOptionsSetWarningHandlerExtR(options, &IgnoreWarning, nullptr);
    TIFFOpenOptionsSetMaxSingleMemAlloc(options, kMostTiffMemory);
    // The name only serves libtiff's messages; the file itself is reached through the handle.
    const std::string name = vx::NativePath::ToBytes(m_path->GetPath());
    m_tiff = TIFFClientOpenExt(name.c_str(), mode, reinterpret_cast<thandle_t>(intptr_t(m_file->GetHandle())), &ReadFd,
                               &WriteFd, &SeekFd, &LeaveOpen, &SizeOfFd, &NoMapping, &NoUnmapping, options);
    // The options are needed only during the open call, so they are freed whether or not it
    // succeeded.
    TIFFOpenOptionsFree(options);
    return m_tiff;
}

// May be called repeatedly, because the handle is reset to null. For a file being written,
// TIFFClose can still write through the descriptor, so the file object has to be open until this
// returns.
void CQzAcroTIFFImage::CloseTiff()
{
    if (m_tiff) TIFFClose(m_tiff);
    m_tiff = nullptr;
}

void CQzAcroTIFFImage::ReopenForReading()
{
    // Closing first gives a fresh descriptor at the start of the file and ends any earlier write
    // access.
    if (m_file->IsOpen()) m_file->Close();
    m_file->Open(*m_path, CQzBinaryFile::kRead);
}

template <class Field>
Field CQzAcroTIFFImage::FromHeader(const Field& field)
{
    // The field comes in by reference so that the return below sees the value ReadHeader has just
    // stored; a copy taken at the call would still hold the old one.
    if (!m_headerRead) ReadHeader();
    return field;
}

bool CQzAcroTIFFImage::GetResolution(double* x, double* y)
{
    // Either pointer may be null when the caller wants one axis only.
    if (x) *x = FromHeader(m_resolutionX);
    if (y) *y = FromHeader(m_resolutionY);
    return true;
}

int CQzAcroTIFFImage::GetWidth() { return FromHeader(m_width); }

int CQzAcroTIFFImage::GetHeight() { return FromHeader(m_height); }

int16_t CQzAcroTIFFImage::GetBitsPerComponent() { return FromHeader(m_bitsPerComponent); }

QzColorSpaceKind CQzAcroTIFFImage::GetColorSpaceKind() { return FromHeader(m_colorKind); }

void CQzAcroTIFFImage::ReadHeader()
{
    // ReadingTiff fills the header fields before it calls the body, so an empty body is enough.
    ReadingTiff([](const Layout&) {});
}

template <class Body>
void CQzAcroTIFFImage::ReadingTiff(Body&& body)
{
    // The file object is opened before libtiff because OpenTiff takes its descriptor.
    ReopenForReading();
    if (!m_file->IsOpen()) QzThrowStep(kQzStepCreateFailed);
    // The C in the mode turns off libtiff's strip chopping, so strips appear as the file stores
    // them.
    if (!OpenTiff("rC")) {
        m_file->Close();
        QzThrowStep(kQzStepCreateFailed);
    }
    try {
        const Layout layout = ReadLayout();
        ReadResolution();
        // Set only after layout and resolution were read without an exception; a refused file is
        // therefore read again, and refused again, at the next getter call.
        m_headerRead = true;
        body(layout);
    } catch (...) {
        // The same clean-up as on success, done before the exception goes on, so that no libtiff
        // handle outlives the descriptor it uses.
        CloseTiff();
        ReopenForReading();
        throw;
    }
    CloseTiff();
    ReopenForReading();
}

// Contiguous strips of grey, RGB, CMYK or 8-bit palette samples, optionally with an alpha sample.
CQzAcroTIFFImage::Layout CQzAcroTIFFImage::ReadLayout()
{
    uint32_t width = 0, height = 0;
    uint16_t bits = 1, planar = PLANARCONFIG_CONTIG;
    Layout layout;
    // A missing tag leaves the zero in place, and the check further down refuses it.
    TIFFGetField(m_tiff, TIFFTAG_IMAGEWIDTH, &width);
    TIFFGetField(m_tiff, TIFFTAG_IMAGELENGTH, &height);
    TIFFGetFieldDefaulted(m_tiff, TIFFTAG_BITSPERSAMPLE, &bits);
    TIFFGetFieldDefaulted(m_tiff, TIFFTAG_SAMPLESPERPIXEL, &layout.samplesPerPixel);
    TIFFGetFieldDefaulted(m_tiff, TIFFTAG_PLANARCONFIG, &planar);
    // The plain getter is used because there is no sensible default: without this tag the samples'
    // meaning is unknown.
    if (!TIFFGetField(m_tiff, TIFFTAG_PHOTOMETRIC, &layout.photometric))
        Refuse(CommonStringIds::kTiffInvalidColorSpace);
    switch (layout.photometric) {
    case PHOTOMETRIC_MINISWHITE:
    // Both polarities count as grey here; CreateXObject inverts the samples of a min-is-white
    // file.
    case PHOTOMETRIC_MINISBLACK: m_colorKind = kQzDeviceGray; break;
    case PHOTOMETRIC_RGB:
        m_colorKind = kQzDeviceRGB;
        layout.colorSamples = 3;
        break;
    case PHOTOMETRIC_PALETTE:
        // Eight bits guarantee 256 entries in each colour map, which MakePaletteColorSpace relies
        // on when it walks them.
        if (bits != 8) Refuse(CommonStringIds::kTiffOnlyEightBitPalette);
        m_colorKind = kQzIndexedRGB;
        break;
    case PHOTOMETRIC_SEPARATED:
        m_colorKind = kQzDeviceCMYK;
        layout.colorSamples = 4;
        break;
    default: Refuse(CommonStringIds::kTiffInvalidColorSpace);
    }
    // Says whether samples follow the colour ones. An RGB file with 4 samples per pixel has 3
    // colour samples, so one is extra.
    const bool extra = layout.samplesPerPixel > layout.colorSamples;
    // The INT_MAX limits make the casts to int below lossless. The planar setting matters only
    // with more than one sample per pixel, and extra samples need a depth of 8 or 16, so 4-bit
    // grey with alpha is refused.
    if (TIFFIsTiled(m_tiff) || width == 0 || height == 0 || width > INT_MAX || height > INT_MAX ||
        !IsSupportedDepth(bits) || layout.samplesPerPixel < layout.colorSamples ||
        (layout.samplesPerPixel > 1 && planar != PLANARCONFIG_CONTIG) || (extra && bits < 8))
        Refuse(CommonStringIds::kTiffInvalidColorSpace);
    uint16_t extraCount = 0;
    uint16_t* extraKinds = nullptr;
    // Only the first extra sample is examined, matching MakeSoftMask, which takes the sample right
    // after the colour ones. An extra sample of another kind leaves alpha false and gets no mask.
    if (extra && TIFFGetField(m_tiff, TIFFTAG_EXTRASAMPLES, &extraCount, &extraKinds) && extraCount > 0)
        layout.alpha = extraKinds[0] == EXTRASAMPLE_ASSOCALPHA || extraKinds[0] == EXTRASAMPLE_UNASSALPHA;
    m_width = static_cast<int>(width);
    m_height = static_cast<int>(height);
    m_bitsPerComponent = static_cast<int16_t>(bits);
    return layout;
}

void CQzAcroTIFFImage::ReadResolution()
{
    uint16_t unit = RESUNIT_INCH;
    float x = 0, y = 0;
    TIFFGetFieldDefaulted(m_tiff, TIFFTAG_RESOLUTIONUNIT, &unit);
    // Both axes must be given; if one is missing, both resolutions become 0.
    const bool given = TIFFGetField(m_tiff, TIFFTAG_XRESOLUTION, &x) && TIFFGetField(m_tiff, TIFFTAG_YRESOLUTION, &y);
    // Converts to dots per inch: 100 per centimetre becomes 254. A unit that is neither inch nor
    // centimetre gives 0, since the numbers then have no absolute size.
    const double perInch = unit == RESUNIT_INCH ? 1.0 : unit == RESUNIT_CENTIMETER ? 2.54 : 0.0;
    m_resolutionX = given ? x * perInch : 0;
    m_resolutionY = given ? y * perInch : 0;
}

bool CQzAcroTIFFImage::SaveXObject(CosObj image, CQzTIFFProgress* progress, double resolution)
{
    if (m_file->IsOpen()) m_file->Close();
    // The file is created anew, so earlier contents at the path are lost even if the write fails
    // later.
    if (!m_file->Open(*m_path, CQzBinaryFile::kRead | CQzBinaryFile::kWrite | CQzBinaryFile::kCreateAlways))
        return false;
    if (!OpenTiff("w")) {
        m_file->Close();
        return false;
    }
    bool written = true;
    try {
        // Built inside the try so that a core error while wrapping the image also becomes a false
        // result.
        CQzCosStream stream(QZ_CALL(gCOSHFT, COS_ObjGetDoc)(image), image);
        WriteImage(stream, progress, resolution);
    } catch (...) {
        LogUnlessStepFailure("CQzAcroTIFFImage::SaveXObject", __LINE__);
        written = false;
    }
    // Comes before the file is closed, reopened or deleted below, since libtiff may still write
    // through the descriptor here.
    CloseTiff();
    if (written) {
        ReopenForReading();
    } else {
        // The file is closed before its path is deleted, so no open handle is left on it.
        m_file->Close();
        m_path->Delete(false, false);
    }
    // Reached after a failed or cancelled write as well, because the catch above lets no exception
    // pass.
    if (progress) progress->End();
    return written;
}

// Sets the tags, then writes the strips. The order matters: the colour map's length depends on the
// bit depth, and the strip sizes depend on width, depth, samples and rows per strip.
void CQzAcroTIFFImage::WriteImage(CQzCosStream& image, CQzTIFFProgress* progress, double resolution)
{
    CQzCosDict& dict = *image.GetDict();
    const int width = dict.GetKeyInt(QzAtom("Width"), true);
    const int height = dict.GetKeyInt(QzAtom("Height"), true);
    // A stencil mask has one bit a sample and no colour space of its own.
    CQzCosObj stencil(dict.GetDoc(), dict.GetKeyCosObj(QzAtom("ImageMask"), false));
    const bool isStencil = stencil.GetType() == kQzCosBoolean && stencil.GetBool();
    // A stencil is treated as one-bit grey, so its polarity comes from GreyPhotometric like that
    // of other grey images.
    const int kind = isStencil ? kQzDeviceGray : QzGetImageColorSpaceKind(dict);
    const int bits = isStencil ? 1 : dict.GetKeyInt(QzAtom("BitsPerComponent"), true);
    if (width <= 0 || height <= 0 || !IsSupportedDepth(bits)) Refuse(CommonStringIds::kTiffInvalidColorSpace);
    uint16_t samples = 1, photometric = PHOTOMETRIC_MINISBLACK;
    SetPhotometric(dict, kind, samples, photometric);
    m_width = width;
    m_height = height;
    m_bitsPerComponent = static_cast<int16_t>(bits);

    if (!TIFFSetField(m_tiff, TIFFTAG_IMAGEWIDTH, uint32_t(width)) ||
        !TIFFSetField(m_tiff, TIFFTAG_IMAGELENGTH, uint32_t(height)) ||
        !TIFFSetField(m_tiff, TIFFTAG_BITSPERSAMPLE, uint16_t(bits)) ||
        !TIFFSetField(m_tiff, TIFFTAG_SAMPLESPERPIXEL, samples) ||
        !TIFFSetField(m_tiff, TIFFTAG_COMPRESSION, uint16_t(COMPRESSION_PACKBITS)) ||
        !TIFFSetField(m_tiff, TIFFTAG_PLANARCONFIG, uint16_t(PLANARCONFIG_CONTIG)) ||
        !TIFFSetField(m_tiff, TIFFTAG_PHOTOMETRIC, photometric))
        QzThrowStep(kQzStepCreateFailed);
    if (photometric == PHOTOMETRIC_PALETTE) WritePalette(dict, kind);
    // Rounds up to whole bytes, in 64 bits so that a wide image cannot overflow. Ten 1-bit pixels
    // take (10 + 7) / 8 = 2 bytes. With the width checked above, the result is at least 1 and can
    // be divided by.
    const int64_t bytesPerRow = (int64_t(bits) * samples * width + 7) / 8;
    // Whole rows that fit the wished size: 1000 RGB pixels of 8 bits take 3000 bytes, which gives
    // 5 rows. A row of 16384 bytes or more gets a strip of its own.
    const uint32_t wish = bytesPerRow < kStripBytesWish ? uint32_t(kStripBytesWish / bytesPerRow) : 1;
    if (!TIFFSetField(m_tiff, TIFFTAG_ROWSPERSTRIP, TIFFDefaultStripSize(m_tiff, wish))) QzThrowStep(kQzStepCreateFailed);
    if (resolution != 0 &&
        (!TIFFSetField(m_tiff, TIFFTAG_RESOLUTIONUNIT, uint16_t(RESUNIT_INCH)) ||
         !TIFFSetField(m_tiff, TIFFTAG_XRESOLUTION, float(resolution)) ||
         !TIFFSetField(m_tiff, TIFFTAG_YRESOLUTION, float(resolution))))
        QzThrowStep(kQzStepCreateFailed);
    WriteStrips(image, progress);
    // Flushing here brings write errors to light, since TIFFClose returns no result that could be
    // checked.
    if (!TIFFFlush(m_tiff)) QzThrowStep(kQzStepCreateFailed);
}

// Chooses samples per pixel and photometric by colour family. Calibrated and ICC spaces are
// written like the device space with the same number of components, without their calibration; a
// kind not listed is refused.
void CQzAcroTIFFImage::SetPhotometric(CQzCosDict& dict, int kind, uint16_t& samples, uint16_t& photometric)
{
    switch (kind) {
    case kQzDeviceGray:
    case kQzCalGray:
    case kQzICCGray:
        samples = 1;
        photometric = GreyPhotometric(dict);
        return;
    case kQzDeviceRGB:
    case kQzCalRGB:
    case kQzICCRGB:
        samples = 3;
        photometric = PHOTOMETRIC_RGB;
        return;
    case kQzDeviceCMYK:
    case kQzICCCMYK:
        samples = 4;
        photometric = PHOTOMETRIC_SEPARATED;
        return;
    case kQzIndexedRGB:
    case kQzIndexedCalRGB:
    case kQzIndexedICCRGB:
    case kQzIndexedCMYK:
    case kQzIndexedGray:
        samples = 1;
        photometric = PHOTOMETRIC_PALETTE;
        return;
    default: Refuse(CommonStringIds::kTiffInvalidColorSpace);
    }
}

// Entries 0 to hival from the lookup, each 8-bit component c as c × 257; the rest stay black.
void CQzAcroTIFFImage::WritePalette(CQzCosDict& dict, int kind)
{
    const CosDoc doc = dict.GetDoc();
    CQzCosArray space(doc, dict.GetKeyCosObj(QzAtom("ColorSpace"), true));
    // The array holds the highest index, not the count, so 255 means 256 entries. The clamp keeps
    // the loop below within the colour maps.
    const int entries = std::clamp(space.GetIntByIndex(2) + 1, 0, kPaletteEntries);
    const size_t entryBytes = kind == kQzIndexedCMYK ? 4 : kind == kQzIndexedGray ? 1 : 3;
    const std::string lookup = LookupBytes(doc, space.GetCosObjByIndex(3), size_t(entries) * entryBytes);
    std::vector<uint16_t> maps(3 * kPaletteEntries, 0);
    // Stops at the first entry the lookup does not hold completely: with 3-byte entries and 10
    // bytes, entries 0 to 2 are filled and a fourth is not read.
    for (int i = 0; i < entries && (size_t(i) + 1) * entryBytes <= lookup.size(); ++i) {
        const auto* entry = reinterpret_cast<const unsigned char*>(lookup.data()) + size_t(i) * entryBytes;
        // Starts as grey with the first byte in all three channels, which is already final for
        // one-byte entries; the other sizes overwrite it.
        unsigned char rgb[3] = {entry[0], entry[0], entry[0]};
        if (entryBytes == 3) std::copy(entry, entry + 3, rgb);
        if (entryBytes == 4) {
            const uint32_t converted = QzCMYKToRGB(entry[0], entry[1], entry[2], entry[3]);
            // The converted colour holds red in the lowest byte, then green, then blue.
            rgb[0] = converted & 0xFF;
            rgb[1] = (converted >> 8) & 0xFF;
            rgb[2] = (converted >> 16) & 0xFF;
        }
        // libtiff takes three separate maps, so red, green and blue of entry i lie 256 places
        // apart. Multiplying by 257 spreads 8 bits over 16: 128 becomes 32896 and 255 becomes
        // 65535.
        for (int c = 0; c < 3; ++c) maps[size_t(c) * kPaletteEntries + size_t(i)] = uint16_t(rgb[c] * 257);
    }
    if (!TIFFSetField(m_tiff, TIFFTAG_COLORMAP, maps.data(), maps.data() + kPaletteEntries,
                      maps.data() + 2 * kPaletteEntries))
        QzThrowStep(kQzStepCreateFailed);
}

// Needs all size tags set beforehand. One buffer of a full strip is refilled for each strip, so
// memory use does not grow with the image height.
void CQzAcroTIFFImage::WriteStrips(CQzCosStream& image, CQzTIFFProgress* progress)
{
    const tmsize_t stripSize = TIFFStripSize(m_tiff);
    const uint32_t strips = TIFFNumberOfStrips(m_tiff);
    uint32_t rowsPerStrip = 1;
    TIFFGetFieldDefaulted(m_tiff, TIFFTAG_ROWSPERSTRIP, &rowsPerStrip);
    // The upper limit protects the casts to int for the buffer size and the read count.
    if (stripSize <= 0 || stripSize > INT_MAX || rowsPerStrip == 0) QzThrowStep(kQzStepCreateFailed);
    CQzBuffer buffer(static_cast<int>(stripSize));
    unsigned char* data = buffer.GetData();
    if (!data) QzThrowStep(kQzStepCreateFailed);
    image.OpenStream(kCosStreamDecoded);
    // The total is capped at INT_MAX because the progress counts in int; the updates below use the
    // same cap, so the last one equals this total.
    if (progress) progress->Begin(static_cast<int>(std::min<int64_t>(int64_t(stripSize) * strips, INT_MAX)));
    for (uint32_t s = 0; s < strips; ++s) {
        // The last strip may be shorter: with 100 rows in strips of 32, strip 3 has 100 - 96 = 4
        // rows.
        const uint32_t rows = std::min<uint32_t>(rowsPerStrip, uint32_t(m_height) - s * rowsPerStrip);
        const tmsize_t bytes = std::min(TIFFVStripSize(m_tiff, rows), stripSize);
        tmsize_t filled = 0;
        // A read may return fewer bytes than asked for, so it repeats until the strip is full or
        // the data ends.
        for (int n; filled < bytes && (n = image.Read(data + filled, 1, int(bytes - filled))) > 0;) filled += n;
        // Data that runs out is tolerated in the last strip only, where zeros fill the rest;
        // ending earlier fails the whole write.
        if (filled < bytes && s + 1 < strips) Refuse(CommonStringIds::kTiffWriteUnderflow);
        std::memset(data + filled, 0, size_t(bytes - filled));
        // Done after padding and before encoding, on the whole strip.
        if (m_bitsPerComponent == 16) SwapToMachineOrder(data, bytes);
        if (TIFFWriteEncodedStrip(m_tiff, s, data, bytes) < 0) QzThrowStep(kQzStepCreateFailed);
        if (!progress) continue;
        progress->Update(static_cast<int>(std::min<int64_t>(int64_t(stripSize) * (s + 1), INT_MAX)));
        // A cancel takes the same path as an error, so SaveXObject deletes the partial file and
        // returns false.
        if (progress->WasCancelled()) QzThrowStep(kQzStepCreateFailed);
    }
    image.Close();
}

CosObj* CQzAcroTIFFImage::CreateXObject(CosObj* out, PDDoc doc, int compression)
{
    *out = QZ_CALL(gCOSHFT, COS_NewNull)();
    const CosDoc cosDoc = QZ_CALL(gPDModelHFT, PDModel_DocGetCosDoc)(doc);
    // Everything that reads samples happens inside this body, because m_tiff is closed as soon as
    // it returns.
    ReadingTiff([&](const Layout& layout) {
        CQzCosDict dict(cosDoc, false, 6);
        dict.AddKey(QzAtom("Type"), QzAtom("XObject"), false);
        dict.AddKey(QzAtom("Subtype"), QzAtom("Image"), false);
        dict.AddKey(QzAtom("Width"), m_width, false);
        dict.AddKey(QzAtom("Height"), m_height, false);
        dict.AddKey(QzAtom("BitsPerComponent"), int(m_bitsPerComponent), false);
        if (layout.photometric == PHOTOMETRIC_PALETTE)
            dict.AddKey(QzAtom("ColorSpace"), MakePaletteColorSpace(cosDoc));
        else
            dict.AddKey(QzAtom("ColorSpace"),
                        QzAtom(layout.colorSamples == 4 ? "DeviceCMYK" : layout.colorSamples == 3 ? "DeviceRGB" : "DeviceGray"),
                        false);
        // The mask is a complete stream of its own, made from a separate pass over the strips
        // before the colour samples are read.
        if (layout.alpha) dict.AddKey(QzAtom("SMask"), MakeSoftMask(cosDoc, layout));
        // An unknown compression number, for which no filter name exists, leaves the stream
        // without a filter, like 5.
        if (compression != kNoCompression && QzFilterNameAtom(compression) != 0)
            dict.AddKey(QzAtom("Filter"), QzFilterNameAtom(compression), false);
        // Asked for after size, depth and filter are in the dictionary that it is given.
        const CosObj parameters = UImageDictUtils::GetFilterParams(dict);
        // Starts at sample 0 and takes only the colour samples, so alpha and other extras stay out
        // of the image data.
        CQzTIFFStripStream samples(m_tiff, layout.samplesPerPixel, 0, layout.colorSamples);
        // DeviceGray takes 0 as black, so min-is-white samples have to be inverted.
        samples.SetInvert(layout.photometric == PHOTOMETRIC_MINISWHITE);
        CQzCosStream made;
        // If no stream is made, the result stays the null object set at the start.
        if (made.CreateNewStream(cosDoc, samples.GetStream(), -1, 1, dict.GetCosObj(), parameters, -1))
            *out = made.GetCosObj();
    });
    return out;
}

// [/Indexed /DeviceRGB 255 palette], the palette's 8-bit entries in an LZW-encoded stream; a
// colour map of 16-bit entries is scaled to 8 bits.
CosObj CQzAcroTIFFImage::MakePaletteColorSpace(CosDoc doc)
{
    uint16_t* maps[3] = {};
    if (!TIFFGetField(m_tiff, TIFFTAG_COLORMAP, &maps[0], &maps[1], &maps[2])) Refuse(CommonStringIds::kTiffNoColorMap);
    bool wide = false;
    // Some files store 8-bit values in the 16-bit map. A single value above 255 in any channel
    // marks all three maps as 16-bit.
    for (uint16_t* map : maps) wide = wide || std::any_of(map, map + kPaletteEntries, [](uint16_t v) { return v > 255; });
    std::string table(3 * kPaletteEntries, '\0');
    // Turns three separate maps into consecutive RGB triples. In a 16-bit map 32896 becomes 32896
    // * 255 / 65535 = 128; an 8-bit map is copied as it is.
    for (int i = 0; i < kPaletteEntries; ++i)
        for (int c = 0; c < 3; ++c)
            table[size_t(i) * 3 + size_t(c)] = static_cast<char>(wide ? maps[c][i] * 255 / 65535 : maps[c][i] & 0xFF);
    // The memory stream reads from table, which is declared earlier and so outlives it.
    CQzASStream memory;
    memory.SetStream(QZ_CALL(gASHFT, AS_MemStreamOpen)(table.data(), static_cast<ASInt32>(table.size())));
    CQzCosDict paletteDict(doc, false, 1);
    paletteDict.AddKey(QzAtom("Filter"), QzAtom("LZWDecode"), false);
    CQzCosStream palette;
    if (!palette.CreateNewStream(doc, memory.GetStream(), 0, 1, paletteDict.GetCosObj(),
                                 QZ_CALL(gCOSHFT, COS_NewNull)(), static_cast<int>(table.size())))
        QzThrowStep(kQzStepCreateFailed);
    CQzCosArray space(doc, false, 4);
    space.AddName(0, QzAtom("Indexed"));
    space.AddName(1, QzAtom("DeviceRGB"));
    space.AddInteger(2, kPaletteEntries - 1);
    space.Add(3, palette.GetCosObj());
    return space.GetCosObj();
}

// The alpha sample of every pixel as a grey soft mask of the same size and depth.
CosObj CQzAcroTIFFImage::MakeSoftMask(CosDoc doc, const Layout& layout)
{
    CQzCosDict dict(doc, false, 7);
    dict.AddKey(QzAtom("Type"), QzAtom("XObject"), false);
    dict.AddKey(QzAtom("Subtype"), QzAtom("Image"), false);
    dict.AddKey(QzAtom("Width"), m_width, false);
    dict.AddKey(QzAtom("Height"), m_height, false);
    dict.AddKey(QzAtom("BitsPerComponent"), int(m_bitsPerComponent), false);
    dict.AddKey(QzAtom("ColorSpace"), QzAtom("DeviceGray"), false);
    dict.AddKey(QzAtom("Filter"), QzAtom("FlateDecode"), false);
    // Skips the colour samples and takes one per pixel: for RGB with alpha that is the sample at
    // index 3.
    CQzTIFFStripStream alpha(m_tiff, layout.samplesPerPixel, layout.colorSamples, 1);
    CQzCosStream mask;
    if (!mask.CreateNewStream(doc, alpha.GetStream(), -1, 1, dict.GetCosObj(), QZ_CALL(gCOSHFT, COS_NewNull)(), -1))
        QzThrowStep(kQzStepCreateFailed);
    return mask.GetCosObj();
}
