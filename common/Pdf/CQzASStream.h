// A core stream handle that this object reads from and closes.
#pragma once

#include <string>

#include "VxTypes.h"
#include "tables/ASTable.h"

class CQzASStream {
public:
    CQzASStream() = default;
    CQzASStream(const CQzASStream&) = delete;
    CQzASStream& operator=(const CQzASStream&) = delete;
    ~CQzASStream() { Close(); }

    // A stream whose bytes the procedure supplies; throws kQzStepStreamNotOpened when none opens.
    void OpenProc(ASStreamReadProc read, void* clientData);
    // Elements read; 0 at the end.
    int Read(void* buffer, int elementSize, int count);
    // The bytes up to the end, at most `most` of them.
    std::string ReadAll(size_t most = std::string::npos);
    void SetStream(ASStream stream);
    void Close();
    ASStream GetStream() const { return m_stream; }

private:
    ASStream m_stream = nullptr;
};
