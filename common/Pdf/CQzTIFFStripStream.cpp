/*
 * Feeds a TIFF to its reader strip by strip through a callback. Deliver copies from a one-strip
 * buffer and calls ReadStrip whenever that buffer is used up; ReadStrip decodes the next strip and
 * puts its samples in the requested form. The position within the current strip is kept between
 * calls, so requests need not match strip sizes.
 */
#include "CQzTIFFStripStream.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "Utilities/QzGuard.h"

namespace {
uint16_t TagOr(TIFF* tiff, ttag_t tag, uint16_t fallback)
{
    uint16_t value = fallback;
    return TIFFGetFieldDefaulted(tiff, tag, &value) ? value : fallback;
}
}  // namespace

// The count equals the samples per pixel, so SelectComponents is never run for such a stream.
CQzTIFFStripStream::CQzTIFFStripStream(TIFF* tiff)
    : CQzTIFFStripStream(tiff, TagOr(tiff, TIFFTAG_SAMPLESPERPIXEL, 1), 0, TagOr(tiff, TIFFTAG_SAMPLESPERPIXEL, 1))
{
}

CQzTIFFStripStream::CQzTIFFStripStream(TIFF* tiff, int samplesPerPixel, int first, int count)
    : m_tiff(tiff),
      m_stripCount(TIFFNumberOfStrips(tiff)),
      m_stripSize(TIFFStripSize(tiff)),
      m_bytesPerSample(TagOr(tiff, TIFFTAG_BITSPERSAMPLE, 1) == 16 ? 2 : 1),
      m_samplesPerPixel(samplesPerPixel),
      m_first(first),
      m_count(count)
{
    m_strip = m_stripSize > 0 ? static_cast<unsigned char*>(_TIFFmalloc(m_stripSize)) : nullptr;
    if (!m_strip) QzThrowStep(kQzStepCreateFailed);
    try {
        OpenProc(&ReadProc, this);
    } catch (...) {
        // The destructor does not run for an object whose constructor threw, so the buffer is
        // freed here.
        _TIFFfree(m_strip);
        throw;
    }
}

CQzTIFFStripStream::~CQzTIFFStripStream()
{
    // Closed before the buffer is freed, because ReadProc copies out of it.
    Close();
    _TIFFfree(m_strip);
}

ASInt32 CQzTIFFStripStream::ReadProc(char* buffer, ASInt32 size, void* self)
{
    return static_cast<CQzTIFFStripStream*>(self)->Deliver(buffer, size);
}

ASInt32 CQzTIFFStripStream::Deliver(char* buffer, ASInt32 size)
{
    ASInt32 delivered = 0;
    // Returns less than size only when the data ends. With strips of 100 bytes, a first request
    // for 150 takes all of strip 0 and 50 bytes of strip 1, and the next call goes on at position
    // 50.
    while (size > delivered && m_stripIndex < m_stripCount) {
        if (m_needRead && !ReadStrip()) {
            // Skips to the end, so that later calls deliver 0 bytes instead of trying the strip
            // again.
            m_stripIndex = m_stripCount;
            break;
        }
        const size_t n = std::min(static_cast<size_t>(size - delivered), m_stripBytes - m_position);
        std::memcpy(buffer + delivered, m_strip + m_position, n);
        m_position += n;
        delivered += static_cast<ASInt32>(n);
        if (m_position == m_stripBytes) {
            ++m_stripIndex;
            m_needRead = true;
        }
    }
    return delivered;
}

bool CQzTIFFStripStream::ReadStrip()
{
    // The size -1 asks libtiff for the whole strip. The count it returns, not the buffer size,
    // bounds the copy, as the last strip may be shorter.
    const tmsize_t read = TIFFReadEncodedStrip(m_tiff, m_stripIndex, m_strip, static_cast<tmsize_t>(-1));
    if (read <= 0) return false;
    m_stripBytes = static_cast<size_t>(read);
    m_position = 0;
    m_needRead = false;
    // libtiff hands 16-bit samples in this machine's order; PDF samples are big-endian.
    if (std::endian::native == std::endian::little && m_bytesPerSample == 2)
        TIFFSwabArrayOfShort(reinterpret_cast<uint16_t*>(m_strip), static_cast<tmsize_t>(m_stripBytes / 2));
    if (m_count < m_samplesPerPixel) SelectComponents();
    if (m_invert)
        for (size_t i = 0; i < m_stripBytes; ++i) m_strip[i] = static_cast<unsigned char>(~m_strip[i]);
    return true;
}

// Packs the chosen components of each pixel in place, front to back.
void CQzTIFFStripStream::SelectComponents()
{
    // With 4 components of 8 bits, first 0 and count 3, the bytes 4 to 6 of pixel 1 move to 3 to
    // 5. The ranges overlap, hence memmove. No target lies beyond its source, so unread pixels
    // survive. first + count must not exceed the samples per pixel, and a partial pixel at the end
    // is dropped.
    const size_t pixelBytes = static_cast<size_t>(m_samplesPerPixel * m_bytesPerSample);
    const size_t keptBytes = static_cast<size_t>(m_count * m_bytesPerSample);
    const size_t offset = static_cast<size_t>(m_first * m_bytesPerSample);
    const size_t pixels = m_stripBytes / pixelBytes;
    for (size_t p = 0; p < pixels; ++p) std::memmove(m_strip + p * keptBytes, m_strip + p * pixelBytes + offset, keptBytes);
    m_stripBytes = pixels * keptBytes;
}
