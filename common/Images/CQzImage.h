// An image for the library's image work: loaded from a file, from a file's bytes in memory or
// from a bitmap, turned, given an alpha channel from a mask, and saved as BMP, GIF, JPEG, PNG,
// TIFF or JPEG 2000. Pixels are 24-bit RGB with an optional alpha channel.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <wx/image.h>

class CQzFilePath;
class wxBitmap;

enum QzImageFormat {
    kQzImageUnknown = 0,
    kQzImageBMP = 1,
    kQzImageGIF = 2,
    kQzImageJPEG = 3,
    kQzImagePNG = 4,
    kQzImageTIFF = 5,
    kQzImageJPEG2000 = 6,
};

class CQzImage {
public:
    CQzImage() = default;
    explicit CQzImage(const wxImage& image) : m_image(image) {}
    explicit CQzImage(const wxBitmap& bitmap);

    // The format a lower-case extension without dot names ("jpg", "tiff"); unknown otherwise.
    static QzImageFormat GetTypeIdFromName(std::wstring_view extension);

    bool Load(const CQzFilePath& path, QzImageFormat format);
    // The bytes of an image file; kQzImageUnknown takes the format from the bytes.
    bool Decode(const void* bytes, size_t size, QzImageFormat format);
    // Written beside the file and renamed over it once complete, so a failure leaves it as it was.
    bool Save(const CQzFilePath& path, QzImageFormat format) const;
    bool Encode(QzImageFormat format, std::string& out) const;

    bool IsValid() const { return m_image.IsOk(); }
    int GetWidth() const { return m_image.IsOk() ? m_image.GetWidth() : 0; }
    int GetHeight() const { return m_image.IsOk() ? m_image.GetHeight() : 0; }
    const wxImage& GetImage() const { return m_image; }

    bool IsGrayScale() const;
    void GrayScale();
    // Upside down.
    bool Flip();
    // Left to right.
    bool Mirror();
    // Clockwise by degrees; quarter turns are exact, other angles leave transparent corners.
    bool Rotate(double degrees);

    bool HasAlpha() const { return m_image.IsOk() && m_image.HasAlpha(); }
    // The mask's grey levels, scaled to this image's size, become the alpha channel.
    bool AlphaSet(const CQzImage& mask);
    void AlphaInvert();
    // The colour that AlphaStrip blends transparent pixels onto (0xRRGGBB).
    void SetTransColor(uint32_t rgb) { m_transColor = rgb; }
    // Blends the image onto the transparent colour and drops the alpha channel.
    void AlphaStrip();

private:
    wxImage m_image;
    uint32_t m_transColor = 0xFFFFFF;
};
