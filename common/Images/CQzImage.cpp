/*
 * Holds one wxImage and moves it between files, memory and pixel operations. Load reads a file and
 * leaves the rest to Decode; Save lets Encode build the whole file in memory before the disk is
 * touched. Both ways send JPEG 2000 to CQzJpeg2000 and the other formats to the toolkit's
 * handlers, which EnsureHandlers must have registered first. The turning and alpha methods change
 * the held image, and do nothing or return false while it is not valid.
 */
#include "CQzImage.h"
#include "NativePath.h"

#include <wx/bitmap.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/palette.h>
#include <wx/quantize.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <iterator>

#include "AtomicFile.h"
#include "Files/CQzFilePath.h"
#include "Images/CQzJpeg2000.h"
#include "Converters/QzText.h"

namespace {
constexpr mode_t kFileMode = 0644;

struct FormatName {
    const wchar_t* name;
    QzImageFormat format;
};
// Names are compared exactly, so callers pass lower case. The count must match the entries: a
// larger one would leave a null name for the comparison in GetTypeIdFromName.
constexpr std::array<FormatName, 12> kFormatNames = {{
    {L"bmp", kQzImageBMP}, {L"gif", kQzImageGIF}, {L"jpg", kQzImageJPEG}, {L"jpeg", kQzImageJPEG},
    {L"jpe", kQzImageJPEG}, {L"jfif", kQzImageJPEG}, {L"png", kQzImagePNG}, {L"tif", kQzImageTIFF},
    {L"tiff", kQzImageTIFF}, {L"jp2", kQzImageJPEG2000}, {L"j2k", kQzImageJPEG2000}, {L"jpx", kQzImageJPEG2000},
}};

wxBitmapType BitmapTypeOf(QzImageFormat format)
{
    switch (format) {
    case kQzImageBMP: return wxBITMAP_TYPE_BMP;
    case kQzImageGIF: return wxBITMAP_TYPE_GIF;
    case kQzImageJPEG: return wxBITMAP_TYPE_JPEG;
    case kQzImagePNG: return wxBITMAP_TYPE_PNG;
    case kQzImageTIFF: return wxBITMAP_TYPE_TIFF;
    // For an unknown format this makes LoadFile try the registered handlers on the bytes.
    default: return wxBITMAP_TYPE_ANY;
    }
}

// The toolkit's codecs, registered once.
void EnsureHandlers()
{
    static const bool registered = [] {
        for (wxImageHandler* handler : std::initializer_list<wxImageHandler*>{
                 new wxPNGHandler, new wxJPEGHandler, new wxTIFFHandler, new wxGIFHandler, new wxBMPHandler}) {
            // The application may have registered this type already. AddHandler takes ownership,
            // so only a handler that is not added is deleted here.
            if (wxImage::FindHandler(handler->GetType()))
                delete handler;
            else
                wxImage::AddHandler(handler);
        }
        return true;
    }();
    (void)registered;
}

// GIF holds at most 256 colours, as a palette.
bool Quantized(wxImage& image)
{
    wxPalette* palette = nullptr;
    wxImage quantized;
    if (!wxQuantize::Quantize(image, quantized, &palette, 256, nullptr, wxQUANTIZE_FILL_DESTINATION_IMAGE) || !palette)
        return false;
    // Quantize allocated the palette for this function to free; SetPalette keeps its own counted
    // reference, so the object can go afterwards.
    quantized.SetPalette(*palette);
    delete palette;
    image = quantized;
    return true;
}

bool StartsJpeg2000(const void* bytes, size_t size)
{
    // Just enough to choose the decoder; CQzJpeg2000 checks the full signature itself.
    static const unsigned char jp2[] = {0, 0, 0, 0x0C, 'j', 'P'};
    static const unsigned char codestream[] = {0xFF, 0x4F, 0xFF, 0x51};
    return (size >= sizeof jp2 && std::equal(jp2, jp2 + sizeof jp2, static_cast<const unsigned char*>(bytes))) ||
           (size >= sizeof codestream &&
            std::equal(codestream, codestream + sizeof codestream, static_cast<const unsigned char*>(bytes)));
}
}  // namespace

CQzImage::CQzImage(const wxBitmap& bitmap)
{
    if (bitmap.IsOk()) m_image = bitmap.ConvertToImage();
}

QzImageFormat CQzImage::GetTypeIdFromName(std::wstring_view extension)
{
    for (const FormatName& entry : kFormatNames)
        if (extension == entry.name) return entry.format;
    return kQzImageUnknown;
}

bool CQzImage::Load(const CQzFilePath& path, QzImageFormat format)
{
    // A file that cannot be opened leaves the held image as it was, whereas Decode drops it before
    // it tries.
    std::ifstream file(vx::NativePath::ToBytes(path.GetPath()), std::ios::binary);
    if (!file) return false;
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    return !file.bad() && Decode(bytes.data(), bytes.size(), format);
}

bool CQzImage::Decode(const void* bytes, size_t size, QzImageFormat format)
{
    m_image = wxImage();
    if (!bytes || size == 0) return false;
    // Tested before the toolkit, which has no handler of its own for this format. When the caller
    // names JPEG 2000 the bytes go there whatever they are; with an unknown format they need a
    // matching start.
    if (format == kQzImageJPEG2000 || (format == kQzImageUnknown && StartsJpeg2000(bytes, size)))
        return CQzJpeg2000::Decode(bytes, size, m_image);
    EnsureHandlers();
    // Silences the toolkit's log messages until the function returns; the caller learns of a
    // failure from the result.
    wxLogNull quiet;
    wxMemoryInputStream stream(bytes, size);
    return m_image.LoadFile(stream, BitmapTypeOf(format)) && m_image.IsOk();
}

