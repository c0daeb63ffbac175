// A TIFF's decoded strips handed to the core as a procedure stream, in PDF's sample order:
// 16-bit samples big-endian, only the chosen components of each pixel, inverted when asked.
#pragma once

#include <tiffio.h>

#include <cstdint>

#include "Pdf/CQzASStream.h"

class CQzTIFFStripStream : public CQzASStream {
public:
    // Every component of every pixel.
    explicit CQzTIFFStripStream(TIFF* tiff);
    // `count` components from `first` of pixels of `samplesPerPixel` components of 8 or 16 bits.
    CQzTIFFStripStream(TIFF* tiff, int samplesPerPixel, int first, int count);
    ~CQzTIFFStripStream();

    // Every delivered byte inverted, so that a min-is-white image reads 0 as black.
    void SetInvert(bool invert) { m_invert = invert; }

private:
    static ASInt32 ReadProc(char* buffer, ASInt32 size, void* self);
    ASInt32 Deliver(char* buffer, ASInt32 size);
    // False when the strip cannot be decoded; that ends the data.
    bool ReadStrip();
    void SelectComponents();

    TIFF* m_tiff;
    uint32_t m_stripCount = 0;
    tmsize_t m_stripSize = 0;
    unsigned char* m_strip = nullptr;
    uint32_t m_stripIndex = 0;
    size_t m_position = 0;
    size_t m_stripBytes = 0;
    bool m_needRead = true;
    bool m_invert = false;
    int m_bytesPerSample = 1;
    int m_samplesPerPixel = 1;
    int m_first = 0;
    int m_count = 1;
};
