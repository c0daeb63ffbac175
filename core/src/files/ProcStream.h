#pragma once

#include "files/CoreStream.h"
#include "tables/ASTable.h"

namespace vx::core {

// A stream whose bytes a caller's procedure supplies; once it gives 0 or less, the stream has
// ended and the procedure is not asked again.
class ProcStream : public CoreStream {
public:
    ProcStream(ASStreamReadProc read, void* clientData) : m_read(read), m_clientData(clientData) {}

    size_t Read(void* buffer, size_t size) override;

private:
    ASStreamReadProc m_read;
    void* m_clientData;
    bool m_ended = false;
};

}  // namespace vx::core
