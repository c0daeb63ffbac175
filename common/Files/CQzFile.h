// A file descriptor with an optional C stream attached to it.
#pragma once

#include <cstdio>

class CQzFile {
public:
    CQzFile() = default;
    CQzFile(const CQzFile&) = delete;
    CQzFile& operator=(const CQzFile&) = delete;
    virtual ~CQzFile();

    bool IsOpen() const { return m_fd >= 0; }
    // The descriptor for libraries that read or write the file themselves; -1 when closed.
    int GetHandle() const { return m_fd; }
    // Flushes and forgets the stream, then closes the descriptor; reports 18051 on failure.
    bool Close();

protected:
    int m_fd = -1;
    FILE* m_stream = nullptr;
};
