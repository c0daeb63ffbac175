// TIFF files to and from PDF image XObjects, with libtiff doing the TIFF coding.
#pragma once

#include <tiffio.h>

#include <cstdint>

#include "Pdf/CQzAcroImage.h"

class CQzCosDict;
class CQzCosStream;

class CQzAcroTIFFImage : public CQzAcroImage {
public:
    explicit CQzAcroTIFFImage(CQzFilePath* path);
    ~CQzAcroTIFFImage() override;

    bool GetResolution(double* x, double* y) override;
    int GetWidth() override;
    int GetHeight() override;
    int16_t GetBitsPerComponent() override;
    QzColorSpaceKind GetColorSpaceKind() override;
    // Grey, RGB, CMYK and 8-bit palette TIFFs; an alpha sample becomes the image's soft mask.
    // A refused or unreadable file throws a QzStepFailure (after reporting why).
    CosObj* CreateXObject(CosObj* out, PDDoc doc, int compression) override;
    // Written with PackBits; a failure deletes the partial file. A cancel request of the
    // progress stops the write as a failure.
    bool SaveXObject(CosObj image, CQzTIFFProgress* progress, double resolution) override;

    // Reads size, depth, colour and resolution; throws a QzStepFailure when the file is refused.
    void ReadHeader();

private:
    // What the file's pixels hold.
    struct Layout {
        uint16_t photometric = 0;
        uint16_t samplesPerPixel = 1;
        uint16_t colorSamples = 1;
        bool alpha = false;
    };

    // The field once the header has been read.
    template <class Field>
    Field FromHeader(const Field& field);
    static int ReportError(TIFF* tiff, void* user, const char* module, const char* format, va_list args);
    static int IgnoreWarning(TIFF* tiff, void* user, const char* module, const char* format, va_list args);
    // libtiff over this image's file; the file stays open when libtiff lets go of it.
    TIFF* OpenTiff(const char* mode);
    void CloseTiff();
    void ReopenForReading();
    // Runs body with the file's layout while libtiff reads the file; afterwards (also when body
    // throws) libtiff lets go of it and the file stays open for reading.
    template <class Body>
    void ReadingTiff(Body&& body);
    Layout ReadLayout();
    void ReadResolution();

    void WriteImage(CQzCosStream& image, CQzTIFFProgress* progress, double resolution);
    void SetPhotometric(CQzCosDict& dict, int kind, uint16_t& samples, uint16_t& photometric);
    void WritePalette(CQzCosDict& dict, int kind);
    void WriteStrips(CQzCosStream& image, CQzTIFFProgress* progress);
    CosObj MakePaletteColorSpace(CosDoc doc);
    CosObj MakeSoftMask(CosDoc doc, const Layout& layout);

    double m_resolutionX = 0;
    double m_resolutionY = 0;
    int m_width = 0;
    int m_height = 0;
    int16_t m_bitsPerComponent = 0;
    bool m_headerRead = false;
    TIFF* m_tiff = nullptr;
};
