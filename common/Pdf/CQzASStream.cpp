/*
 * Holds at most one open stream and reads from it; setting a new stream closes the one before.
 * With no stream, Read gives 0 and ReadAll an empty string.
 */
#include "CQzASStream.h"

#include <algorithm>

#include "Utilities/QzGuard.h"

void CQzASStream::OpenProc(ASStreamReadProc read, void* clientData)
{
    ASStream stream = QZ_CALL(gASHFT, AS_ProcStreamOpen)(read, clientData);
    // Thrown before SetStream, so a failed opening leaves the earlier stream in place.
    if (!stream) QzThrowStep(kQzStepStreamNotOpened);
    SetStream(stream);
}

int CQzASStream::Read(void* buffer, int elementSize, int count)
{
    return m_stream ? QZ_CALL(gASHFT, AS_StreamRead)(buffer, elementSize, count, m_stream) : 0;
}

std::string CQzASStream::ReadAll(size_t most)
{
    std::string bytes;
    char chunk[16384];
    while (bytes.size() < most) {
        // With most = 20000 and full reads, the requests are 16384 and then 3616 bytes.
        const size_t wanted = std::min(sizeof chunk, most - bytes.size());
        const int n = Read(chunk, 1, static_cast<int>(wanted));
        if (n <= 0) break;
        bytes.append(chunk, static_cast<size_t>(n));
    }
    return bytes;
}

void CQzASStream::SetStream(ASStream stream)
{
    Close();
    m_stream = stream;
}

void CQzASStream::Close()
{
    if (!m_stream) return;
    ASStream stream = m_stream;
    // Cleared before closing, so the stream is not closed twice even if closing raises an error.
    m_stream = nullptr;
    QZ_LOG_AND_GO_ON("Pdf\\CQzCosStream", "CQzASStream::Close", [&] { QZ_CALL(gASHFT, AS_StreamClose)(stream); });
}