bool CQzImage::Save(const CQzFilePath& path, QzImageFormat format) const
{
    std::string bytes;
    const std::string file = vx::NativePath::ToBytes(path.GetPath());
    return !file.empty() && Encode(format, bytes) && vx::AtomicFile::Replace(file, bytes, kFileMode);
}

bool CQzImage::Encode(QzImageFormat format, std::string& out) const
{
    out.clear();
    if (!IsValid() || format == kQzImageUnknown) return false;
    if (format == kQzImageJPEG2000) return CQzJpeg2000::Encode(m_image, IsGrayScale(), out);
    EnsureHandlers();
    wxLogNull quiet;
    // wxImage copies share their data until one is changed, so the option or palette set below
    // does not reach m_image.
    wxImage image = m_image;
    // Grey without alpha is stored with one sample for each pixel instead of three.
    if (format == kQzImageTIFF && !image.HasAlpha() && IsGrayScale())
        image.SetOption(wxIMAGE_OPTION_SAMPLESPERPIXEL, 1);
    if (format == kQzImageGIF && !image.HasPalette() && !Quantized(image)) return false;
    wxMemoryOutputStream stream;
    if (!image.SaveFile(stream, BitmapTypeOf(format))) return false;
    out.resize(stream.GetLength());
    stream.CopyTo(out.data(), out.size());
    return !out.empty();
}

bool CQzImage::IsGrayScale() const
{
    if (!IsValid()) return false;
    const unsigned char* rgb = m_image.GetData();
    for (size_t i = 0, n = size_t(m_image.GetWidth()) * m_image.GetHeight(); i < n; ++i)
        if (rgb[i * 3] != rgb[i * 3 + 1] || rgb[i * 3] != rgb[i * 3 + 2]) return false;
    return true;
}

void CQzImage::GrayScale()
{
    if (IsValid()) m_image = m_image.ConvertToGreyscale();
}

bool CQzImage::Flip()
{
    if (!IsValid()) return false;
    m_image = m_image.Mirror(false);
    return true;
}

bool CQzImage::Mirror()
{
    if (!IsValid()) return false;
    m_image = m_image.Mirror(true);
    return true;
}

bool CQzImage::Rotate(double degrees)
{
    if (!IsValid()) return false;
    // Brings the angle into 0 to 360: 450 gives 90 and -90 gives 270. -360 gives 0 + 360 = 360,
    // hence the second test on the next line.
    const double turn = std::fmod(degrees, 360.0) + (degrees < 0 ? 360.0 : 0.0);
    if (turn == 0 || turn == 360) return true;
    if (turn == 90) m_image = m_image.Rotate90(true);
    else if (turn == 180) m_image = m_image.Rotate180();
    else if (turn == 270) m_image = m_image.Rotate90(false);
    else {
        // With an alpha channel the corners that the turn uncovers come out transparent. wxImage
        // turns counter-clockwise for a positive angle in radians, so the clockwise degrees are
        // negated below.
        if (!m_image.HasAlpha()) m_image.InitAlpha();
        const wxPoint centre(m_image.GetWidth() / 2, m_image.GetHeight() / 2);
        m_image = m_image.Rotate(-turn * M_PI / 180.0, centre, true);
    }
    return IsValid();
}

bool CQzImage::AlphaSet(const CQzImage& mask)
{
    if (!IsValid() || !mask.IsValid()) return false;
    wxImage levels = mask.m_image;
    if (levels.GetWidth() != GetWidth() || levels.GetHeight() != GetHeight())
        levels = levels.Scale(GetWidth(), GetHeight(), wxIMAGE_QUALITY_NORMAL);
    if (!levels.IsOk()) return false;
    if (!m_image.HasAlpha()) m_image.InitAlpha();
    const unsigned char* grey = levels.GetData();
    unsigned char* alpha = m_image.GetAlpha();
    // Reads only the red byte of each mask pixel, so a coloured mask needs GrayScale first to
    // count by brightness.
    for (size_t i = 0, n = size_t(GetWidth()) * GetHeight(); i < n; ++i) alpha[i] = grey[i * 3];
    return true;
}

void CQzImage::AlphaInvert()
{
    if (!HasAlpha()) return;
    unsigned char* alpha = m_image.GetAlpha();
    for (size_t i = 0, n = size_t(GetWidth()) * GetHeight(); i < n; ++i) alpha[i] = 255 - alpha[i];
}

void CQzImage::AlphaStrip()
{
    if (!HasAlpha()) return;
    const unsigned char background[3] = {static_cast<unsigned char>(m_transColor >> 16),
                                         static_cast<unsigned char>(m_transColor >> 8),
                                         static_cast<unsigned char>(m_transColor)};
    unsigned char* rgb = m_image.GetData();
    const unsigned char* alpha = m_image.GetAlpha();
    // A weighted mean for each channel, with 127 added for rounding: 100 at alpha 128 on a
    // background of 255 gives (12800 + 32385 + 127) / 255 = 177.
    for (size_t i = 0, n = size_t(GetWidth()) * GetHeight(); i < n; ++i)
        for (int c = 0; c < 3; ++c)
            rgb[i * 3 + c] = static_cast<unsigned char>((rgb[i * 3 + c] * alpha[i] + background[c] * (255 - alpha[i]) + 127) / 255);
    // Comes last, since the loop above still reads the channel this drops.
    m_image.ClearAlpha();
}
