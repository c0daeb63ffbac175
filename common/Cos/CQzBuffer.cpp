/*
 * Owns one block from the core's allocator; Read and Write copy to and from it without checking
 * the range.
 */
#include "CQzBuffer.h"

#include <cstring>

#include "CommonStringIds.h"
#include "Utilities/CQzError.h"
#include "Utilities/QzGuard.h"
#include "tables/ASTable.h"

void CQzBuffer::Allocate(int size)
{
    // The old block goes first, so its contents do not survive a new Allocate.
    Free();
    m_size = size;
    QZ_LOG_AND_GO_ON("Cos\\CQzBuffer", "CQzBuffer::Allocate", [&] {
        m_data = static_cast<unsigned char*>(QZ_CALL(gASHFT, AS_MemAlloc)(static_cast<ASSize>(size)));
    });
    if (!m_data) QzReportError(&QzErrorLog(), CommonStringIds::kAllocationFailed);
}

void CQzBuffer::Free()
{
    if (m_data) QZ_CALL(gASHFT, AS_MemFree)(m_data);
    // Cleared so that a second Free, such as the destructor's, finds nothing to release.
    m_data = nullptr;
    m_size = 0;
}

int CQzBuffer::Read(int offset, void* destination, int length) const
{
    std::memcpy(destination, m_data + offset, static_cast<size_t>(length));
    return length;
}

int CQzBuffer::Write(int offset, const void* source, int length)
{
    // The source must not overlap the bytes written, as memcpy requires.
    std::memcpy(m_data + offset, source, static_cast<size_t>(length));
    return length;
}
